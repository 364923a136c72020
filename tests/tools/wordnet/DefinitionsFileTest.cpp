/*
 * Makes definitions files from the installed WordNet for a few game words and reads them back
 * through WordDefinitions, so that writer and reader are checked against each other. The fixture
 * opens WordNet once for the whole suite and shares it through a static pointer; where it is not
 * installed, the fixture's tests are skipped. The last test stands outside the fixture and runs
 * without WordNet.
 */
#include "common/WordDefinitions.h"
#include "tools/wordnet/DefinitionsFile.h"
#include "tools/dicgen/GenerationError.h"
#include "tools/wordnet/WordNet.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::WordDefinitions;
using Common::WordMeaning;
using WordNetGen::WordNet;

const QString WORDNET_FOLDER = u"/usr/share/wordnet"_s;

// The file the build writes, made from the system's WordNet for a few words of a game dictionary.
class DefinitionsFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // WordNet's constructor throws for a folder that does not exist, so the index file is
        // looked for first; a machine without WordNet then skips the tests instead of failing
        // them.
        if (QDir(WORDNET_FOLDER).exists(u"index.noun"_s))
            wordNet = new WordNet(WORDNET_FOLDER);
    }
    static void TearDownTestSuite()
    {
        delete wordNet;
        // SetUp takes any pointer that is not null for an open WordNet, so the address of the
        // deleted object must not remain.
        wordNet = nullptr;
    }
    void SetUp() override
    {
        // A skip in SetUp keeps the test's body from running, which is why the tests and Looked
        // may dereference wordNet unchecked.
        if (!wordNet)
            GTEST_SKIP() << "WordNet is not installed (wordnet-base)";
    }

    // Builds a file for just these game words, with at most 3 senses for a meaning, and looks the
    // word up in it. The result therefore depends on which other words are in the list.
    static std::vector<WordMeaning> Looked(const QStringList& gameWords, const QString& word)
    {
        return WordDefinitions(WordNetGen::DefinitionsFile(*wordNet, gameWords, 3)).Lookup(word);
    }

    static inline WordNet* wordNet = nullptr;
};

// Returns the first match as a pointer into the given vector, or null. The vector must outlive the
// use of the pointer, so the table test below keeps it in a variable; a temporary will do only for
// a comparison with null.
const WordMeaning* MeaningOf(const std::vector<WordMeaning>& meanings, const QString& part, const QString& lemma)
{
    for (const WordMeaning& meaning : meanings)
        if (meaning.PartOfSpeech == part && meaning.Lemma == lemma)
            return &meaning;
    return nullptr;
}

TEST_F(DefinitionsFileTest, LemmasAndTheirFormsThroughTheExceptionListsAndTheSuffixRules)
{
    const QStringList gameWords{u"CAT"_s, u"CATS"_s, u"RAN"_s, u"RUN"_s, u"OXEN"_s, u"GEESE"_s, u"BOXES"_s, u"QWERTZ"_s};
    struct Case {
        QString Word;
        QString Part;
        QString Lemma;
        QString FirstSenseHas;
    };
    const Case cases[] = {
        {u"CAT"_s, u"n"_s, u"cat"_s, u"feline mammal"_s},
        {u"CATS"_s, u"n"_s, u"cat"_s, u"feline mammal"_s},   // a suffix rule, the senses on CAT's line
        {u"RAN"_s, u"v"_s, u"run"_s, u"move fast"_s},        // the verbs' exception list
        {u"OXEN"_s, u"n"_s, u"ox"_s, u"castrated bull"_s},          // an exception whose lemma is no game word
        {u"GEESE"_s, u"n"_s, u"goose"_s, u"web-footed"_s},
        {u"BOXES"_s, u"n"_s, u"box"_s, u"container"_s},      // -xes to -x, though BOX is no game word
    };
    for (const Case& c : cases) {
        const std::vector<WordMeaning> meanings = Looked(gameWords, c.Word);
        const WordMeaning* meaning = MeaningOf(meanings, c.Part, c.Lemma);
        ASSERT_NE(meaning, nullptr) << c.Word.toStdString();
        ASSERT_FALSE(meaning->Senses.isEmpty()) << c.Word.toStdString();
        EXPECT_LE(meaning->Senses.size(), 3) << c.Word.toStdString();
        EXPECT_TRUE(meaning->Senses.first().contains(c.FirstSenseHas)) << c.Word.toStdString() << ": " << meaning->Senses.first().toStdString();
        // WordNet puts its quoted examples after the definition, parted by a semicolon, so this
        // pattern would show one left in.
        for (const QString& sense : meaning->Senses)
            EXPECT_FALSE(sense.contains(u"; \""_s)) << "examples are left out: " << sense.toStdString();
    }
    EXPECT_TRUE(Looked(gameWords, u"QWERTZ"_s).empty()) << "a game word WordNet lacks";
    EXPECT_TRUE(Looked(gameWords, u"DOG"_s).empty()) << "a WordNet word the game lacks";
    EXPECT_EQ(MeaningOf(Looked(gameWords, u"RAN"_s), u"n"_s, u"ran"_s), nullptr) << "no invented lemma";
}

