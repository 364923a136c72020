/*
 * Enters words into WordWatcher and records which ones it asks to have highlighted. Init narrows a
 * comma-separated list to the words that the letters and the dictionary allow; each Check then
 * counts as an entry, and after enough of them the highlight appears or moves on. Init has to come
 * first, as it sets what is watched.
 */
#include "WordListDictionary.h"
#include "game/WordWatcher.h"
#include "support/LogCapture.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace Quibblix::Game;
using namespace Qt::StringLiterals;

namespace {

class Highlights : public ILetterHighlighter {
public:
    // The requests in order; an empty string is a request to clear the highlight.
    QStringList Words;
    void HighlightButtonLetters(const QString& word) override { Words.append(word); }
};

class WordWatcherTest : public testing::Test {
protected:
    Quibblix::Test::LogCapture log;
    Highlights screen;
    WordListDictionary dictionary{{u"HAUS"_s, u"MAUS"_s, u"AUS"_s, u"HASS"_s, u"SAUM"_s, u"HAUSEN"_s}};
    WordWatcher watcher{screen, dictionary};

    // Entries that are not watched.
    void Enter(int count)
    {
        for (int i = 0; i < count; ++i)
            watcher.Check(u"AUS"_s);
    }
};

} // namespace

TEST_F(WordWatcherTest, TheHighlightPassesFromWatchedWordToWatchedWord)
{
    // The first highlight comes with the third entry, and each later one after five more: HAUS at
    // 3, MAUS at 8, and HAUS again at 13.
    watcher.Init(u"HMAUSS"_s, u"MAUS,HAUS,TISCH"_s);
    EXPECT_EQ(watcher.WatchedWordsWhichArePossibleNow(), (QStringList{u"HAUS"_s, u"MAUS"_s}))
        << "in the dictionary's order; a word the letters cannot make is left out";
    EXPECT_EQ(log.Lines().last().text, u"WordWatcher.Init() watchedWordsWhichArePossibleNow='HAUS, MAUS'"_s);

    Enter(2);
    EXPECT_TRUE(screen.Words.isEmpty());
    Enter(1);
    EXPECT_EQ(screen.Words, QStringList{u"HAUS"_s});
    Enter(4);
    EXPECT_EQ(screen.Words.size(), 1);
    Enter(1);
    EXPECT_EQ(screen.Words, (QStringList{u"HAUS"_s, u"MAUS"_s}));
    Enter(5);
    EXPECT_EQ(screen.Words, (QStringList{u"HAUS"_s, u"MAUS"_s, u"HAUS"_s}));
}

TEST_F(WordWatcherTest, EnteringTheHighlightedWordClearsItAndRestartsTheCount)
{
    watcher.Init(u"HMAUSS"_s, u"HAUS,MAUS"_s);
    Enter(3);
    watcher.Check(u"HAUS"_s);
    // The clearing is the second request, and from here three entries bring the next highlight, as
    // after Init.
    EXPECT_EQ(screen.Words, (QStringList{u"HAUS"_s, QString()}));
    EXPECT_EQ(watcher.HighlightedWatchedWord(), QString());
    Enter(2);
    EXPECT_EQ(screen.Words.size(), 2);
    Enter(1);
    EXPECT_EQ(screen.Words.last(), u"MAUS"_s);

    // With one watched word left the highlight stays until it is entered.
    Enter(20);
    EXPECT_EQ(screen.Words.size(), 3);
}

TEST_F(WordWatcherTest, AWatchedWordEnteredBeforeItsHighlightIsNotHighlighted)
{
    watcher.Init(u"HMAUSS"_s, u"HAUS,MAUS"_s);
    // This entry counts too: together with the two below it makes the three that bring up HAUS.
    watcher.Check(u"MAUS"_s);
    Enter(2);
    EXPECT_EQ(screen.Words, QStringList{u"HAUS"_s});
    EXPECT_EQ(watcher.WatchedWordsWhichArePossibleNow(), QStringList{u"HAUS"_s});
}

TEST_F(WordWatcherTest, NothingIsWatchedWithoutWatchedWordsOrPossibleOnes)
{
    // An empty list, a word the letters cannot make, and a list of nothing but separators.
    for (const QString& watched : {QString(), u"TISCH"_s, u",,"_s}) {
        watcher.Init(u"HMAUSS"_s, watched);
        Enter(10);
        EXPECT_TRUE(screen.Words.isEmpty()) << watched.toStdString();
    }
    watcher.Init(QString(), u"HAUS"_s);
    EXPECT_TRUE(watcher.WatchedWordsWhichArePossibleNow().isEmpty());
}
