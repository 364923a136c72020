/*
 * Runs the operator's two commands, posting news and listing the unknown words, directly on a data
 * folder. Each command gets the folder's path, writes its result to a stream and returns an exit
 * code, 0 when done and 2 when refused. The tests reach the same data through the SQLite stores,
 * either to read back what a command kept or to prepare what it should list.
 */
#include "server/economy/EconomyAdmin.h"
#include "server/store/SqliteEconomyStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

using namespace Quibblix::Server;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;

TEST(EconomyAdmin, AnItemPostedOnTheDataFolderIsKeptAndBadOnesAreNot)
{
    QTemporaryDir folder;
    const QDateTime now = QDateTime::fromString(u"2026-12-26T10:00:00Z"_s, Qt::ISODate);
    std::ostringstream out;
    // Two posts are valid, one with a picture and one without. The others are refused for blank
    // text, text one character too long, or a picture name holding slashes, dots or a space.
    const struct {
        QString sprite, text;
        int code;
    } cases[] = {
        {u"info"_s, u"Welcome\\nfriends"_s, 0},
        {u""_s, u"No picture"_s, 0},
        {u""_s, u"   "_s, 2},
        {u""_s, QString(Economy::MAX_NEWS_TEXT + 1, u'x'), 2},
        {u"../../etc"_s, u"text"_s, 2},
        {u"a b"_s, u"text"_s, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Economy::PostNews(folder.path(), c.sprite, c.text, out, now), c.code) << qPrintable(c.text);
    // The output names the number given to the item, and the second accepted post gets 2.
    EXPECT_NE(out.str().find("news 2 posted"), std::string::npos);

    const auto database = Store::Database::Open(Store::Database::FilePathIn(folder.path()));
    Store::SqliteUserStore users(*database);
    Store::SqliteEconomyStore economy(*database, users);
    // Only two of the six posts were kept, and they come back oldest first. The backslash and the
    // n in the text are two ordinary characters and are stored as such.
    const QList<Store::NewsItem> items = economy.NewsAfter(0, now, 10);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].SpriteName, u"info"_s);
    EXPECT_EQ(items[0].Text, u"Welcome\\nfriends"_s);
}

TEST(EconomyAdmin, TheWordsUnderReviewMostSentFirst)
{
    QTemporaryDir folder;
    const QDateTime now = QDateTime::fromString(u"2026-12-26T10:00:00Z"_s, Qt::ISODate);
    {
        // The inner block ends before the command runs, so the stores and the database opened here
        // are gone by the time it opens the folder itself.
        const auto database = Store::Database::Open(Store::Database::FilePathIn(folder.path()));
        Store::SqliteUserStore users(*database);
        Store::SqliteEconomyStore economy(*database, users);
        for (const QString& name : {u"anna"_s, u"bea"_s}) {
            const UserId id = *users.Register({name, {}, u"hash"_s, u"\u00C0ii_"_s, Languages::English, now}).Id;
            // Both players send QUARK and only one sends HAUS, so the counts are 2 and 1. The flag
            // tells a proposal (false) from a report (true).
            economy.AddUnknownWords(id, Languages::Deutsch, {{u"QUARK"_s, false}}, now);
            if (name == u"anna"_s)
                economy.AddUnknownWords(id, Languages::Deutsch, {{u"HAUS"_s, true}}, now);
        }
    }
    std::ostringstream out;
    EXPECT_EQ(Economy::ListUnknownWords(folder.path(), u"DE"_s, out), 0);
    EXPECT_EQ(out.str(), "QUARK\tproposal\t2\nHAUS\treport\t1\n");

    std::ostringstream refused;
    EXPECT_EQ(Economy::ListUnknownWords(folder.path(), u"Klingon"_s, refused), 2);
}
