/*
 * Covers the rules for words that players send in. WatchedWords keeps a comma-separated list that
 * is paid for with hints, and Add changes both the list and the hints in place. UnknownWords
 * parses a whole request into proposals and reports, or refuses it and leaves the output alone.
 */
#include "server/economy/UnknownWords.h"
#include "server/economy/WatchedWords.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server::Economy;
using namespace Qt::StringLiterals;

TEST(WatchedWords, OnlyLettersOfAWatchableLengthInUpperCase)
{
    EXPECT_EQ(WatchedWords::Normalize(u"apple"_s), u"APPLE"_s);
    EXPECT_EQ(WatchedWords::Normalize(u"\u00e1lom"_s), u"\u00c1LOM"_s);
    // A single letter is too short and 25 are too long. A comma has to be refused because it
    // separates the words in the stored list.
    for (const QString& bad : {u""_s, u"A"_s, u"TWO WORDS"_s, u"A,B"_s, u"AB1"_s, u"%2F"_s, QString(25, u'A')})
        EXPECT_FALSE(WatchedWords::Normalize(bad)) << qPrintable(bad);
}

TEST(WatchedWords, CostsOneHintPerLetterAndRefusalsChangeNothing)
{
    QString watched = u"CAT"_s;
    qint32 hints = 5;
    EXPECT_EQ(WatchedWords::Add(watched, hints, u"APPLE"_s), ErrorCodes::OK);
    EXPECT_EQ(watched, u"CAT,APPLE"_s);
    EXPECT_EQ(hints, 0) << "exactly as many hints as letters is enough";

    EXPECT_EQ(WatchedWords::Add(watched, hints, u"DOG"_s), ErrorCodes::NotEnoughHints);
    // With 10 hints to spend, the refusal of CAT can only come from the word being listed already.
    hints = 10;
    EXPECT_EQ(WatchedWords::Add(watched, hints, u"CAT"_s), ErrorCodes::InvalidOperation);
    EXPECT_EQ(watched, u"CAT,APPLE"_s);
    EXPECT_EQ(hints, 10);

    // Entries are compared whole, so CA is new although the text CAT contains it. It costs 2
    // hints, which leaves 8 of the 10 for the final check.
    EXPECT_EQ(WatchedWords::Add(watched, hints, u"CA"_s), ErrorCodes::OK) << "a prefix of a watched word is new";
    EXPECT_EQ(WatchedWords::Remove(watched, u"CAT"_s), ErrorCodes::OK);
    EXPECT_EQ(WatchedWords::Remove(watched, u"CAT"_s), ErrorCodes::InvalidOperation);
    EXPECT_EQ(WatchedWords::Remove(watched, u"APPLE"_s), ErrorCodes::OK);
    EXPECT_EQ(WatchedWords::Remove(watched, u"CA"_s), ErrorCodes::OK);
    EXPECT_EQ(watched, u""_s);
    EXPECT_EQ(hints, 8) << "removing gives no hints back";
}

TEST(WatchedWords, AFullListTakesNoMore)
{
    QString watched;
    qint32 hints = 1000;
    // The two last letters count in base 26, so the words differ: 0 gives ABAA, 1 gives ABBA and
    // 26 gives ABAB. Each one costs 4 hints.
    for (qsizetype i = 0; i < WatchedWords::MAX_COUNT; ++i)
        ASSERT_EQ(WatchedWords::Add(watched, hints, u"AB"_s + QChar(char16_t(u'A' + i % 26)) + QChar(char16_t(u'A' + i / 26))),
                  ErrorCodes::OK);
    EXPECT_EQ(WatchedWords::Add(watched, hints, u"XYZ"_s), ErrorCodes::InvalidOperation);
}

TEST(UnknownWords, ProposalsAndReportsInUpperCaseEachOnce)
{
    QList<UnknownWord> words;
    // A leading star marks a report and is stripped from the word. Duplicates are found after
    // upper-casing, so QWERTY appears once, but ABC stays twice because one is a report and the
    // other a proposal.
    ASSERT_EQ(UnknownWords::Parse({u"qwerty"_s, u"*ABC"_s, u"QWERTY"_s, u"ABC"_s}, words), ErrorCodes::OK);
    EXPECT_EQ(words, (QList<UnknownWord>{{u"QWERTY"_s, false}, {u"ABC"_s, true}, {u"ABC"_s, false}}));
}

TEST(UnknownWords, ARequestWithAnyBadWordIsRefusedWhole)
{
    // GOOD stands before most of the bad words to show that a valid start does not get a request
    // through. The other cases are an empty request and one word more than allowed.
    const QList<QStringList> bad = {
        {},
        QStringList(UnknownWords::MAX_WORDS_PER_REQUEST + 1, u"WORD"_s),
        {u"GOOD"_s, u"B"_s},
        {u"GOOD"_s, u"*"_s},
        {u"GOOD"_s, u"**AB"_s},
        {u"DROP TABLE"_s},
        {u"GOOD"_s, QString(33, u'A')},
        {u"GOOD"_s, QString()},
    };
    for (const QStringList& list : bad) {
        // The list already holds KEPT, so words added before the refusal would show up in its
        // size.
        QList<UnknownWord> words{{u"KEPT"_s, false}};
        EXPECT_EQ(UnknownWords::Parse(list, words), ErrorCodes::InvalidOperation) << qPrintable(list.join(u'|'));
        EXPECT_EQ(words.size(), 1);
    }
}
