/*
 * Checks how a word list becomes dictionary entries and how these are written out. Words with the
 * same sorted letters share one key, the result does not depend on the order of the input, and the
 * file's text is compared in full.
 */
#include "tools/dicgen/DictionaryEntries.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

TEST(GroupByKey, GroupsAnagramsUnderCodeUnitSortedKeysOnce)
{
    // RATE comes in twice but is listed once. ARVA and ÁRVA differ in one letter, so they get a
    // key each, which makes four entries of seven words.
    const QList<DictionaryEntry> entries =
        GroupByKey({u"TEAR"_s, u"RATE"_s, u"ÁRVA"_s, u"TA"_s, u"RATE"_s, u"ARVA"_s, u"AT"_s});
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].Key, u"AARV"_s);
    EXPECT_EQ(entries[0].Words, QStringList({u"ARVA"_s}));
    EXPECT_EQ(entries[1].Key, u"AERT"_s);
    EXPECT_EQ(entries[1].Words, QStringList({u"RATE"_s, u"TEAR"_s}));
    // Á (U+00C1) sorts after every letter from A to Z, in keys and between keys.
    EXPECT_EQ(entries[2].Key, u"ARVÁ"_s);
    EXPECT_EQ(entries[3].Key, u"AT"_s);
    EXPECT_EQ(entries[3].Words, QStringList({u"AT"_s, u"TA"_s}));
}

TEST(GroupByKey, GivesTheSameEntriesWhateverTheInputOrder)
{
    const QStringList words = {u"STARE"_s, u"TEARS"_s, u"RATES"_s, u"ASTER"_s, u"TA"_s};
    QStringList reversed = words;
    std::reverse(reversed.begin(), reversed.end());
    const QList<DictionaryEntry> a = GroupByKey(words);
    const QList<DictionaryEntry> b = GroupByKey(reversed);
    EXPECT_EQ(FormatDictionaryFile(Languages::English, a), FormatDictionaryFile(Languages::English, b));
}

TEST(FormatDictionaryFile, WritesTheMetaLineAndOneLinePerEntry)
{
    const QList<DictionaryEntry> entries = {{u"AERT"_s, 7, {u"RATE"_s, u"TEAR"_s}}, {u"ÁÉ"_s, 0, {u"ÉÁ"_s}}};
    // The header ends with the number of entries, 2, not with that of the words, 3.
    EXPECT_EQ(FormatDictionaryFile(Languages::Magyar, entries), u"HU,Magyar,2\nAERT,7,RATE,TEAR\nÁÉ,0,ÉÁ\n"_s.toUtf8());
    EXPECT_EQ(FormatDictionaryFile(Languages::Espanol, {}), "ES,Espanol,0\n");
}
