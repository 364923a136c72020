/*
 * Checks the anagram dictionary: reading its text, rejecting malformed text, looking words up,
 * listing sub-words and picking random words. The text starts with a meta line holding a language
 * code, a language name and an optional count. Each line after it has a key, which is the letters
 * of its words in sorted order, then a sub-word count and the words themselves. Load builds a
 * dictionary on the calling thread and keeps what it logged, so most tests load a short text and
 * query it at once.
 */
#include "common/AnagramDictionary.h"
#include "support/ErrorOf.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::Test::ErrorOf;
using Quibblix::Common::AnagramDictionary;
using Quibblix::Common::Languages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

QString ReadFixture(const QString& name)
{
    QFile file(Quibblix::Test::FixturePath(u"dictionaries/"_s + name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture");
    return QString::fromUtf8(file.readAll());
}

struct Loaded {
    QStringList log;
    std::unique_ptr<AnagramDictionary> dictionary;
};

Loaded Load(const QString& content, int maxWordLength = AnagramDictionary::DEFAULT_MAX_WORD_LENGTH)
{
    Loaded loaded;
    // The false keeps loading on this thread, so the log is complete when the constructor returns.
    loaded.dictionary = std::make_unique<AnagramDictionary>(
        content, false, maxWordLength, [&log = loaded.log](const QString& line) { log.append(line); });
    return loaded;
}

// The keys are not in alphabetical order, and AERST is the only one with more than four letters,
// so a maximum of 4 drops just that line.
const QString SAMPLE = u"HU,Magyar,3\nAERT,7,RATE,TEAR\nAT,1,TA\nAERST,12,STARE"_s;

} // namespace

TEST(AnagramDictionaryLoad, KeysLongerThanTheMaximumAreSkippedAndWordsAreCounted)
{
    const Loaded loaded = Load(SAMPLE, 4);
    const AnagramDictionary& dictionary = *loaded.dictionary;
    EXPECT_EQ(dictionary.EntryCount(), 2);
    EXPECT_EQ(dictionary.LanguageIsoCode(), u"HU"_s);
    EXPECT_EQ(dictionary.Language(), Languages::Magyar);
    EXPECT_FALSE(dictionary.Contains(u"STARE"_s));
    ASSERT_EQ(loaded.log.size(), 1);
    // The log says 3 although EntryCount is 2: the skipped key is not taken off. The time varies
    // from run to run, hence the pattern.
    EXPECT_TRUE(QRegularExpression(u"^WordDictionary\\(\\): Dictionary HU loaded with 3 entries in \\d+ milisec\\.$"_s)
                    .match(loaded.log[0])
                    .hasMatch())
        << loaded.log[0].toStdString();
}

TEST(AnagramDictionaryLoad, LineBreaksOfEveryKindAndOneAtTheEndAreAccepted)
{
    // The texts use LF, CRLF and CR; the last has neither a count in its meta line nor a break at
    // the end.
    for (const QString& content : {u"EN,English,2\nAT,1,TA\nAERT,7,RATE\n"_s, u"EN,English,2\r\nAT,1,TA\r\nAERT,7,RATE\r\n"_s,
                                   u"EN,English,2\rAT,1,TA\rAERT,7,RATE\r"_s, u"EN,English\nAT,1,TA\nAERT,7,RATE"_s}) {
        const Loaded loaded = Load(content);
        EXPECT_EQ(loaded.dictionary->EntryCount(), 2) << content.toStdString();
        // RATE ends its line, so a line break character left on the word would show up here.
        EXPECT_TRUE(loaded.dictionary->Contains(u"RATE"_s));
    }
}

// Every ordering of five letters as the words of one key: far more letters than a file of one
// word per key has, so the letters' buffer has to grow while the text is read.
TEST(AnagramDictionaryLoad, AKeyWithMoreWordsThanLettersInItsLineKeepsThemAll)
{
    QString letters = u"ABCDE"_s;
    QStringList words;
    // Starting from sorted letters, this visits all 120 orderings, 600 letters in total for a key
    // of five. The do loop keeps the starting order as well.
    do
        words.append(letters);
    while (std::next_permutation(letters.begin(), letters.end()));
    const Loaded loaded = Load(u"EN,English,2\nA,0\nABCDE,9,"_s + words.join(u',') + u"\nABCDEF,0\n"_s);
    const AnagramDictionary& dictionary = *loaded.dictionary;
    ASSERT_EQ(dictionary.EntryCount(), 3);
    EXPECT_EQ(dictionary.ValueAt(1).Words, words);
    // The entry after the large one must still have its own key once the buffer has grown.
    EXPECT_EQ(dictionary.KeyAt(2), u"ABCDEF"_s);
    for (const QString& word : words)
        EXPECT_EQ(dictionary.GetKeyFor(word), u"ABCDE"_s);
}

TEST(AnagramDictionaryLoad, EntriesKeepFileOrderAndEntriesWithoutWordsKeepTheirKey)
{
    const Loaded loaded = Load(ReadFixture(u"dic.small"_s));
    const AnagramDictionary& dictionary = *loaded.dictionary;
    ASSERT_EQ(dictionary.EntryCount(), 6);
    EXPECT_EQ(dictionary.KeyAt(2), u"AERST"_s);
    EXPECT_THAT(dictionary.ValueAt(2).Words, ElementsAre(u"STARE"_s, u"TEARS"_s, u"RATES"_s));
    EXPECT_EQ(dictionary.ValueAt(2).SubWordCount, 12);
    EXPECT_EQ(dictionary.KeyAt(4), u"ET"_s);
    EXPECT_THAT(dictionary.ValueAt(4).Words, IsEmpty());
    ASSERT_TRUE(dictionary.ValueOf(u"ET"_s));
    EXPECT_EQ(dictionary.ValueOf(u"ET"_s)->SubWordCount, 0);
    // ValueOf expects a key with its letters already sorted; it does not sort TE into ET.
    EXPECT_FALSE(dictionary.ValueOf(u"TE"_s));

    QStringList all;
    for (const QString& word : dictionary.AllWords())
        all.append(word);
    EXPECT_THAT(all, ElementsAre(u"RATE"_s, u"TEAR"_s, u"TA"_s, u"STARE"_s, u"TEARS"_s, u"RATES"_s, u"HATE"_s,
                                 u"HEAT"_s, u"EATS"_s, u"SEAT"_s, u"TEAS"_s));
    // A second pass must start again from the first word.
    QStringList again;
    for (const QString& word : dictionary.AllWords())
        again.append(word);
    EXPECT_EQ(again, all);
}

// One bad text with the log text expected for it. The name becomes part of the test's name, where
// GoogleTest allows no spaces or punctuation.
struct MalformedCase {
    const char* name;
    QString content;
    QString expectedLog;
};

// GoogleTest calls this to describe the parameter, so a failure shows the case's name.
void PrintTo(const MalformedCase& malformed, std::ostream* out) { *out << malformed.name; }

class AnagramDictionaryMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(AnagramDictionaryMalformed, FailsWithTheLineAndError6733)
{
    QStringList log;
    const QString code = ErrorOf([&] {
        AnagramDictionary(GetParam().content, false, [&log](const QString& line) { log.append(line); });
    });
    EXPECT_EQ(code, u"ERROR-6733"_s);
    // Loading stops at the first error, so even a text with two faults gives one line.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], u"WordDictionary(): "_s + GetParam().expectedLog);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnagramDictionaryMalformed,
    ::testing::Values(
        MalformedCase{"BlankLineInTheMiddle", u"EN,English,3\nAT,1,TA\n\nAERT,7,RATE\n"_s,
                      u"Error in dictionary EN: Line: 2. Error: blank line"_s},
        MalformedCase{"TwoLineBreaksAtTheEnd", u"EN,English,1\nAT,1,TA\n\n"_s,
                      u"Error in dictionary EN: Line: 2. Error: blank line"_s},
        MalformedCase{"NoCount", u"EN,English,2\nAT,1,TA\nAERT\n"_s,
                      u"Error in dictionary EN: Line: 2. Error: a line needs a key and a sub-word count"_s},
        MalformedCase{"CountNotAnInteger", u"EN,English,1\nAT,1x,TA\n"_s,
                      u"Error in dictionary EN: Line: 1. Error: sub-word count '1x' is not an integer"_s},
        MalformedCase{"CountTooLarge", u"EN,English,1\nAT,4294967297,TA\n"_s,
                      u"Error in dictionary EN: Line: 1. Error: sub-word count '4294967297' is not an integer"_s},
        MalformedCase{"DuplicateKeyBeforeAnotherError", u"EN,English,4\nAT,1,TA\nAERT,7,RATE\nAT,2\nAB,x\n"_s,
                      u"Error in dictionary EN: Line: 3. Error: duplicate key 'AT'"_s},
        MalformedCase{"DuplicateKeyInKeyOrderBeforeAnotherError", u"EN,English,4\nAERT,7,RATE\nAT,1,TA\nAT,2\nAB,x\n"_s,
                      u"Error in dictionary EN: Line: 3. Error: duplicate key 'AT'"_s},
        MalformedCase{"DuplicateKeyOutOfOrderCountsASkippedLongKeyLine",
                      u"EN,English,5\nAERT,7,RATE\n"_s + QString(AnagramDictionary::DEFAULT_MAX_WORD_LENGTH + 1, u'A') +
                          u",1\nAT,1,TA\nAB,0\nAT,2\n"_s,
                      u"Error in dictionary EN: Line: 5. Error: duplicate key 'AT'"_s},
        MalformedCase{"UnknownLanguageName", u"EN,Englisch,1\nAT,1,TA\n"_s,
                      u"Error in dictionary : Line: -1. Error: unknown language name 'Englisch'"_s},
        MalformedCase{"EmptyText", QString(),
                      u"Error in dictionary : Line: -1. Error: the meta line needs a language code and a language name"_s},
        MalformedCase{"WordWithOtherLetters", u"EN,English,1\nAERT,7,RATE,TEAS\n"_s,
                      u"Error in dictionary EN: Line: 1. Error: word 'TEAS' does not have the key 'AERT'"_s},
        MalformedCase{"WordTooShort", u"EN,English,1\nAERT,7,RAT\n"_s,
                      u"Error in dictionary EN: Line: 1. Error: word 'RAT' does not have the key 'AERT'"_s},
        MalformedCase{"KeyNotSorted", u"EN,English,1\nTA,1,TA\n"_s,
                      u"Error in dictionary EN: Line: 1. Error: key 'TA' is not in sorted order"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnagramDictionaryQueries, ContainsIsExactAndCaseSensitive)
{
    const Loaded loaded = Load(SAMPLE, 4);
    EXPECT_TRUE(loaded.dictionary->Contains(u"TEAR"_s));
    EXPECT_TRUE(loaded.dictionary->Contains(u"TA"_s));
    EXPECT_FALSE(loaded.dictionary->Contains(u"tear"_s));
    // ETAR sorts to the existing key AERT, so finding the key is not enough: the word must be
    // listed under it.
    EXPECT_FALSE(loaded.dictionary->Contains(u"ETAR"_s));
    EXPECT_FALSE(loaded.dictionary->Contains(u"T"_s));
    EXPECT_FALSE(loaded.dictionary->Contains(QString()));
    EXPECT_EQ(loaded.dictionary->GetKeyFor(u"TEAR"_s), u"AERT"_s);
    // Letters are sorted by code unit, not by the alphabet, so Á comes after V.
    EXPECT_EQ(loaded.dictionary->GetKeyFor(u"ÁRVA"_s), u"ARVÁ"_s);
    EXPECT_EQ(loaded.dictionary->GetKeyFor(QString()), QString());
}

TEST(AnagramDictionaryQueries, SubWordsComeByLengthThenAlphabetically)
{
    const Loaded loaded = Load(SAMPLE, 4);
    // TEARS has five letters, but the maximum of 4 dropped the line of STARE. What remains is AT
    // with TA and AERT with RATE and TEAR.
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"TEARS"_s), ElementsAre(u"TA"_s, u"RATE"_s, u"TEAR"_s));
    EXPECT_EQ(loaded.dictionary->CountSubWordsOf(u"TEARS"_s), 3);
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(QString()), IsEmpty());
    // A letter that occurs in no key does not stop the others from being combined.
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"TXA"_s), ElementsAre(u"TA"_s));
}

