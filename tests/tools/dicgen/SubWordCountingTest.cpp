/*
 * Runs the generator's steps on English word lists, from grouping and counting to the finished
 * file. One test compares the file with an expected text, the other loads it into an
 * AnagramDictionary and compares every stored count with the sub-words found there.
 */
#include "tools/dicgen/DictionaryEntries.h"
#include "tools/dicgen/SourceWordLists.h"
#include "tools/dicgen/SubWordCounting.h"
#include "tools/dicgen/WordNormaliser.h"

#include "common/AnagramDictionary.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::DicGen;
using namespace Quibblix::Test;
using namespace Qt::StringLiterals;

namespace {

QByteArray GenerateFrom(const QString& wordList, int threads)
{
    // Counting fills in the entries in place, so it has to come after the grouping and before the
    // formatting.
    QList<DictionaryEntry> entries = GroupByKey(DictionaryWordsOf(Languages::English, ReadPlainWordList(wordList)));
    CountSubWords(Languages::English, entries, threads);
    return FormatDictionaryFile(Languages::English, entries);
}

} // namespace

// AERST counts 7: STARE, RATE, TEAR, ART, TAR, AT and TA. AERT counts the same without STARE,
// which makes 6.
TEST(SubWordCounting, ASmallListGivesTheExpectedFile)
{
    // Dropped: Tears (a name to the list), a (one letter), aster's, ÁRVA (no English letters);
    // tear once. Each count includes the entry's own words.
    EXPECT_EQ(GenerateFrom(FixturePath(u"dicgen/words.txt"_s), 1),
              "EN,English,4\n"
              "AERST,7,STARE\n"
              "AERT,6,RATE,TEAR\n"
              "ART,4,ART,TAR\n"
              "AT,2,AT,TA\n");
}

TEST(SubWordCounting, TheGeneratedFileLoadsAndEveryCountIsTheSubWordListsLength)
{
    // Words with doubled letters, such as MM, SOS and LILT, show whether a count heeds how often a
    // letter occurs: ALGORITHMS has one M, so MM is not among its sub-words.
    const QStringList words = {u"ALGORITHMS"_s, u"LOGARITHMS"_s, u"ALGORITHM"_s, u"LOGARITHM"_s, u"GRIM"_s,
                               u"SLIM"_s, u"LIMO"_s, u"MOIL"_s, u"HOST"_s, u"SHOT"_s, u"HOTS"_s, u"TOSH"_s,
                               u"GLAM"_s, u"HARM"_s, u"MARSH"_s, u"RIGHT"_s, u"GIRTH"_s, u"MOST"_s, u"OM"_s,
                               u"HM"_s, u"MM"_s, u"SH"_s, u"SOS"_s, u"AA"_s, u"LILT"_s, u"TILL"_s};
    QList<DictionaryEntry> entries = GroupByKey(words);
    CountSubWords(Languages::English, entries, 4);
    const AnagramDictionary dictionary(QString::fromUtf8(FormatDictionaryFile(Languages::English, entries)), false);
    for (const DictionaryEntry& entry : entries)
        EXPECT_EQ(entry.SubWordCount, dictionary.GetSubWordsOf(entry.Key).size()) << entry.Key.toStdString();
    // AA sorts before every other key and contains no listed word but itself.
    EXPECT_EQ(entries.front().Key, u"AA"_s);
    EXPECT_EQ(entries.front().SubWordCount, 1);
}