TEST_F(DefinitionsFileTest, AFormOfAGameWordRefersToItsLineInsteadOfRepeatingIt)
{
    // The same word is written twice: next to CAT, whose line it can refer to, and alone, where it
    // has to carry the senses itself.
    const QByteArray withLemma = WordNetGen::DefinitionsFile(*wordNet, {u"CAT"_s, u"CATS"_s}, 3);
    const QByteArray alone = WordNetGen::DefinitionsFile(*wordNet, {u"CATS"_s}, 3);
    const QList<QByteArray> lines = withLemma.split('\n');
    // CAT's line comes before that of CATS, so the first line with this start is the lemma's own,
    // and what stands before it is the indented licence.
    const auto firstWord = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) { return line.startsWith("CAT"); });
    ASSERT_NE(firstWord, lines.end());
    EXPECT_TRUE(std::all_of(lines.begin(), firstWord, [](const QByteArray& line) { return line.startsWith("  "); }));
    EXPECT_TRUE(withLemma.contains("  WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved.\n"))
        << "the licence heads the file";
    EXPECT_EQ(WordDefinitions(withLemma).WordCount(), 2) << "and is no word";
    // Relies on CATS following CAT directly, as these are the only two game words.
    const QByteArray catsLine = *(firstWord + 1);
    EXPECT_TRUE(catsLine.startsWith("CATS\t@n>CAT")) << catsLine.constData();
    EXPECT_FALSE(catsLine.contains("feline")) << catsLine.constData();
    EXPECT_TRUE(alone.contains("feline")) << "without CAT the senses stand inline";
    // The reader follows the reference, so a lookup gives the same meanings whichever way the line
    // was written.
    EXPECT_EQ(WordDefinitions(withLemma).Lookup(u"CATS"_s), WordDefinitions(alone).Lookup(u"CATS"_s));
}

TEST(DefinitionsDictionaryWordsTest, TheWordsOfAGameDictionaryFile)
{
    // The first two lines end in CR LF and the last in LF alone, and no CR may stick to a word.
    // Keys are not taken as words: DGO is missing from the result, and ACT, both key and word, is
    // there once.
    EXPECT_EQ(WordNetGen::DictionaryWords("EN,English,2\r\nACT,3,ACT,CAT\r\nDGO,2,DOG,GOD\n"_ba),
              (QStringList{u"ACT"_s, u"CAT"_s, u"DOG"_s, u"GOD"_s}));
    EXPECT_THROW(WordNet(u"/nonexistent"_s), DicGen::GenerationError);
}

} // namespace
} // namespace Quibblix::Test
