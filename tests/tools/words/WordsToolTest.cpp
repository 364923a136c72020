/*
 * Runs the command-line tool as a process of its own and judges it by its exit code, standard
 * output and standard error. In these tests 0 means success, 2 a command line that makes no sense,
 * and 1 a dictionary that cannot be loaded or has no fitting word. Each run starts a new process,
 * so no state passes from one to the next.
 */
#include "support/TestPaths.h"

#include <QProcess>
#include <QTemporaryFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Starts the tool and waits up to 30 seconds for its end. When it cannot be started or does not
// finish, the result has the exit code -1, which no test expects, and a text in err that says so.
ToolRun Words(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(QUIBBLIX_BINARY_DIR "/tools/quibblix-words"), arguments);
    // Returning destroys the QProcess, which kills a tool that is still running.
    if (!tool.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {tool.exitCode(), tool.readAllStandardOutput().toStdString(), tool.readAllStandardError().toStdString()};
}

QString Fixture() { return Quibblix::Test::FixturePath(u"dictionaries/dic.small"_s); }

} // namespace

TEST(WordsTool, ChecksListsAndDrawsFromAFile)
{
    // ETAR has the same letters as TEAR but is no word, so the check must compare words and not
    // just sorted keys. The lower-case heat is looked up and reported as HEAT.
    const ToolRun run = Words({u"--file"_s, Fixture(), u"--check"_s, u"TEAR"_s, u"heat"_s, u"ETAR"_s, u"--subwords"_s,
                           u"TEARS"_s, u"--random"_s, u"2"_s, u"--min-length"_s, u"5"_s, u"--min-subwords"_s, u"10"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("TEAR is in the dictionary\nHEAT is in the dictionary\nETAR is not in the dictionary\n"));
    // The total includes TEARS itself: one word of two letters, five of four and three of five
    // make 9.
    EXPECT_THAT(run.out, HasSubstr("Sub-words of TEARS: 9\n  2: TA\n  4: EATS RATE SEAT TEAR TEAS\n  5: RATES STARE TEARS\n"));
    EXPECT_THAT(run.out, HasSubstr("  STARE (9 sub-words)\n  STARE (9 sub-words)\n"));
    // The loading message goes to standard error, which leaves standard output to the answers.
    EXPECT_THAT(run.err, HasSubstr("WordDictionary(): Dictionary EN loaded with 11 entries in"));
}

TEST(WordsTool, FindsTheDictionaryTheBuildGeneratedByItsLanguage)
{
    // No path is given, so this run depends on the English dictionary having been generated by the
    // build. The language code is accepted in lower case.
    const ToolRun run = Words({u"--language"_s, u"en"_s, u"--check"_s, u"ALGORITHMS"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("ALGORITHMS is in the dictionary\n"));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores only; GoogleTest rejects others.
struct BadRun {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* message;
};

// Shows a failing case by its name instead of the bytes of the struct.
void PrintTo(const BadRun& bad, std::ostream* out) { *out << bad.name; }

class WordsToolRefuses : public ::testing::TestWithParam<BadRun> {};

TEST_P(WordsToolRefuses, WithAClearMessage)
{
    const ToolRun run = Words(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
}

// Two cases get past the command line and end with 1: a path that cannot be read, and limits that
// no word meets. The others are refused with 2 for their arguments.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WordsToolRefuses,
    ::testing::Values(
        BadRun{"NoDictionary", {u"--check"_s, u"A"_s}, 2, "say which dictionary: --language CODE or --file PATH"},
        BadRun{"UnknownLanguage", {u"--language"_s, u"FR"_s, u"--check"_s, u"A"_s}, 2, "unknown language 'FR'"},
        BadRun{"NothingToDo", {u"--file"_s, Fixture()}, 2, "nothing to do"},
        BadRun{"CheckWithoutWords", {u"--file"_s, Fixture(), u"--check"_s}, 2, "--check needs at least one word"},
        BadRun{"RandomZero", {u"--file"_s, Fixture(), u"--random"_s, u"0"_s}, 2, "--random needs a number of at least 1"},
        BadRun{"UnknownArgument", {u"--file"_s, Fixture(), u"--verbose"_s}, 2, "unknown argument '--verbose'"},
        BadRun{"MissingFile", {u"--file"_s, u"/nonexistent/dic.EN"_s, u"--check"_s, u"A"_s}, 1,
               "cannot read the dictionary file /nonexistent/dic.EN"},
        BadRun{"NoWordFits",
               {u"--file"_s, Fixture(), u"--random"_s, u"1"_s, u"--min-length"_s, u"9"_s},
               1,
               "no word in the dictionary fits those limits"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordsTool, AMalformedFileEndsWithItsErrorLine)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("EN,English,2\nAT,1,TA\nAT,2,TA\n");
    // Closing flushes the text so that the tool can read it; the file itself stays on disk until
    // the object is destroyed at the end of the test.
    file.close();
    const ToolRun run = Words({u"--file"_s, file.fileName(), u"--check"_s, u"TA"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("WordDictionary(): Error in dictionary EN: Line: 2. Error: duplicate key 'AT'"));
    EXPECT_THAT(run.err, HasSubstr("the dictionary could not be loaded (ERROR-6733)"));
}