TEST(AnagramDictionaryQueries, ASingleLetterGivesOnlyItsOwnKeyAndRepeatedLettersGiveAnEntryOnce)
{
    const Loaded loaded = Load(u"EN,English,3\nA,0,A\nAB,2,AB,BA\nAAB,3,ABA\n"_s);
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"A"_s), ElementsAre(u"A"_s));
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"B"_s), IsEmpty());
    // AB can be formed with either A but is given once. The word A is absent although its letter
    // is there: a one-letter key is found only when the input is that single letter.
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"AAB"_s), ElementsAre(u"AB"_s, u"BA"_s, u"ABA"_s));
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"BAA"_s), ElementsAre(u"AB"_s, u"BA"_s, u"ABA"_s));
    EXPECT_EQ(loaded.dictionary->CountSubWordsOf(u"AAB"_s), 3);
}

TEST(AnagramDictionaryQueries, SubWordsFollowTheCurrentLocale)
{
    const Loaded loaded = Load(u"HU,Magyar,3\nAB,1,AB,BA\nBÁ,1,ÁB,BÁ\nCS,1,CS\nCZ,1,CZ\n"_s);
    // Remembers the current default, which applies to the whole process and would otherwise leak
    // into later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Here Á sorts next to A, so ÁB comes before BA; by code units it would come last.
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"ABÁ"_s), ElementsAre(u"AB"_s, u"ÁB"_s, u"BA"_s, u"BÁ"_s));
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"CSZ"_s), ElementsAre(u"CS"_s, u"CZ"_s));
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // Hungarian treats CS as a letter of its own that follows C, so CZ now comes first. The
    // dictionary was not loaded again, so the locale is read at each query.
    EXPECT_THAT(loaded.dictionary->GetSubWordsOf(u"CSZ"_s), ElementsAre(u"CZ"_s, u"CS"_s));
    QLocale::setDefault(previous);
}

