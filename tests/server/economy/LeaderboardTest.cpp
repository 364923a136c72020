/*
 * Checks how Leaderboard::Build orders players, cuts the list at a limit and reports the caller's
 * own place. Each test makes entries with Entry and compares the returned view; Names flattens the
 * list to name#rank, so one comparison covers both order and numbering.
 */
#include "server/economy/Leaderboard.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server::Economy;
using namespace Qt::StringLiterals;
using Quibblix::Common::UserSymbolInfo;

namespace {

// Only achievements and stars vary between entries, so a tie on both can be broken by the name
// alone.
TopUser Entry(const QString& name, qint32 achievements, qint32 stars)
{
    return TopUser(name, UserSymbolInfo(), u"ZZ"_s, 0, 1200, stars, 0, 0, achievements);
}

QStringList Names(const QList<TopUser>& entries)
{
    QStringList names;
    for (const TopUser& entry : entries)
        names.append(entry.UserName + u'#' + QString::number(entry.RankPosition()));
    return names;
}

} // namespace

TEST(Leaderboard, AchievementsThenStarsThenNamesNumberedFromOne)
{
    const LeaderboardView view = Leaderboard::Build(
        {Entry(u"cecil"_s, 2, 50), Entry(u"bea"_s, 5, 1), Entry(u"anna"_s, 2, 50), Entry(u"dan"_s, 2, 70)},
        u"anna"_s);
    EXPECT_EQ(Names(view.Leaderboard), (QStringList{u"bea#1"_s, u"dan#2"_s, u"anna#3"_s, u"cecil#4"_s}));
    EXPECT_FALSE(view.PlusOneItem) << "a listed caller gets no extra entry";
}

TEST(Leaderboard, ACallerBelowTheListFollowsAsPlusOneItemWithTheTrueRank)
{
    // The five players have 10 achievements each, and me beats last by 3 stars to 1, so me ranks
    // sixth although the list is cut after three.
    QList<TopUser> entries;
    for (int i = 0; i < 5; ++i)
        entries.append(Entry(u"player%1"_s.arg(i), 10, 100 - i));
    entries.append(Entry(u"me"_s, 0, 3));
    entries.append(Entry(u"last"_s, 0, 1));

    const LeaderboardView view = Leaderboard::Build(entries, u"me"_s, 3);
    EXPECT_EQ(Names(view.Leaderboard), (QStringList{u"player0#1"_s, u"player1#2"_s, u"player2#3"_s}));
    ASSERT_TRUE(view.PlusOneItem);
    EXPECT_EQ(view.PlusOneItem->UserName, u"me"_s);
    EXPECT_EQ(view.PlusOneItem->RankPosition(), 6);

    EXPECT_FALSE(Leaderboard::Build(entries, u"nobody"_s, 3).PlusOneItem);
}

TEST(Leaderboard, ACallerOutsideTheEntriesIsRankedWhereTheyWouldStand)
{
    // me ties with b on one achievement and wins by 5 stars to 0, hence rank 2, right after a.
    const LeaderboardView view =
        Leaderboard::Build({Entry(u"a"_s, 3, 0), Entry(u"b"_s, 1, 0), Entry(u"c"_s, 0, 0)}, u"me"_s, 100,
                           Entry(u"me"_s, 1, 5));
    EXPECT_EQ(view.Leaderboard.size(), 3) << "the outsider is not listed";
    ASSERT_TRUE(view.PlusOneItem);
    EXPECT_EQ(view.PlusOneItem->RankPosition(), 2);
}
