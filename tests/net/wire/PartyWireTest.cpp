/*
 * Checks the JSON form of a party, its users and the answers that carry them. A party and each
 * user send their numbers as one list of 64-bit slots under V, and accessors such as
 * MaxRoundIndex() and RankPosition() give the decoded numbers back. TwoUserParty feeds the tests
 * that encode or make a round trip; others decode short handwritten bodies with members left out
 * or in another order. The last tests turn to the party browser's entries, which leave out members
 * that are zero.
 */
#include "net/wire/Responses.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Responses;
using namespace Qt::StringLiterals;
using Quibblix::Wire::Decode;
using Quibblix::Wire::Encode;

namespace {

const QDateTime PARTY_NOW(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);

// 2024-01-01T00:00:00 + 60 s in whole milliseconds since 0001-01-01.
constexpr qint64 DEADLINE_MSEC = 63839664060000;

// The texts are picked to exercise the encoder: one name contains a slash, which must be escaped,
// and both symbols contain a character beyond ASCII.
Party TwoUserParty()
{
    Party party(Languages::Deutsch, true, IntRange(500, 3000), 3, 60, 0, 8, 10, false, nullptr, PARTY_NOW, nullptr);
    party.UserList.push_back(std::make_unique<Party::User>(party, u"anna"_s, UserSymbolInfo(u"\u00C2_0V"_s), 1200, 7,
                                                           false, PARTY_NOW));
    party.UserList.push_back(std::make_unique<Party::User>(party, u"b/b"_s, UserSymbolInfo(u"\u00C3ii_"_s), 1300, 0,
                                                           false, PARTY_NOW));
    party.UserList[1]->SetUserNameWantsToPlayWithYou(u"anna"_s);
    party.UserList[0]->SetRoundScore(9);
    return party;
}

TEST(PartyWire, PartyIsWrittenAsSlotsLettersAndUsers)
{
    PollPartyResponse poll;
    poll.Party = TwoUserParty();
    // Read from the party and not written as a number, because the calls that build the party
    // decide its value.
    const int counter = poll.Party->ChangeCounter();
    // The party's first slot is the change counter, its fifth the highest round index (3) and its
    // last the deadline. In anna's slots 7 is the rank and 9 the round score. The 1200 and 1300
    // given to the users appear nowhere in the body.
    EXPECT_EQ(Encode(poll),
              "{\"E\":0,\"P\":{\"V\":[" + QByteArray::number(counter) + ",2,0,0,3," + QByteArray::number(DEADLINE_MSEC)
                  + "],\"W\":\"KELVORGAMES\",\"U\":["
                    "{\"V\":[7,0,0,9,1],\"U\":\"anna\",\"I\":\"\",\"Q\":{\"Z\":\"\xC3\x82_0V\"}},"
                    "{\"V\":[0,0,0,0,1],\"U\":\"b\\/b\",\"I\":\"anna\",\"Q\":{\"Z\":\"\xC3\x83ii_\"}}]}}");
}

TEST(PartyWire, DecodedPartyHasItsSlotsAndUsersButNoOwner)
{
    // The empty braces leave the error code at its default, so the body starts with E as 0.
    const auto poll = Decode<PollPartyResponse>(Encode(PollPartyResponse{{}, TwoUserParty()}));
    ASSERT_TRUE(poll && poll->Party);
    const Party& party = *poll->Party;
    EXPECT_EQ(party.Language(), Languages::Deutsch);
    EXPECT_EQ(party.MaxRoundIndex(), 3);
    EXPECT_EQ(party.TimeToEnterNextStateUTC(), PARTY_NOW.addSecs(60));
    EXPECT_EQ(party.Letters(), u"KELVORGAMES"_s);
    EXPECT_EQ(party.ID, 0);
    ASSERT_EQ(party.UserList.size(), 2u);
    Party::User& anna = *party.UserList[0];
    EXPECT_EQ(anna.UserName, u"anna"_s);
    EXPECT_EQ(anna.RankPosition(), 7);
    EXPECT_EQ(anna.RoundScore(), 9);
    EXPECT_TRUE(anna.Alive());
    EXPECT_EQ(anna.SymbolInfo.Data, u"\u00C2_0V"_s);
    // Strength was 1200 before encoding but does not travel, so the decoded user has the default.
    EXPECT_EQ(anna.Strength, 0);
    EXPECT_TRUE(anna.FoundWords.isEmpty());
    EXPECT_EQ(party.UserList[1]->UserNameWantsToPlayWithYou(), u"anna"_s);

    // With no owner to report to, setting a flag changes the user alone and the party's counter
    // stays as it was.
    EXPECT_EQ(anna.OwningParty(), nullptr);
    const int counter = party.ChangeCounter();
    anna.SetFlag(Party::User::FLAG_PRESSED_CONTINUE, true);
    EXPECT_TRUE(anna.PressedContinue());
    EXPECT_EQ(party.ChangeCounter(), counter);
}

TEST(PartyWire, PollWithoutPartyReadsAsNoParty)
{
    const auto poll = Decode<PollPartyResponse>(R"({"E":0})");
    ASSERT_TRUE(poll);
    EXPECT_FALSE(poll->Party);
    // A missing party is left out altogether and not written as null, though null is accepted when
    // reading.
    EXPECT_EQ(Encode(*poll), QByteArray(R"({"E":0})"));
    EXPECT_FALSE(Decode<PollPartyResponse>(R"({"P":null})")->Party);
    EXPECT_FALSE(Decode<PollPartyResponse>(R"({"P":{"W":"ABC","U":[]}})")) << "a party without slots";
    EXPECT_FALSE(Decode<PollPartyResponse>(R"({"P":{"V":[],"U":[null]}})")) << "a user that is not there";
}

// The decoder hands the slots over through the record's own after-reading hook, so running the
// hook again finds the same wire copy and keeps them.
TEST(PartyWire, DecodedSlotsSurviveTheAfterReadingHook)
{
    auto poll = Decode<PollPartyResponse>(Encode(PollPartyResponse{{}, TwoUserParty()}));
    ASSERT_TRUE(poll && poll->Party);
    Party& party = *poll->Party;
    const QList<qint64> partySlots = party.Values;
    const QList<qint64> annaSlots = party.UserList[0]->Values;
    // Guards the comparisons below: had the slots been empty from the start, empty would equal
    // empty whatever the hook did.
    ASSERT_FALSE(partySlots.isEmpty());
    ASSERT_FALSE(annaSlots.isEmpty());
    party.OnDeSerializing();
    party.UserList[0]->OnDeSerializing();
    EXPECT_EQ(party.Values, partySlots);
    EXPECT_EQ(party.UserList[0]->Values, annaSlots);
    EXPECT_EQ(party.MaxRoundIndex(), 3);
    EXPECT_EQ(party.UserList[0]->RankPosition(), 7);
}

TEST(PartyWire, PartyWithNullUsersHasNone)
{
    // A null list of users reads as an empty one, unlike a null entry inside the list, which makes
    // the whole body fail.
    const auto poll = Decode<PollPartyResponse>(R"({"E":0,"P":{"V":[5],"W":"ABC","U":null}})");
    ASSERT_TRUE(poll && poll->Party);
    EXPECT_TRUE(poll->Party->UserList.empty());
    EXPECT_EQ(poll->Party->Letters(), u"ABC"_s);
}

TEST(PartyWire, JoinAnswersAddTheServerTimeAndTheWait)
{
    JoinPartyFriendResponse join;
    join.ServerTimeUTC = PARTY_NOW;
    join.ExpectedPartyTimeLeftSec = 45;
    EXPECT_EQ(Encode(join), QByteArray(R"({"E":0,"T":"\/Date(1704067200000)\/","ETA":45})"));
    join.Party = TwoUserParty();
    const QByteArray body = Encode(join);
    // The party keeps its place right after the error code, and the members that a join answer
    // adds follow it.
    EXPECT_TRUE(body.startsWith(R"({"E":0,"P":{"V":[)")) << body.constData();
    EXPECT_TRUE(body.endsWith(R"(}}]},"T":"\/Date(1704067200000)\/","ETA":45})")) << body.constData();

    // Members are matched by key, so they may arrive in another order than they are written, and a
    // negative wait is kept as it is.
    const auto read = Decode<JoinPartyFriendResponse>(R"({"ETA":-3,"T":"\/Date(1704067200000)\/","E":70})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ErrorCode, ErrorCodes::CantJoinParty);
    EXPECT_EQ(read->ServerTimeUTC, PARTY_NOW);
    EXPECT_EQ(read->ExpectedPartyTimeLeftSec, -3);
    EXPECT_FALSE(read->Party);
    EXPECT_EQ(Decode<JoinPartyResponse>(R"({"T":"\/Date(0)\/"})")->ServerTimeUTC.toMSecsSinceEpoch(), 0);
}

TEST(PartyWire, AddFoundWordAnswer)
{
    const auto added = Decode<AddFoundWordResponse>(R"({"E":0,"F":1,"P":{"V":[4],"W":"ABC","U":[]}})");
    ASSERT_TRUE(added && added->Party);
    EXPECT_TRUE(added->WordWasFoundInFoundWordGroupAchievement());
    // The single slot sent is the first one, which holds the change counter.
    EXPECT_EQ(added->Party->ChangeCounter(), 4);
    EXPECT_EQ(added->Party->Letters(), u"ABC"_s);
    EXPECT_FALSE(Decode<AddFoundWordResponse>(R"({"F":0})")->WordWasFoundInFoundWordGroupAchievement());
    // F is written even when it is zero, while a missing party is dropped.
    EXPECT_EQ(Encode(AddFoundWordResponse{}), QByteArray(R"({"E":0,"F":0})"));
}

TEST(PartyWire, SlotsLoseTheirTrailingZerosOnly)
{
    Party::User user;
    // {5,0,0} shrinks to [5] and {0,3,0} to [0,3], where the leading zero stays because position
    // gives a slot its meaning. A list of nothing but zeros is not shortened: {0,0} goes out as
    // [0,0].
    for (const auto& [slots, expected] :
         {std::pair{QList<qint64>{5, 0, 0}, "[5]"}, std::pair{QList<qint64>{0, 0}, "[0,0]"},
          std::pair{QList<qint64>{}, "[]"}, std::pair{QList<qint64>{0, 3, 0}, "[0,3]"},
          std::pair{QList<qint64>{-1, 638400000000001234}, "[-1,638400000000001234]"}}) {
        user.Values = slots;
        const QByteArray body = Encode(user);
        EXPECT_TRUE(body.startsWith(QByteArray("{\"V\":") + expected + ",")) << body.constData();
        const auto read = Decode<Party::User>(body);
        ASSERT_TRUE(read);
        // Runs over the original length, so it also reads slots that were not sent: for [5],
        // GetLong(1) and GetLong(2) must give 0.
        for (qsizetype i = 0; i < slots.size(); ++i)
            EXPECT_EQ(read->GetLong(i), slots[i]);
    }
}

TEST(PartyWire, PartyInfoLeavesOutWhatIsZero)
{
    PartyInfo info;
    info.ID = 12;
    EXPECT_EQ(Encode(info), QByteArray(R"({"I":12})"));
    // Counted in seconds since 0001-01-01; it is DEADLINE_MSEC divided by 1000.
    info.timeWhenRoundEndsUTCsec = 63839664060;
    info.UserListData = u"anna,7,bob,12"_s;
    EXPECT_EQ(Encode(info), QByteArray(R"({"I":12,"T":63839664060,"U":"anna,7,bob,12"})"));
    info.RoundIndex = 2;
    info.State = Party::States::RoundEnded;
    EXPECT_EQ(Encode(info), QByteArray(R"({"I":12,"R":2,"S":1,"T":63839664060,"U":"anna,7,bob,12"})"));
    // Only a null text is left out; an empty one is written as "".
    info.UserListData = u""_s;
    EXPECT_EQ(Encode(info), QByteArray(R"({"I":12,"R":2,"S":1,"T":63839664060,"U":""})"));
}

TEST(PartyWire, PartyBrowserList)
{
    // T has two meanings here: in an entry it is the end of the round in seconds, and in the
    // answer around it the mark for a truncated list.
    const auto list = Decode<PartyInfoListResponse>(
        R"({"E":0,"H":-5,"L":[{"I":3},{"U":"anna,3","T":63839664060,"S":2,"R":4,"I":4}],"T":true})");
    ASSERT_TRUE(list && list->PartyInfoList);
    EXPECT_EQ(list->Hash, -5);
    EXPECT_TRUE(list->PartyInfoListIsTruncated);
    ASSERT_EQ(list->PartyInfoList->size(), 2);
    const PartyInfo& first = list->PartyInfoList->at(0);
    EXPECT_EQ(first.ID, 3);
    // The first entry sends only its ID, so its state is the zero value, RoundPlaying.
    EXPECT_EQ(first.State, Party::States::RoundPlaying);
    EXPECT_TRUE(first.UserListData.isNull());
    const PartyInfo& second = list->PartyInfoList->at(1);
    EXPECT_EQ(second.State, Party::States::PartyEnded);
    EXPECT_EQ(second.RoundIndex, 4);
    EXPECT_EQ(second.TimeWhenRoundEndsUTC(), PARTY_NOW.addSecs(60));
    // Without a list neither L nor T is written, but the hash is, even at zero.
    EXPECT_EQ(Encode(PartyInfoListResponse{}), QByteArray(R"({"E":0,"H":0})"));
}

} // namespace