TEST(AnagramDictionaryQueries, CompareOrdersByLengthThenLocaleThenCodeUnits)
{
    const Loaded loaded = Load(SAMPLE);
    const AnagramDictionary& dictionary = *loaded.dictionary;
    // Length decides first, so ZZ comes before AAA.
    EXPECT_LT(dictionary.CompareTwoWordsByLengthAndOrdinal(u"ZZ"_s, u"AAA"_s), 0);
    EXPECT_GT(dictionary.CompareTwoWordsByLengthAndOrdinal(u"AAB"_s, u"AAA"_s), 0);
    EXPECT_EQ(dictionary.CompareTwoWordsByLengthAndOrdinal(u"AB"_s, u"AB"_s), 0);
}

TEST(AnagramDictionaryRandom, LengthsAreClampedAndTheSubWordCountFilters)
{
    const Loaded loaded =
        Load(u"EN,English,4\nAEGILNRT,40,TRIANGLE\nADEGILNRT,50,TRAILENDG\nABCDEFGHI,10,ABCDEFGHI\nAT,99,TA\n"_s);
    for (int i = 0; i < 30; ++i) {
        // The upper length 4 lies below the lower one and is raised to 9. Of the two nine-letter
        // words, ABCDEFGHI has a count of 10 and fails the minimum of 20, which leaves TRAILENDG.
        EXPECT_EQ(loaded.dictionary->GetRandomWord(9, 4, 20), u"TRAILENDG"_s);
        const QString any = loaded.dictionary->GetRandomWord(2, 60, 0);
        EXPECT_TRUE(any == u"TRIANGLE"_s || any == u"TRAILENDG"_s || any == u"ABCDEFGHI"_s || any == u"TA"_s);
    }
    // TA has a count of 99 but only two letters, and the longer words reach 50 at most, so nothing
    // qualifies.
    EXPECT_EQ(ErrorOf([&] { loaded.dictionary->GetRandomWord(5, 12, 60); }), u"ERROR-6249"_s);
    EXPECT_EQ(loaded.dictionary->GetRandomWord(1, 2, -5), u"TA"_s);
}

