/*
 * Checks when a client should next ask for the party, and which sounds the difference between two
 * polled parties calls for. Parties are built by Online and Offline, mostly from UserSpec lists,
 * and Now is handed to the timing code, so the results do not hang on the real clock. The first
 * half feeds single parties to GetNextPollPartyTime; the second hands an old and a new party, or
 * user, to the check functions and looks at the recorded audio or the returned name.
 */
#include "GameRecords.h"
#include "game/PartyPolling.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace GameRecords;
using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using States = Party::States;

namespace {

const PollTimes defaults;

float NextPoll(const Party& party) { return PartyPolling::GetNextPollPartyTime(&party, defaults, Now); }

// Names run P0, P1 and so on, and the first pressedContinue of them have pressed the button. The
// leader tests further down rely on P0 as the player's own name.
std::vector<UserSpec> Players(int count, int pressedContinue = 0)
{
    std::vector<UserSpec> users;
    for (int i = 0; i < count; ++i)
        users.push_back({.Name = u"P%1"_s.arg(i), .PressedContinue = i < pressedContinue});
    return users;
}

} // namespace

TEST(GetNextPollPartyTime, WithoutPartyTheRecommendedInterval)
{
    EXPECT_FLOAT_EQ(PartyPolling::GetNextPollPartyTime(nullptr, PollTimes::FromMilliseconds(1500, 6000), Now), 1.5f);
}

