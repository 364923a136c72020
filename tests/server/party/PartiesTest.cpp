/*
 * Drives the lobby through joining, playing, rematches, leaving and listing, on a made-up clock
 * passed into each call. A party begins in a warm-up, round 0, and reaches round 1 when the
 * warm-up is over and its people press Continue. Time moves on through the players' calls or
 * through Advance, so the order and the times of the calls decide the state. The helpers bring
 * parties to a known point, and a recorder keeps the events that the lobby reports. Answers carry
 * an error code and, where there is something to show, the party.
 */
#include "server/party/Parties.h"

#include "PartyTestSupport.h"
#include "server/party/WordSources.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server;
using namespace Quibblix::Server::Test;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;
using Quibblix::Common::Responses::ErrorCodes;
using States = Quibblix::Common::Party::States;

namespace {

constexpr UserId ANNA = 1;
constexpr UserId BOB = 2;
constexpr UserId CLEO = 3;

// Without bots the player counts cover only the people a test adds. The length of exactly seven
// fits the fixture's long words, and the low list limit lets a few parties overflow it.
PartyRules LobbyRules()
{
    PartyRules rules;
    rules.Bots.Count = 0;
    rules.WordMinLength = 7;
    rules.WordMaxLength = 7;
    rules.WordMinSubWordCount = 1;
    rules.MaxPartyInfoListCount = 3;
    rules.RoundTimeSec = 60;
    return rules;
}

// Members are built in the order of declaration, so the word sources and the event recorder exist
// before the lobby that is given them, and they outlive it.
struct Lobby {
    explicit Lobby(PartyRules rules = LobbyRules())
        : words(FixtureDictionaryFolder(), rules), parties(rules, words, events, 5)
    {
    }