TEST(AnagramDictionaryRandom, OnlyTheFirstEntryQualifyingIsFoundFromEveryStart)
{
    const Loaded loaded = Load(u"EN,English,4\nAEGILNRT,40,TRIANGLE,INTEGRAL\nAT,99,TA\nAERT,7,RATE\nEHT,2,THE\n"_s);
    // The search starts at a random entry, so it is repeated to cover the different starts,
    // including those behind the only match. INTEGRAL never appears because the entry's first word
    // is the one returned.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(loaded.dictionary->GetRandomWord(), u"TRIANGLE"_s);
    const Loaded empty = Load(u"EN,English,0\n"_s);
    EXPECT_EQ(ErrorOf([&] { empty.dictionary->GetRandomWord(); }), u"ERROR-6249"_s);
}

TEST(AnagramDictionaryRandom, GetRandomIntStaysInRangeAndReturnsTheMinimumOfAnEmptyRange)
{
    EXPECT_EQ(AnagramDictionary::GetRandomInt(3, 3), 3);
    // With the upper bound below the lower one, the result is still the lower one.
    EXPECT_EQ(AnagramDictionary::GetRandomInt(5, 2), 5);
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const int value = AnagramDictionary::GetRandomInt(-1, 2);
        // The upper bound is excluded, so only -1, 0 and 1 may come. These are assertions that end
        // the test because the value is used as an index right after.
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        ++seen[value + 1];
    }
    // With 300 draws over three values, missing one by chance is practically impossible.
    EXPECT_THAT(seen, ::testing::Each(::testing::Gt(0)));
}