// The count in alive runs from the front; the users behind it stay in the list with Alive off. A
// negative secondsToNextState means the change is overdue.
struct PollCase {
    const char* name;
    States state;
    int roundIndex;
    int users;
    int pressedContinue;
    int alive;
    double secondsToNextState;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to share the namespace of
// PollCase; without it a failure would dump the bytes of the struct.
void PrintTo(const PollCase& c, std::ostream* out) { *out << c.name; }

class PollTiming : public testing::TestWithParam<PollCase> {};

TEST_P(PollTiming, FollowsStateAndExpectedChange)
{
    const PollCase& c = GetParam();
    std::vector<UserSpec> users = Players(c.users, c.pressedContinue);
    for (int i = c.alive; i < c.users; ++i)
        users[static_cast<size_t>(i)].Alive = false;
    const Party party = Online(c.state, c.roundIndex, 5, users, c.secondsToNextState);
    EXPECT_NEAR(NextPoll(party), c.expected, 1e-4);
}

// With the default interval R = 1 s and maximum M = 5 s, a change due within R is polled 0.1 s
// after it: 0.6 gives 0.7. Otherwise a playing round with company is polled every 2R while more
// than R + 2M = 11 s remain, so 40 s gives 2 and 11 s gives 1. Test names must be unique and free
// of dots, hence 0_6s for 0.6 s.
INSTANTIATE_TEST_SUITE_P(
    Defaults, PollTiming,
    testing::Values(
        PollCase{"ChangeDueIn0_6sIsPolled0_1sAfterIt", States::RoundPlaying, 2, 3, 0, 3, 0.6, 0.7f},
        PollCase{"ChangeDueNowIsPolled0_1sLater", States::RoundPlaying, 2, 3, 0, 3, 0.0, 0.1f},
        PollCase{"ChangeJustOverOneIntervalAwayIsNotTimed", States::RoundPlaying, 2, 3, 0, 3, 1.01, 1.0f},
        PollCase{"LongRoundLeftPolledEveryTwoIntervals", States::RoundPlaying, 2, 3, 0, 3, 40.0, 2.0f},
        PollCase{"ElevenSecondsLeftPolledEveryInterval", States::RoundPlaying, 2, 3, 0, 3, 11.0, 1.0f},
        PollCase{"ThreeSecondsOverdueFallsToTheStateRules", States::RoundPlaying, 2, 3, 0, 3, -3.0, 1.0f},
        PollCase{"EndedPartyPolledEveryMaxInterval", States::PartyEnded, 5, 3, 0, 3, 100.0, 5.0f},
        PollCase{"EverybodyElseLeftAfterRound1", States::RoundPlaying, 1, 3, 0, 1, 40.0, 5.0f},
        PollCase{"AloneInTheWarmUpIsNotTheMaxInterval", States::RoundPlaying, 0, 1, 0, 1, 40.0, 2.0f},
        PollCase{"RoundEndedTwoOfSixPressedContinue", States::RoundEnded, 2, 6, 2, 6, 8.0, 2.0f},
        PollCase{"RoundEndedFourOfSixPressedContinue", States::RoundEnded, 2, 6, 4, 6, 8.0, 1.0f},
        PollCase{"WarmUpEndedAloneFarFromTheNextRound", States::RoundEnded, 0, 1, 0, 1, 20.0, 2.0f},
        PollCase{"WarmUpEndedAloneCloseToTheNextRound", States::RoundEnded, 0, 1, 0, 1, 5.0, 1.0f}),
    [](const testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

TEST(GetNextPollPartyTime, ServerIntervalsScaleTheRules)
{
    const PollTimes server = PollTimes::FromMilliseconds(500, 3000);
    const auto next = [&](States state, int roundIndex, double secondsToNextState) {
        const Party party = Online(state, roundIndex, 3, Players(2), secondsToNextState);
        return PartyPolling::GetNextPollPartyTime(&party, server, Now);
    };
    // The change in 0.3 s is within R = 0.5 s, so the poll comes 0.1 s after it.
    EXPECT_NEAR(next(States::RoundPlaying, 1, 0.3), 0.4f, 1e-4);
    EXPECT_NEAR(next(States::RoundPlaying, 1, 7.0), 1.0f, 1e-4) << "7 s is beyond R + 2M = 6.5 s";
    EXPECT_NEAR(next(States::PartyEnded, 3, 7.0), 3.0f, 1e-4);
}

TEST(GetNextPollPartyTime, OfflinePracticeIsTimedToItsRoundEnd)
{
    Party party = Offline(States::RoundPlaying, 0);
    // The round end in 0.4 s gets the same 0.1 s on top as a change in an online party.
    party.SetTimeToEnterNextStateUTC(Now.addMSecs(400));
    EXPECT_NEAR(NextPoll(party), 0.5f, 1e-4);
}

namespace {

Party WithLeader(const QString& leader, int users = 3)
{
    std::vector<UserSpec> players = Players(users);
    // A score of 30 against 10 makes one clear leader; a name that is no player's would leave them
    // level at 10, a tie.
    for (UserSpec& wanted : players)
        wanted.RoundScore = wanted.Name == leader ? 30 : 10;
    return Online(States::RoundPlaying, 1, 3, players);
}

std::vector<GameAudio> Leader(const Party* oldParty, const Party* newParty, const QString& me = u"P0"_s)
{
    RecordedAudio audio;
    PartyPolling::CheckNewLeaderAndPlayAudio(oldParty, newParty, me, audio);
    return audio.Played;
}

} // namespace

TEST(CheckNewLeaderAndPlayAudio, TellsThePlayerWhoTookOrLostTheLead)
{
    const Party meLeading = WithLeader(u"P0"_s);
    const Party otherLeading = WithLeader(u"P1"_s);
    const Party thirdLeading = WithLeader(u"P2"_s);
    EXPECT_EQ(Leader(&otherLeading, &meLeading), std::vector{GameAudio::LeadTakeAudio});
    EXPECT_EQ(Leader(&meLeading, &otherLeading), std::vector{GameAudio::LeadLostAudio});
    EXPECT_TRUE(Leader(&otherLeading, &thirdLeading).empty()) << "a change between others is not the player's";
    EXPECT_TRUE(Leader(&meLeading, &meLeading).empty());
}

TEST(CheckNewLeaderAndPlayAudio, NeedsOneLeaderOnEachSide)
{
    const Party meLeading = WithLeader(u"P0"_s);
    const Party tie = Online(States::RoundPlaying, 1, 3, {{.Name = u"P0"_s, .RoundScore = 20}, {.Name = u"P1"_s, .RoundScore = 20}});
    const Party nobodyScored = Online(States::RoundPlaying, 1, 3, Players(3));
    // A tie on either side silences the check, even though P0 leads alone on the other side.
    EXPECT_TRUE(Leader(&tie, &meLeading).empty());
    EXPECT_TRUE(Leader(&meLeading, &tie).empty());
    EXPECT_TRUE(Leader(&nobodyScored, &meLeading).empty());
    EXPECT_TRUE(Leader(nullptr, &meLeading).empty());
    EXPECT_TRUE(Leader(&meLeading, nullptr).empty());
}

TEST(CheckNewJoinerAndPlayAudio, MoreOrFewerUsers)
{
    const Party two = Online(States::RoundPlaying, 0, 3, Players(2));
    const Party three = Online(States::RoundPlaying, 0, 3, Players(3));
    const auto played = [](const Party* a, const Party* b) {
        RecordedAudio audio;
        PartyPolling::CheckNewJoinerAndPlayAudio(a, b, audio);
        return audio.Played;
    };
    EXPECT_EQ(played(&two, &three), std::vector{GameAudio::PartyJoinAudio});
    EXPECT_EQ(played(&three, &two), std::vector{GameAudio::PartyLeaveAudio});
    EXPECT_TRUE(played(&two, &two).empty());
    // Without an old party there is nothing to compare, so three users at once are not taken for
    // joiners.
    EXPECT_TRUE(played(nullptr, &three).empty());
}

TEST(CheckNewJoinerAndPlayAudio, SomebodyTimingOutIsNoLeaver)
{
    std::vector<UserSpec> users = Players(3);
    const Party before = Online(States::RoundPlaying, 1, 3, users);
    // The user stays in the list with Alive off, so both parties have three users; the check goes
    // by that count and not by who is alive.
    users[2].Alive = false;
    const Party after = Online(States::RoundPlaying, 1, 3, users);
    RecordedAudio audio;
    PartyPolling::CheckNewJoinerAndPlayAudio(&before, &after, audio);
    EXPECT_TRUE(audio.Played.empty());
}

TEST(CheckSomebodyFoundTheLongestWordAndPlayAudio, OnlyWhenItFirstHappens)
{
    std::vector<UserSpec> users = Players(2);
    const Party nobody = Online(States::RoundPlaying, 1, 3, users);
    users[1].FoundLongestWord = true;
    const Party somebody = Online(States::RoundPlaying, 1, 3, users);
    const auto played = [](const Party* a, const Party* b) {
        RecordedAudio audio;
        PartyPolling::CheckSomebodyFoundTheLongestWordAndPlayAudio(a, b, audio);
        return audio.Played;
    };
    EXPECT_EQ(played(&nobody, &somebody), std::vector{GameAudio::WordSomebodyFoundTheLongestWordAudio});
    EXPECT_TRUE(played(&somebody, &somebody).empty());
    // Only the step from nobody to somebody counts; the flag going back is silent.
    EXPECT_TRUE(played(&somebody, &nobody).empty());
    EXPECT_TRUE(played(nullptr, &somebody).empty());
}

TEST(CheckSomebodyWantsToPlayWithMe, ANewNameOnly)
{
    User oldMe;
    User newMe;
    EXPECT_EQ(PartyPolling::CheckSomebodyWantsToPlayWithMe(&oldMe, &newMe), std::nullopt);
    newMe.SetUserNameWantsToPlayWithYou(u"Zoe"_s);
    EXPECT_EQ(PartyPolling::CheckSomebodyWantsToPlayWithMe(&oldMe, &newMe), std::optional(u"Zoe"_s));
    // A name is there, yet without the old user it cannot be told to be new, so nothing is
    // returned.
    EXPECT_EQ(PartyPolling::CheckSomebodyWantsToPlayWithMe(nullptr, &newMe), std::nullopt);
    EXPECT_EQ(PartyPolling::CheckSomebodyWantsToPlayWithMe(&oldMe, nullptr), std::nullopt);
    // The same name in both users means it has been reported already; a different name, Max below,
    // counts as new again.
    oldMe.SetUserNameWantsToPlayWithYou(u"Zoe"_s);
    EXPECT_EQ(PartyPolling::CheckSomebodyWantsToPlayWithMe(&oldMe, &newMe), std::nullopt) << "already shown";
    newMe.SetUserNameWantsToPlayWithYou(u"Max"_s);
    EXPECT_EQ(PartyPolling::CheckSomebodyWantsToPlayWithMe(&oldMe, &newMe), std::optional(u"Max"_s));
}
