/*
 * Plays whole parties through a PartyRoom without waiting: calls that depend on time carry it as
 * seconds after T0, so a minute of play passes in a few lines. RoomFixture builds the room with
 * what it needs, and each test feeds it joins, polls, words and presses. Results are read from the
 * room's model and from the outcomes kept in RecordingEvents. Within a test the times never run
 * backwards, because each step builds on the state and the deadlines left by the steps before it.
 */
#include "server/party/PartyRoom.h"

#include "PartyTestSupport.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server;
using namespace Quibblix::Server::Test;
using namespace Qt::StringLiterals;
using States = Quibblix::Common::Party::States;

namespace {

constexpr UserId ANNA_ID = 11;
constexpr UserId BOB_ID = 12;

// A room without a word provider plays every round on the fallback letters KELVORGAMES, so that the
// words of a test are known in advance.
struct RoomFixture {
    // The defaults give an open party: a warm-up as round 0, then two counted rounds of 60
    // seconds. Passing open as false makes a friend party.
    explicit RoomFixture(PartyRules rules, int maxRoundIndex = 2, bool open = true, int roundTimeSec = 60)
        : rules(rules), room(Quibblix::Common::Languages::English, open, maxRoundIndex, roundTimeSec, rules, nullptr,
                             *dictionary, events, rnd, T0)
    {
    }

    // Both people poll now.
    void Poll(double seconds)
    {
        // Silence is judged in Advance, so both touches come first; the other way round, a long
        // gap between two polls could drop a player.
        room.Touch(ANNA_ID, At(seconds));
        room.Touch(BOB_ID, At(seconds));
        room.Advance(At(seconds));
    }
    // The name must be in the list, because GetUser gives null for an unknown one. A player
    // dropped in the warm-up is gone from it, while one who leaves in a later round stays.
    const Quibblix::Common::Party::User& User(const QString& name) const { return *room.Model().GetUser(name); }

