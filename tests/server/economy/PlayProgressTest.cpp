/*
 * Checks how PlayProgress::Apply turns the outcome of one party into achievement values and the
 * record of days played. Player and Party build the outcome, and Apply updates values and days in
 * place, so calling it repeatedly with the same two objects plays out a history. Days are plain
 * numbers, which DayOf derives from a time in UTC.
 */
#include "server/economy/PlayProgress.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server::Economy;
using namespace Qt::StringLiterals;
using Key = Quibblix::Common::AchievementTransKeys;
using Quibblix::Server::PartyOutcome;
using Quibblix::Server::PlayerOutcome;

namespace {

PlayerOutcome Player(Quibblix::Server::UserId id, int score, bool won, std::vector<QStringList> words = {})
{
    PlayerOutcome player;
    player.Id = id;
    player.PartyScore = score;
    player.PartyWon = won;
    player.WordsPerRound = std::move(words);
    return player;
}

PartyOutcome Party(std::vector<PlayerOutcome> players, bool friendParty = false)
{
    PartyOutcome party;
    party.FriendParty = friendParty;
    party.Players = std::move(players);
    return party;
}

} // namespace

TEST(PlayProgress, WordsWinsAndStrongOpponentsOfOneParty)
{
    // Of the five words, the three with seven letters count as long, while AB and TREE do not.
    PlayerOutcome me = Player(1, 200, true, {{u"AB"_s, u"LETTERS"_s}, {u"SETTLER"_s, u"TREE"_s, u"LONGEST"_s}});
    me.LongestWordRoundCount = 2;
    const PartyOutcome party = Party({me, Player(2, 150, false), Player(3, 90, false), Player(4, 250, false)});
    AchievementValues values;
    PlayDays days;
    // The 0 picks the player in party.Players whose progress is updated, and the ratings follow
    // the same order. Against a score of 200, the opponent rated 1600 with 150 points counts as
    // defeated; the one rated 1200 is not strong, and the one rated 1900 scored 250.
    PlayProgress::Apply(party, 0, {1300, 1600, 1200, 1900}, 100, {}, values, days);

    EXPECT_EQ(values[Key::FoundWordCount], 5);
    EXPECT_EQ(values[Key::FoundLongWordCount], 3);
    EXPECT_EQ(values[Key::PartyLongestWordFoundCount], 2);
    EXPECT_EQ(values[Key::PartyWonWithHighScoreCount], 1);
    EXPECT_EQ(values[Key::DefeatStrongUserCount], 1) << "only the strong player with a lower score";
    EXPECT_EQ(values[Key::MostPartyPerDay], 1);
    EXPECT_EQ(values[Key::MostConsecutivePartyDayCount], 1);
}

TEST(PlayProgress, FriendPartiesAndEarlyLeaversCountTheirWordsOnly)
{
    AchievementValues values;
    PlayDays days;
    // A won friend party with 500 points adds neither a high-score win nor a party of the day, but
    // it starts the streak.
    PlayProgress::Apply(Party({Player(1, 500, true, {{u"WORD"_s}})}, true), 0, {2000}, 100, {}, values, days);
    EXPECT_EQ(values[Key::PartyWonWithHighScoreCount], 0);
    EXPECT_EQ(values[Key::MostPartyPerDay], 0);
    EXPECT_EQ(values[Key::MostConsecutivePartyDayCount], 1) << "a friend party is a day played";

    PlayerOutcome leaver = Player(1, 0, false, {{u"ONE"_s, u"TWO"_s}});
    leaver.LeftPartyEarly = true;
    // The leaver's two words join the one from before, making 3. Day 101 follows day 100, so a
    // streak still at 1 shows that leaving early does not count as a day played.
    PlayProgress::Apply(Party({leaver}), 0, {1200}, 101, {}, values, days);
    EXPECT_EQ(values[Key::FoundWordCount], 3);
    EXPECT_EQ(values[Key::MostConsecutivePartyDayCount], 1);
}

TEST(PlayProgress, MostPartiesInOneDayIsTheBestDay)
{
    AchievementValues values;
    PlayDays days;
    const PartyOutcome party = Party({Player(1, 10, false)});
    // Three parties on day 100 set the record; the two on day 101 restart the daily count at 2
    // without lowering it.
    for (qint64 day : {100, 100, 100, 101, 101})
        PlayProgress::Apply(party, 0, {1200}, day, {}, values, days);
    EXPECT_EQ(values[Key::MostPartyPerDay], 3);
    EXPECT_EQ(days.NormalPartiesThatDay, 2);
}

TEST(PlayProgress, TheMarathonSwitchSavesMissedDaysWithHintsWithinTheLimit)
{
    const PartyOutcome party = Party({Player(1, 10, false)});
    // Each marathon value holds the switch, the hints available and the most missed days it may
    // save. A missed day costs one hint.
    const struct {
        const char* name;
        MarathonSwitch marathon;
        qint64 nextDay;
        qint32 spent;
        qint32 streak;
    } cases[] = {
        {"next day, nothing to save", {true, 5, 3}, 11, 0, 4},
        {"same day", {true, 5, 3}, 10, 0, 3},
        {"two missed days saved", {true, 5, 3}, 13, 2, 6},
        {"switch off", {false, 5, 3}, 13, 0, 1},
        {"too few hints", {true, 1, 3}, 13, 0, 1},
        {"beyond the limit", {true, 10, 3}, 15, 0, 1},
        {"a clock set back changes nothing", {true, 5, 3}, 8, 0, 3},
    };
    for (const auto& c : cases) {
        AchievementValues values;
        // Every case starts from day 10 with a streak of 3. Playing on day 13 misses days 11 and
        // 12: saving them spends 2 hints and gives 3 + 2 + 1 = 6. Day 15 misses four days, over
        // the limit of 3, so the streak restarts at 1 and no hint is spent. With too few hints
        // nothing is spent either, as there is no partial saving.
        PlayDays days{10, 3, 10, 1};
        EXPECT_EQ(PlayProgress::Apply(party, 0, {1200}, c.nextDay, c.marathon, values, days), c.spent) << c.name;
        EXPECT_EQ(days.Streak, c.streak) << c.name;
        EXPECT_EQ(values[Key::UsedHintCount], c.spent) << c.name;
    }
}

TEST(PlayProgress, DaysAreUtcDays)
{
    EXPECT_EQ(PlayProgress::DayOf(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)), 0);
    // One millisecond before the epoch belongs to day -1, so the division must round down;
    // rounding towards zero would give 0.
    EXPECT_EQ(PlayProgress::DayOf(QDateTime::fromMSecsSinceEpoch(-1, Qt::UTC)), -1);
    EXPECT_EQ(PlayProgress::DayOf(QDateTime::fromString(u"2026-12-26T23:59:59Z"_s, Qt::ISODate)),
              PlayProgress::DayOf(QDateTime::fromString(u"2026-12-26T00:00:00Z"_s, Qt::ISODate)));
}