    WordSources words;
    RecordingEvents events;
    Parties parties;
};

// Plays a two-player party into round 1; people poll every few seconds.
void StartRoundOne(Parties& parties)
{
    // The counter -1 stands for a client that has seen nothing, so the answers bring the party.
    // The polls stop at 30 s, when the warm-up is about to end.
    for (double t = 5; t <= 30; t += 5) {
        parties.PollParty(ANNA, -1, At(t));
        parties.PollParty(BOB, -1, At(t));
    }
    // By 31 s the warm-up is over, and the presses at 32 s start the next round. With 60 seconds a
    // round, round 1 lasts until 92 s, which later tests count on.
    parties.PollParty(ANNA, -1, At(31));
    parties.PressedContinue(ANNA, At(32));
    parties.PressedContinue(BOB, At(32));
}

TEST(Parties, JoinAnyFillsAnOpenWarmUpOfTheLanguageAndElseOpensOne)
{
    Lobby l;
    const auto anna = l.parties.JoinPartyAny(Player(ANNA, u"Anna"_s), Languages::English, At(0));
    ASSERT_EQ(anna.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(anna.Party);
    EXPECT_EQ(anna.ServerTimeUTC, At(0));
    EXPECT_EQ(anna.Party->Language(), Languages::English);
    EXPECT_TRUE(QStringList({u"GARDENS"_s, u"MONSTER"_s, u"PLANETS"_s}).contains(anna.Party->Letters()))
        << "the letters are a long word of the dictionary";

    const auto bob = l.parties.JoinPartyAny(Player(BOB, u"Bob"_s), Languages::English, At(1));
    ASSERT_TRUE(bob.Party);
    EXPECT_EQ(bob.Party->UserList.size(), 2u) << "Bob joins Anna's party";
    EXPECT_EQ(l.parties.PartyCount(Languages::English), 1);

    // A second request from somebody already in the party must not add a second entry or open
    // another party.
    const auto again = l.parties.JoinPartyAny(Player(BOB, u"Bob"_s), Languages::English, At(2));
    EXPECT_EQ(again.Party->UserList.size(), 2u) << "asking again gives the same party back";

    const auto german = l.parties.JoinPartyAny(Player(CLEO, u"Cleo"_s), Languages::Deutsch, At(2));
    EXPECT_EQ(german.ErrorCode, ErrorCodes::InvalidOperation) << "no German dictionary in the fixture";
    // The cast passes a number that the lobby has to turn down, as it could arrive from a client.
    const auto bad = l.parties.JoinPartyAny(Player(CLEO, u"Cleo"_s), static_cast<Languages>(9), At(2));
    EXPECT_EQ(bad.ErrorCode, ErrorCodes::InvalidOperation);

    StartRoundOne(l.parties);
    // Cleo's two refused requests must have left nothing behind, so she can still get a party of
    // her own here.
    const auto cleo = l.parties.JoinPartyAny(Player(CLEO, u"Cleo"_s), Languages::English, At(33));
    ASSERT_TRUE(cleo.Party);
    EXPECT_EQ(cleo.Party->UserList.size(), 1u) << "a running party takes nobody: a new one opens";
    EXPECT_EQ(l.parties.PartyCount(Languages::English), 2);
}

TEST(Parties, RejoiningGivesTheRunningPartyBackEvenDuringMaintenance)
{
    Lobby l;
    l.parties.JoinPartyAny(Player(ANNA, u"Anna"_s), Languages::English, At(0));
    l.parties.JoinPartyAny(Player(BOB, u"Bob"_s), Languages::English, At(0));
    StartRoundOne(l.parties);
    l.parties.SetMaintenance(true);
    // Anna asks for a new party but is still in a running one, so she gets that back. Round 1 and
    // two players prove it, as a new party would be in its warm-up with her alone.
    const auto back = l.parties.CreateParty(Player(ANNA, u"Anna"_s), At(40));
    ASSERT_EQ(back.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(back.Party->RoundIndex(), 1);
    EXPECT_EQ(back.Party->UserList.size(), 2u);

    // Cleo is in no party, so these would be new entries, which maintenance forbids. The four
    // calls are made before the first check runs. A braced list needs one common type, so only
    // calls with the same answer type fit in here.
    for (const auto& refused :
         {l.parties.JoinPartyAny(Player(CLEO, u"Cleo"_s), Languages::English, At(41)),
          l.parties.CreateParty(Player(CLEO, u"Cleo"_s), At(41)),
          l.parties.CreatePartyFriend(Player(CLEO, u"Cleo"_s), Languages::English, 3, 60, At(41)),
          l.parties.JoinPartyID(Player(CLEO, u"Cleo"_s), back.Party->ID, At(41))})
        EXPECT_EQ(refused.ErrorCode, ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled);
    EXPECT_EQ(l.parties.JoinPartyFriend(Player(CLEO, u"Cleo"_s), ANNA, At(41)).ErrorCode,
              ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled);
    l.parties.SetMaintenance(false);
    // Lifting the maintenance must be enough, with no trace left of the refusals.
    EXPECT_EQ(l.parties.CreateParty(Player(CLEO, u"Cleo"_s), At(42)).ErrorCode, ErrorCodes::OK);
}

TEST(Parties, JoinByNumberOnlyInAnOpenWarmUp)
{
    Lobby l;
    const auto open = l.parties.CreateParty(Player(ANNA, u"Anna"_s), At(0));
    const auto friends = l.parties.CreatePartyFriend(Player(BOB, u"Bob"_s), Languages::English, 2, 60, At(0));
    ASSERT_TRUE(open.Party && friends.Party);
    // The answers are not asked for the number here. The list leaves friend parties out, so its
    // first row is Anna's party.
    const int openId = l.parties.GetPartyInfoList(0, At(0)).PartyInfoList->front().ID;
    EXPECT_EQ(l.parties.JoinPartyID(Player(CLEO, u"Cleo"_s), openId, At(1)).ErrorCode, ErrorCodes::OK);
    // Relies on numbers being given in sequence, so that Bob's party, made right after Anna's, has
    // the next one. The code is the same as for a number without a party, so it does not tell that
    // a friend party exists.
    EXPECT_EQ(l.parties.JoinPartyID(Player(4, u"Dora"_s), openId + 1, At(1)).ErrorCode, ErrorCodes::CantJoinParty)
        << "a friend party is not joined by number";
    EXPECT_EQ(l.parties.JoinPartyID(Player(4, u"Dora"_s), 99999, At(1)).ErrorCode, ErrorCodes::CantJoinParty);
    EXPECT_EQ(l.parties.JoinPartyID(Player(4, u"Dora"_s), -1, At(1)).ErrorCode, ErrorCodes::CantJoinParty);
}

TEST(Parties, FriendPartiesCheckTheirBounds)
{
    Lobby l;
    struct Case {
        Languages language;
        qint32 rounds;
        qint32 seconds;
        ErrorCodes code;
    };
    // Accepted are 1 to 10 rounds of 30 to 300 seconds, both ends included. The cases sit on the
    // ends and one step outside them, changing one value at a time, with a negative pair and a
    // refused language added.
    const Case cases[] = {
        {Languages::English, 1, 30, ErrorCodes::OK},
        {Languages::English, 10, 300, ErrorCodes::OK},
        {Languages::English, 0, 60, ErrorCodes::InvalidOperation},
        {Languages::English, 11, 60, ErrorCodes::InvalidOperation},
        {Languages::English, 3, 29, ErrorCodes::InvalidOperation},
        {Languages::English, 3, 301, ErrorCodes::InvalidOperation},
        {Languages::English, -5, -5, ErrorCodes::InvalidOperation},
        {static_cast<Languages>(4), 3, 60, ErrorCodes::InvalidOperation},
    };
    UserId next = 10;
    for (const Case& c : cases) {
        // Each case needs a new player, because somebody who is already in a running party gets
        // that one back and the values would not be tested.
        const auto answer =
            l.parties.CreatePartyFriend(Player(next, u"Player%1"_s.arg(next)), c.language, c.rounds, c.seconds, At(0));
        ++next;
        EXPECT_EQ(answer.ErrorCode, c.code) << c.rounds << " rounds of " << c.seconds << " s";
        if (c.code == ErrorCodes::OK) {
            // The warm-up is round 0 and is not counted, so the highest index equals the number of
            // rounds asked for.
            EXPECT_EQ(answer.Party->MaxRoundIndex(), c.rounds);
        } else {
            EXPECT_FALSE(answer.Party);
        }
    }
}

TEST(Parties, JoiningAFriend)
{
    Lobby l;
    // Anna is in no party yet, so there is nothing to join through her. That has a code of its
    // own, apart from a party that is closed to newcomers.
    EXPECT_EQ(l.parties.JoinPartyFriend(Player(BOB, u"Bob"_s), ANNA, At(0)).ErrorCode, ErrorCodes::UserNotInParty);
    l.parties.CreatePartyFriend(Player(ANNA, u"Anna"_s), Languages::English, 2, 60, At(0));
    const auto joined = l.parties.JoinPartyFriend(Player(BOB, u"Bob"_s), ANNA, At(1));
    ASSERT_EQ(joined.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(joined.Party->UserList.size(), 2u);
    EXPECT_EQ(joined.ServerTimeUTC, At(1));

    StartRoundOne(l.parties);
    // Cleo is too late for the warm-up, so she is told how long to wait. At 40 s, 52 seconds of
    // round 1 are left, and with the pause and round 2 that makes 132.
    const auto late = l.parties.JoinPartyFriend(Player(CLEO, u"Cleo"_s), ANNA, At(40));
    EXPECT_EQ(late.ErrorCode, ErrorCodes::CantJoinParty);
    EXPECT_FALSE(late.Party);
    // Round 1 ends at 92; a pause of 20 s and round 2 of 60 s follow.
    EXPECT_EQ(late.ExpectedPartyTimeLeftSec, 52 + 20 + 60);
    // The failed attempt still leaves a mark: Cleo's name appears on the entry of the friend she
    // asked for, and Bob's entry stays blank.
    const auto annaSees = l.parties.PollParty(ANNA, -1, At(41));
    EXPECT_EQ(annaSees.Party->GetUser(u"Anna"_s)->UserNameWantsToPlayWithYou(), u"Cleo"_s);
    EXPECT_EQ(annaSees.Party->GetUser(u"Bob"_s)->UserNameWantsToPlayWithYou(), u""_s);
}

// Everybody named polls and presses Continue every two seconds until the time given.
void PlayAlong(Parties& parties, const std::vector<UserId>& ids, double from, double until)
{
    for (double t = from; t <= until; t += 2) {
        for (UserId id : ids) {
            // The answers are dropped, because a press in the middle of a round need not succeed.
            // Polling and pressing at every step saves the caller from knowing when the pauses
            // fall.
            parties.PollParty(id, -1, At(t));
            parties.PressedContinue(id, At(t));
        }
    }
}

TEST(Parties, ARematchAsksOnlyThePlayersOfTheEndedPartyOnceEachAndOnlyFromItsNewHost)
{
    constexpr UserId DAVE = 4;
    constexpr UserId EVE = 5;
    Lobby l;
    // Two separate friend parties with one round of 30 seconds each, so that both have ended well
    // before 120 s and there are strangers to ask as well.
    l.parties.CreatePartyFriend(Player(ANNA, u"Anna"_s), Languages::English, 1, 30, At(0));
    l.parties.JoinPartyFriend(Player(BOB, u"Bob"_s), ANNA, At(1));
    l.parties.JoinPartyFriend(Player(CLEO, u"Cleo"_s), ANNA, At(1));
    l.parties.CreatePartyFriend(Player(DAVE, u"Dave"_s), Languages::English, 1, 30, At(0));
    l.parties.JoinPartyFriend(Player(EVE, u"Eve"_s), DAVE, At(1));
    PlayAlong(l.parties, {ANNA, BOB, CLEO, DAVE, EVE}, 2, 120);
    ASSERT_EQ(l.parties.PollParty(BOB, -1, At(121)).Party->State(), States::PartyEnded);
    ASSERT_EQ(l.parties.PollParty(DAVE, -1, At(121)).Party->State(), States::PartyEnded);

    struct Ask {
        UserId asker;
        const char16_t* askerName;
        UserId asked;
        ErrorCodes code;
        const char* why;
    };
    // The time is a separate argument, so a whole table of questions can be put at one moment.
    const auto ask = [&](const Ask& a, double t) {
        EXPECT_EQ(l.parties.AskForRematch(Player(a.asker, QString::fromUtf16(a.askerName)), a.asked, At(t)).ErrorCode,
                  a.code)
            << a.why;
    };
    // Anna is still at the ended party, and without a new party of her own there is nothing to
    // invite anybody to.
    ask({ANNA, u"Anna", BOB, ErrorCodes::InvalidOperation, "Anna hosts no new party yet"}, 122);
    // An ended party does not hold her as a running one would, so this opens a new party instead
    // of giving the old one back.
    ASSERT_EQ(l.parties.CreatePartyFriend(Player(ANNA, u"Anna"_s), Languages::English, 1, 30, At(123)).ErrorCode,
              ErrorCodes::OK);
    // The order matters: the second row is refused only because the first has just asked Bob.
    // Dave's party has ended too, so his row shows that being at some ended party is not enough.
    const Ask asks[] = {
        {ANNA, u"Anna", BOB, ErrorCodes::OK, "Bob played the party with Anna"},
        {ANNA, u"Anna", BOB, ErrorCodes::InvalidOperation, "Bob was asked already"},
        {ANNA, u"Anna", DAVE, ErrorCodes::UserNotInParty, "Dave is a stranger at another party's end"},
        {ANNA, u"Anna", ANNA, ErrorCodes::UserNotInParty, "nobody asks themself"},
        {BOB, u"Bob", CLEO, ErrorCodes::InvalidOperation, "Bob is at the end of the party, no host"},
    };
    for (const Ask& a : asks)
        ask(a, 124);
    // Bob has not moved, so his poll still shows the old party, and the invitation reaches him
    // there.
    const auto bobSees = l.parties.PollParty(BOB, -1, At(125));
    ASSERT_EQ(bobSees.Party->State(), States::PartyEnded);
    EXPECT_EQ(bobSees.Party->GetUser(u"Bob"_s)->UserNameWantsToPlayWithYou(), u"Anna"_s);
    EXPECT_EQ(bobSees.Party->GetUser(u"Cleo"_s)->UserNameWantsToPlayWithYou(), u""_s) << "Cleo is not asked yet";

    // Joining takes Bob out of the ended party and into the new one, which changes the answers
    // that follow.
    const auto joined = l.parties.JoinPartyFriend(Player(BOB, u"Bob"_s), ANNA, At(126));
    ASSERT_EQ(joined.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(joined.Party->UserList.size(), 2u) << "Bob is in Anna's new party";
    EXPECT_EQ(joined.Party->MaxRoundIndex(), 1);
    // Asking Bob now gives a different code from before: he has left the old party, so he counts
    // as absent and not as already asked. Cleo can still be asked, since the earlier question went
    // to Bob only.
    const Ask later[] = {
        {BOB, u"Bob", CLEO, ErrorCodes::InvalidOperation, "Bob joined the new party but does not host it"},
        {ANNA, u"Anna", BOB, ErrorCodes::UserNotInParty, "Bob is no longer at the ended party"},
        {ANNA, u"Anna", CLEO, ErrorCodes::OK, "Cleo is still at the ended party"},
    };
    for (const Ask& a : later)
        ask(a, 127);
    EXPECT_EQ(l.parties.PollParty(CLEO, -1, At(128)).Party->GetUser(u"Cleo"_s)->UserNameWantsToPlayWithYou(),
              u"Anna"_s);

    ASSERT_EQ(l.parties.CreatePartyFriend(Player(DAVE, u"Dave"_s), Languages::English, 1, 30, At(129)).ErrorCode,
              ErrorCodes::OK);
    // Cleo is at an ended party, but it was Anna's. Dave as host can reach only those who shared
    // his own, and Eve is the one.
    ask({DAVE, u"Dave", CLEO, ErrorCodes::UserNotInParty, "Cleo never played with Dave"}, 130);
    ask({DAVE, u"Dave", EVE, ErrorCodes::OK, "Eve did"}, 130);
}

TEST(Parties, APollWithTheSameCounterLeavesThePartyOut)
{
    Lobby l;
    EXPECT_EQ(l.parties.PollParty(ANNA, -1, At(0)).ErrorCode, ErrorCodes::InvalidOperation) << "in no party";
    const auto joined = l.parties.CreateParty(Player(ANNA, u"Anna"_s), At(0));
    const int counter = joined.Party->ChangeCounter();
    // Anna sends back the counter she already has. OK without a party tells her that nothing has
    // changed, which is different from the error for somebody in no party.
    const auto same = l.parties.PollParty(ANNA, counter, At(1));
    EXPECT_EQ(same.ErrorCode, ErrorCodes::OK);
    EXPECT_FALSE(same.Party);
    // Anna's party is open and in its warm-up, so Bob lands in it, and that change must raise the
    // counter.
    l.parties.JoinPartyAny(Player(BOB, u"Bob"_s), Languages::English, At(2));
    const auto changed = l.parties.PollParty(ANNA, counter, At(3));
    ASSERT_TRUE(changed.Party);
    EXPECT_GT(changed.Party->ChangeCounter(), counter);
    EXPECT_EQ(changed.Party->UserList.size(), 2u);
}

TEST(Parties, WordsAndFoundWordsThroughTheLobby)
{
    Lobby l;
    const auto joined = l.parties.JoinPartyAny(Player(ANNA, u"Anna"_s), Languages::English, At(0));
    l.parties.JoinPartyAny(Player(BOB, u"Bob"_s), Languages::English, At(0));
    // Which of the three long words becomes the letters depends on the lobby's random choice, so
    // two valid shorter words are kept ready for each.
    const QHash<QString, QStringList> wordsOf = {
        {u"GARDENS"_s, {u"GARDEN"_s, u"RANGE"_s}},
        {u"MONSTER"_s, {u"STONE"_s, u"NOTES"_s}},
        {u"PLANETS"_s, {u"PLANET"_s, u"STALE"_s}},
    };
    const QStringList words = wordsOf.value(joined.Party->Letters());
    // Letters missing from the table would give an empty list, and the indexing below would then
    // reach past its end.
    ASSERT_EQ(words.size(), 2);
    // The recorder answers which words count for an achievement. Only the second word does, so
    // Anna's find gets flag 0 and Bob's gets flag 1.
    l.events.groupWords = {words[1]};

    const auto first = l.parties.AddFoundWord(ANNA, words[0], At(5));
    ASSERT_EQ(first.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(first.Party) << "an accepted word always carries the party";
    EXPECT_EQ(first.flag, 0);
    // The score is the length squared: GARDEN or PLANET gives 36, STONE gives 25. Words already
    // score in the warm-up.
    EXPECT_EQ(first.Party->GetUser(u"Anna"_s)->RoundScore(), words[0].size() * words[0].size());
    EXPECT_EQ(l.parties.AddFoundWord(BOB, words[1], At(6)).flag, 1) << "the word counts for an achievement";
    const auto refused = l.parties.AddFoundWord(ANNA, words[0], At(7));
    EXPECT_EQ(refused.ErrorCode, ErrorCodes::InvalidOperation);
    EXPECT_FALSE(refused.Party);
    EXPECT_EQ(l.parties.AddFoundWord(CLEO, words[0], At(7)).ErrorCode, ErrorCodes::InvalidOperation);

    const auto all = l.parties.GetAllFoundWords(ANNA, At(8));
    ASSERT_EQ(all.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(all.UserFoundWords().value(u"Anna"_s), QStringList{words[0]});
    EXPECT_EQ(all.UserFoundWords().value(u"Bob"_s), QStringList{words[1]});
    l.parties.PollParty(ANNA, -1, At(20));
    l.parties.PollParty(BOB, -1, At(20));
    // Moves the lobby past the end of the warm-up without a request from a player, as a timer
    // would.
    l.parties.Advance(At(31));
    const auto afterTheRound = l.parties.GetAllFoundWords(BOB, At(31));
    EXPECT_EQ(afterTheRound.UserFoundWords().value(u"Anna"_s), QStringList{words[0]}) << "kept after the round";
    EXPECT_EQ(l.parties.GetAllFoundWords(CLEO, At(31)).ErrorCode, ErrorCodes::InvalidOperation);
}

TEST(Parties, LeavingIsIdempotentAndEmptyPartiesGo)
{
    Lobby l;
    // Anna is in no party, and leaving must still do nothing and raise no error.
    l.parties.LeaveParty(ANNA, At(0));
    l.parties.JoinPartyAny(Player(ANNA, u"Anna"_s), Languages::English, At(0));
    l.parties.JoinPartyAny(Player(BOB, u"Bob"_s), Languages::English, At(0));
    StartRoundOne(l.parties);
    l.parties.LeaveParty(BOB, At(40));
    // The second request finds Bob already gone. Only one early leaving may be recorded, or he
    // would lose a star twice.
    l.parties.LeaveParty(BOB, At(41));
    ASSERT_EQ(l.events.leftEarly.size(), 1u);
    EXPECT_EQ(l.events.leftEarly[0].Player.DeltaStars, -1);
    EXPECT_FALSE(l.parties.InParty(BOB));
    ASSERT_EQ(l.events.ended.size(), 1u) << "Anna is left alone: the party ends for her";
    EXPECT_EQ(l.events.ended[0].Players[0].Id, ANNA);
    // The ended party stays until Anna leaves it, so she can still poll it and see how it
    // finished.
    EXPECT_EQ(l.parties.PollParty(ANNA, -1, At(42)).Party->State(), States::PartyEnded);
    // The party is over for her, so this is no early leaving and no second end. It only takes away
    // the last person, and the party goes with her.
    l.parties.LeaveParty(ANNA, At(43));
    EXPECT_EQ(l.parties.PartyCount(Languages::English), 0) << "nobody is left in it";
    EXPECT_EQ(l.events.ended.size(), 1u);
}

TEST(Parties, ThePartyListHashesItsContentAndIsCut)
{
    Lobby l;
    // A client without a list sends 0. If a list could hash to 0, such a client would be told that
    // nothing has changed and would get no rows.
    EXPECT_NE(l.parties.GetPartyInfoList(0, At(0)).Hash, 0) << "an empty list has a hash too";
    l.parties.CreateParty(Player(ANNA, u"Anna"_s), At(0));
    const auto first = l.parties.GetPartyInfoList(0, At(0));
    ASSERT_TRUE(first.PartyInfoList);
    ASSERT_EQ(first.PartyInfoList->size(), 1);
    EXPECT_EQ(first.PartyInfoList->front().UserListData, u"Anna,1"_s);
    EXPECT_FALSE(first.PartyInfoListIsTruncated);

    // The hash covers the content and not the time of the request, so a second later it is still
    // the same and the rows are left out.
    const auto unchanged = l.parties.GetPartyInfoList(first.Hash, At(1));
    EXPECT_EQ(unchanged.Hash, first.Hash);
    EXPECT_FALSE(unchanged.PartyInfoList) << "the client keeps its rows";

    l.parties.JoinPartyAny(Player(BOB, u"Bob"_s), Languages::English, At(2));
    // Sending the old hash after Bob has joined must bring the rows again, as the player names are
    // part of what is hashed.
    const auto joined = l.parties.GetPartyInfoList(first.Hash, At(2));
    EXPECT_NE(joined.Hash, first.Hash);
    ASSERT_TRUE(joined.PartyInfoList);
    EXPECT_EQ(joined.PartyInfoList->front().UserListData, u"Anna,1,Bob,2"_s);

    l.parties.CreatePartyFriend(Player(CLEO, u"Cleo"_s), Languages::English, 2, 60, At(3));
    // With Anna's that makes five open parties against a limit of three, so the list is cut.
    // Cleo's friend party would not appear in any case.
    for (UserId id = 10; id < 14; ++id)
        l.parties.CreateParty(Player(id, u"Player%1"_s.arg(id)), At(3));
    const auto cut = l.parties.GetPartyInfoList(0, At(3));
    EXPECT_TRUE(cut.PartyInfoListIsTruncated);
    EXPECT_EQ(cut.PartyInfoList->size(), 3) << "friend parties are not listed, and the list is cut";
}

TEST(Parties, BotsFillAnOpenPartyForOnePerson)
{
    PartyRules rules = LobbyRules();
    rules.Bots.Count = 3;
    Lobby l(rules);
    l.parties.JoinPartyAny(Player(ANNA, u"Anna"_s), Languages::English, At(0));
    // At 4 seconds no bot is there yet, and at 5 seconds all three are, without a request from
    // Anna in between. The player count still covers people only.
    l.parties.Advance(At(4));
    EXPECT_EQ(l.parties.BotCount(), 0);
    l.parties.Advance(At(5));
    EXPECT_EQ(l.parties.BotCount(), 3) << "the timer brings them";
    EXPECT_EQ(l.parties.PlayerCount(), 1);
    // Anna keeps polling through the warm-up, and by 40 s it is over. Her single press is then
    // enough to start round 1, as no other person has to be waited for.
    for (double t = 6; t < 40; t += 2)
        l.parties.PollParty(ANNA, -1, At(t));
    const auto party = l.parties.PressedContinue(ANNA, At(40));
    ASSERT_TRUE(party.Party);
    EXPECT_EQ(party.Party->RoundIndex(), 1) << "one person and bots play a real party";
}

} // namespace