    // Members are built in the order declared and the room's constructor uses the ones above it,
    // so the room must stay last. It is then also destroyed first, while the events it reports to
    // still exist.
    std::unique_ptr<Quibblix::Common::AnagramDictionary> dictionary = LoadFixtureDictionary();
    RecordingEvents events;
    std::mt19937 rnd{7};
    PartyRules rules;
    PartyRoom room;
};

PartyRules WithBots(int count)
{
    PartyRules rules;
    rules.Bots.Count = count;
    // The first person joins at T0 in these tests, so a poll at 4 finds no bots and a poll at 5
    // finds them.
    rules.Bots.JoinAfterSec = 5;
    return rules;
}

// The bots play from the random generator, so the checks on winners and stars are written to hold
// whoever wins.
TEST(PartyRoom, AWholePartyWithTwoPeopleAndBots)
{
    RoomFixture f(WithBots(2));
    Quibblix::Common::PartyInfo info = f.room.Info();
    ASSERT_TRUE(f.room.Join(Player(ANNA_ID, u"Anna"_s, u"3"_s), At(0)));
    ASSERT_TRUE(f.room.Join(Player(BOB_ID, u"Bob"_s, u"T"_s), At(3)));
    EXPECT_FALSE(f.room.Join(Player(13, u"Anna"_s), At(3))) << "a name plays once in a party";

    f.Poll(4);
    EXPECT_EQ(f.room.BotCount(), 0) << "bots wait a while for people";
    f.Poll(5);
    ASSERT_EQ(f.room.BotCount(), 2);
    ASSERT_EQ(f.room.Model().UserList.size(), 4u);
    EXPECT_TRUE(f.room.Model().UserList[2]->IsBot);
    EXPECT_NE(f.room.Model().UserList[2]->UserName, f.room.Model().UserList[3]->UserName);

    // The warm-up: half a minute, then a pause that ends when everybody alive pressed Continue.
    EXPECT_EQ(f.room.Model().RoundIndex(), 0);
    EXPECT_EQ(f.room.Model().TimeToEnterNextStateUTC(), At(30));
    EXPECT_EQ(f.room.AddFoundWord(ANNA_ID, u"GAME"_s, At(10)).Check.Verdict, WordVerdict::Accepted);
    f.Poll(25);
    // The warm-up is due to end at 30, but late words get one more second, so this poll is the
    // first to find it closed.
    f.Poll(31.5);
    EXPECT_EQ(f.room.Model().State(), States::RoundEnded);
    EXPECT_EQ(f.room.Model().RoundIndex(), 0);
    EXPECT_EQ(f.room.AddFoundWord(ANNA_ID, u"LOVE"_s, At(32)).Check.Verdict, WordVerdict::RoundNotPlaying);
    f.room.PressedContinue(ANNA_ID, At(33));
    // The bots have pressed by 36, so Bob's press is the last one missing and starts round 1
    // itself, without an Advance. The round therefore ends at 37 + 60 = 97.
    f.room.PressedContinue(BOB_ID, At(37));
    EXPECT_EQ(f.room.Model().RoundIndex(), 1) << "the bots press within six seconds of the round's end";
    EXPECT_EQ(f.room.Model().State(), States::RoundPlaying);
    EXPECT_EQ(f.User(u"Anna"_s).PartyScore(), 0) << "the warm-up does not count";

    // Round 1: the people's words and the bots' words.
    const QDateTime round1End = f.room.Model().TimeToEnterNextStateUTC();
    EXPECT_EQ(round1End, At(97));
    // The closing 3 is Anna's extra item and triples one word a round: GLOVE gives 5 * 5 * 3 = 75.
    // Bob's item is the letter T, which KELVORGAMES lacks; he writes it small, and MOTE gives 4 *
    // 4 = 16.
    EXPECT_EQ(f.room.AddFoundWord(ANNA_ID, u"GLOVE3"_s, At(40)).Check.Score, 75);
    EXPECT_EQ(f.room.AddFoundWord(ANNA_ID, u"LOVE3"_s, At(41)).Check.Verdict, WordVerdict::MultiplierUsed);
    EXPECT_EQ(f.room.AddFoundWord(BOB_ID, u"MOtE"_s, At(42)).Check.Score, 16);
    f.Poll(60);
    f.Poll(80);
    EXPECT_EQ(f.room.AddFoundWord(BOB_ID, u"GRAVEL"_s, At(97.5)).Check.Verdict, WordVerdict::Accepted)
        << "a word sent just before the end may arrive late";
    f.Poll(99);
    ASSERT_EQ(f.room.Model().State(), States::RoundEnded);
    for (const auto& user : f.room.Model().UserList) {
        if (!user->IsBot)
            continue;
        EXPECT_GT(user->RoundScore(), 0) << "bots play";
        EXPECT_LT(user->FoundWords.size(), 20) << "at a human pace";
    }
    int roundsWon = 0;
    // A tie can give several winners, so the count has only a lower bound.
    for (const auto* winner : f.room.Model().GetRoundWinners()) {
        EXPECT_EQ(winner->RoundsWon(), 1);
        ++roundsWon;
    }
    EXPECT_GE(roundsWon, 1);

    // Round 2, the last: Bob leaves early, and the party ends at the round's end.
    f.room.PressedContinue(ANNA_ID, At(104));
    // The bots have pressed by 97 + 6 = 103, so this press opens round 2 at 104 and its end falls
    // at 164.
    f.room.PressedContinue(BOB_ID, At(104));
    f.Poll(119);
    ASSERT_EQ(f.room.Model().RoundIndex(), 2);
    EXPECT_EQ(f.room.AddFoundWord(ANNA_ID, u"LOVE3"_s, At(120)).Check.Verdict, WordVerdict::Accepted)
        << "the multiplier is new each round";
    f.room.Leave(BOB_ID, At(125));
    ASSERT_EQ(f.events.leftEarly.size(), 1u);
    // This refers into the vector of events, where another early leaver could move the elements,
    // so it is read only before the second Leave.
    const PlayerOutcome& bob = f.events.leftEarly[0].Player;
    EXPECT_EQ(bob.Id, BOB_ID);
    EXPECT_EQ(bob.DeltaStars, -1);
    EXPECT_TRUE(bob.LeftPartyEarly);
    EXPECT_TRUE(bob.ExtraItemUsedUp);
    EXPECT_FALSE(bob.PartyWon);
    // Each counted round begun has its list, even round 2, where Bob found nothing. Words are kept
    // in bare form, MOtE as MOTE.
    ASSERT_EQ(bob.WordsPerRound.size(), 2u);
    EXPECT_EQ(bob.WordsPerRound[0], (QStringList{u"MOTE"_s, u"GRAVEL"_s}));
    EXPECT_TRUE(f.User(u"Bob"_s).LeftPartyEarly()) << "the others still see who left";
    EXPECT_EQ(f.room.AddFoundWord(BOB_ID, u"ROLE"_s, At(126)).Check.Verdict, WordVerdict::NotAlive);
    f.room.Leave(BOB_ID, At(127));
    EXPECT_EQ(f.events.leftEarly.size(), 1u) << "leaving twice costs once";

    f.room.Touch(ANNA_ID, At(145));
    f.room.Touch(ANNA_ID, At(160));
    // The round was due to end at 164, but the extra second for late words runs until 165.
    f.room.Advance(At(164.5));
    EXPECT_EQ(f.room.Model().State(), States::RoundPlaying);
    f.room.Advance(At(165));
    ASSERT_EQ(f.room.Model().State(), States::PartyEnded) << "the last round goes straight to the end";
    ASSERT_EQ(f.events.ended.size(), 1u);
    const PartyOutcome& end = f.events.ended[0];
    EXPECT_FALSE(end.FriendParty);
    EXPECT_EQ(end.RoundCount, 2);
    ASSERT_EQ(end.Players.size(), 1u) << "bots and the early leaver are not in it";
    const PlayerOutcome& anna = end.Players[0];
    EXPECT_EQ(anna.Id, ANNA_ID);
    const bool annaWon = anna.PartyWon;
    // A win counts all four seats, with the bots and the early leaver: 3 * 4 - 3 = 9 stars.
    EXPECT_EQ(anna.DeltaStars, annaWon ? 3 * 4 - 3 : 1);
    EXPECT_EQ(anna.PartyScore, f.User(u"Anna"_s).PartyScore());
    EXPECT_EQ(anna.WordsPerRound, (std::vector<QStringList>{{u"GLOVE"_s}, {u"LOVE"_s}}));
    EXPECT_TRUE(anna.ExtraItemUsedUp);
    EXPECT_EQ(f.room.AddFoundWord(ANNA_ID, u"ROLE"_s, At(171)).Check.Verdict, WordVerdict::RoundNotPlaying);
    EXPECT_EQ(f.room.Model().UserList[0]->FoundWords, QStringList{u"LOVE3"_s}) << "the last words stay to be read";

    f.room.Advance(At(400));
    f.room.Leave(ANNA_ID, At(401));
    EXPECT_EQ(f.events.ended.size(), 1u) << "the end is delivered once";
    EXPECT_TRUE(f.room.CanBeRemoved(At(401)));
    // These are GAME from the warm-up, GLOVE3, MOtE, GRAVEL and LOVE3; the refused words are not
    // reported.
    EXPECT_EQ(f.events.accepted.size(), 5u) << "only people's words are reported";
}

TEST(PartyRoom, TheWarmUpRepeatsUntilTwoPlayAndContinueShortensThePause)
{
    RoomFixture f(WithBots(0));
    ASSERT_TRUE(f.room.Join(Player(ANNA_ID, u"Anna"_s), At(0)));
    // Poll also touches Bob, who has not joined yet; that does not make him a member.
    f.Poll(15);
    f.Poll(31);
    ASSERT_EQ(f.room.Model().State(), States::RoundEnded);
    f.room.PressedContinue(ANNA_ID, At(32));
    EXPECT_EQ(f.room.Model().RoundIndex(), 0) << "alone, the warm-up starts again at once";
    EXPECT_EQ(f.room.Model().State(), States::RoundPlaying);
    EXPECT_EQ(f.room.Model().TimeToEnterNextStateUTC(), At(62));

    ASSERT_TRUE(f.room.Join(Player(BOB_ID, u"Bob"_s), At(40)));
    f.Poll(55);
    f.Poll(63);
    ASSERT_EQ(f.room.Model().State(), States::RoundEnded);
    // The pause of 20 seconds counts from the planned end at 62, not from the poll at 63 that
    // noticed it.
    EXPECT_EQ(f.room.Model().TimeToEnterNextStateUTC(), At(82));
    f.room.PressedContinue(ANNA_ID, At(64));
    EXPECT_EQ(f.room.Model().TimeToEnterNextStateUTC(), At(80)) << "a press takes two seconds off";
    // Twenty presses would take off 40 seconds, but the limit is 62 + 3 = 65. Bob has not pressed,
    // so the pause goes on.
    for (int press = 0; press < 20; ++press)
        f.room.PressedContinue(ANNA_ID, At(64));
    EXPECT_EQ(f.room.Model().TimeToEnterNextStateUTC(), At(65)) << "but the pause lasts three seconds at least";
    EXPECT_EQ(f.room.Model().RoundIndex(), 0);
    // This is still before 65, so it is the press and not the deadline that starts the round, at
    // 64.5.
    f.room.PressedContinue(BOB_ID, At(64.5));
    EXPECT_EQ(f.room.Model().RoundIndex(), 1) << "everybody pressed";
    EXPECT_EQ(f.room.Model().TimeToEnterNextStateUTC(), At(124.5)) << "real rounds are not shortened";
}

TEST(PartyRoom, SilentPlayersStopBeingAlive)
{
    RoomFixture f(WithBots(0));
    ASSERT_TRUE(f.room.Join(Player(ANNA_ID, u"Anna"_s), At(0)));
    ASSERT_TRUE(f.room.Join(Player(BOB_ID, u"Bob"_s), At(0)));
    f.room.Touch(ANNA_ID, At(10));
    // Anna was heard 11 seconds ago and Bob 21 seconds ago, which is too long.
    f.room.Advance(At(21));
    EXPECT_FALSE(f.room.HasMember(BOB_ID)) << "gone during the warm-up: the seat is free again";
    EXPECT_EQ(f.room.Model().GetUser(u"Bob"_s), nullptr);

    ASSERT_TRUE(f.room.Join(Player(BOB_ID, u"Bob"_s), At(22)));
    f.Poll(29);
    f.Poll(31);
    f.room.PressedContinue(ANNA_ID, At(32));
    f.room.PressedContinue(BOB_ID, At(32));
    ASSERT_EQ(f.room.Model().RoundIndex(), 1);
    f.room.Touch(ANNA_ID, At(40));
    f.room.Touch(ANNA_ID, At(50));
    // Bob's last call came at 32: 19 seconds of silence are accepted here, 21 at the next Advance
    // are not.
    f.room.Advance(At(51));
    EXPECT_TRUE(f.User(u"Bob"_s).Alive());
    f.room.Touch(ANNA_ID, At(52));
    f.room.Advance(At(53));
    EXPECT_EQ(f.room.Model().State(), States::PartyEnded) << "nobody is left to play against";
    ASSERT_EQ(f.events.ended.size(), 1u);
    EXPECT_EQ(f.events.ended[0].Players.size(), 2u) << "the silent player keeps a result";
    // Falling silent is not reported as leaving early; the result comes with the party's end.
    EXPECT_TRUE(f.events.leftEarly.empty());
}

TEST(PartyRoom, EveryChangeAPlayerSeesRaisesTheCounter)
{
    RoomFixture f(WithBots(1));
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    // The steps share one room and depend on this order: the bot needs five seconds, Continue
    // needs an ended round, and Bob must leave before round 1.
    const Step steps[] = {
        {"a player joins", [&] { f.room.Join(Player(ANNA_ID, u"Anna"_s), At(0)); }},
        {"another one joins", [&] { f.room.Join(Player(BOB_ID, u"Bob"_s), At(1)); }},
        {"a bot joins", [&] { f.Poll(6); }},
        {"a word", [&] { f.room.AddFoundWord(ANNA_ID, u"GAME"_s, At(7)); }},
        {"the wish to play", [&] { f.room.SetWantsToPlayWithYou(BOB_ID, u"Cleo"_s); }},
        {"a symbol", [&] { f.room.SetSymbol(ANNA_ID, Quibblix::Common::UserSymbolInfo(u"\u00C5ZZZ"_s)); }},
        {"the round ends", [&] { f.Poll(31); }},
        {"Continue", [&] { f.room.PressedContinue(ANNA_ID, At(32)); }},
        {"a player leaves the warm-up", [&] { f.room.Leave(BOB_ID, At(33)); }},
    };
    for (const Step& step : steps) {
        const int before = f.room.Model().ChangeCounter();
        step.apply();
        // A step may raise the counter more than once, so only growth is checked.
        EXPECT_GT(f.room.Model().ChangeCounter(), before) << step.change;
    }
    const int before = f.room.Model().ChangeCounter();
    f.room.Touch(ANNA_ID, At(34));
    f.room.AddFoundWord(ANNA_ID, u"GAME3"_s, At(34));
    EXPECT_EQ(f.room.Model().ChangeCounter(), before) << "a poll and a refused word change nothing";
}

TEST(PartyRoom, AFriendPartyHasNoBotsUnlessAskedAndItsOwnRounds)
{
    RoomFixture plain(WithBots(2), 3, false, 30);
    ASSERT_TRUE(plain.room.Join(Player(ANNA_ID, u"Anna"_s), At(0)));
    plain.Poll(10);
    EXPECT_EQ(plain.room.BotCount(), 0);
    EXPECT_EQ(plain.room.Model().TimeToEnterNextStateUTC(), At(15)) << "a short round keeps half of it to warm up";
    // At 10 the warm-up has 5 seconds left, then come three pauses of 20 and three rounds of 30:
    // 155 seconds.
    EXPECT_EQ(plain.room.ExpectedSecondsLeft(At(10)), 5 + 3 * (20 + 30));

    PartyRules asked = WithBots(2);
    asked.Bots.InFriendParties = true;
    RoomFixture withBots(asked, 3, false, 30);
    ASSERT_TRUE(withBots.room.Join(Player(ANNA_ID, u"Anna"_s), At(0)));
    withBots.Poll(10);
    EXPECT_EQ(withBots.room.BotCount(), 2);
}

} // namespace
