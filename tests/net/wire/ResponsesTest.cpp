/*
 * Feeds literal JSON bodies to Decode and checks the response objects that come out. Decode
 * returns an optional, so the tests assert on it before looking inside, and do the same for nested
 * optional members such as a profile or a list. Together the bodies pin the short key names, the
 * positions inside the "V" number arrays and the outcome for missing, null, empty and unknown
 * input. The last tests leave decoding aside in part, to check a response built from a profile and
 * the text given for error codes.
 */
#include "net/wire/AllFoundWordsResponse.h"
#include "net/wire/Responses.h"

#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Achievements;
using namespace Quibblix::Common::Responses;
using namespace Qt::StringLiterals;
using Quibblix::Wire::Decode;
using Quibblix::Wire::Encode;

namespace {

// Reference point for dates on the wire, which count milliseconds from here; it also serves as a
// fixed time for building a profile.
const QDateTime EPOCH(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);

// No key is mandatory: a body without "E" is read as success, and strings come back null rather
// than empty.
TEST(Responses, EmptyBodyReadsAsOkWithEveryMemberZero)
{
    const auto login = Decode<LoginResponse>("{}");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->ErrorCode, ErrorCodes::OK);
    EXPECT_TRUE(login->SessionID.isNull());
    EXPECT_FALSE(login->UserProfile);
    const auto info = Decode<ServerInfoResponse>(" { } ");
    ASSERT_TRUE(info);
    // A missing date is an invalid QDateTime, so it can't be mistaken for the epoch.
    EXPECT_FALSE(info->ServerTimeUTC.isValid());
    EXPECT_EQ(info->ContinueButtonDecreaseWaitTimeSec, 0.0f);
    EXPECT_TRUE(info->ClientVersionLatest.isNull());
}

TEST(Responses, MembersReadInAnyOrderAndUnknownKeysAreSkipped)
{
    // The skipped values are chosen to trip a naive scanner: nested arrays and objects, and a
    // string holding an escaped quote and a closing brace. Lower-case "e" is an unknown key, so
    // its 3 must not replace the 65 from "E". The date's 5000 ms are the 5 seconds expected below.
    const auto info = Decode<ServerInfoResponse>(
        R"({"G":7,"future":{"a":[1,2,{"b":null}],"c":"\"}"},"E":65,"Y":"1.0","e":3,"T":"\/Date(5000)\/",)"
        R"("C":0.5,"Extra":[true,false,-1.5e3]})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ErrorCode, ErrorCodes::UserNotInParty);
    EXPECT_EQ(info->LanguageUserRegisteredCount, 7);
    EXPECT_EQ(info->ClientVersionMinimum, u"1.0"_s);
    EXPECT_EQ(info->ServerTimeUTC, EPOCH.addSecs(5));
    EXPECT_EQ(info->ContinueButtonDecreaseWaitTimeSec, 0.5f);
}

TEST(Responses, LoginCarriesTheWholeProfile)
{
    // The numbers in "V" are found by position: rank 12, strength 1500, 3 parties won out of 9
    // played, 2 achievements, 41 stars. "F" is a set of bits, and 5 = 1 + 4 turns on the lucky
    // wheel and the trusted submitter and leaves the other flags off.
    const auto login = Decode<LoginResponse>(
        R"({"E":0,"S":"sid-1","P":"hash","U":{"V":[12,1500,3,9,2,41],"N":"anna","I":"\u00c0ii_","C":"HU",)"
        R"("L":0,"F":5,"T":63800000000000,"E":"Q","H":4,"M":"a@b.hu",)"
        R"("A":[{"V":[22,3,10,10,1,0,1]}],"Y":[{"D":2,"S":"news1","T":"Hello\nthere"}],"W":"ALMA,KORTE"}})");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->SessionID, u"sid-1"_s);
    EXPECT_EQ(login->PasswordHash, u"hash"_s);
    ASSERT_TRUE(login->UserProfile);
    // Refers into login, so it is valid just as long as login lives.
    const UserProfile& profile = *login->UserProfile;
    EXPECT_EQ(profile.UserName, u"anna"_s);
    EXPECT_EQ(profile.SymbolInfo().Symbol(), QChar(0xC0));
    EXPECT_EQ(profile.CountryCode, u"HU"_s);
    EXPECT_EQ(profile.RankPosition(), 12);
    EXPECT_EQ(profile.Strength(), 1500);
    EXPECT_EQ(profile.PartyWonCount(), 3);
    EXPECT_EQ(profile.PartyCount(), 9);
    EXPECT_EQ(profile.CompletedAchievementCount(), 2);
    EXPECT_EQ(profile.StarCount(), 41);
    EXPECT_EQ(profile.Language, Languages::Magyar);
    EXPECT_TRUE(profile.LuckyWheelAvailable());
    EXPECT_TRUE(profile.TrustedUnknownWordSubmitter());
    EXPECT_FALSE(profile.PasswordMustChange());
    EXPECT_FALSE(profile.PressedShareApp());
    EXPECT_EQ(profile.luckyWheelUTCticksMilisecOnly, 63800000000000);
    EXPECT_EQ(profile.ExtraLetter, u"Q"_s);
    EXPECT_EQ(profile.HintCount, 4);
    EXPECT_EQ(profile.Email, u"a@b.hu"_s);
    // Fatal on failure, because front() on a missing or empty list would be undefined behaviour.
    ASSERT_TRUE(profile.HasNewlyCompletedAchievements());
    const AchievementProgressForUI& achievement = profile.NewlyCompletedAchievements->front();
    EXPECT_EQ(achievement.TransKey(), AchievementTransKeys::FoundWordCount);
    EXPECT_EQ(achievement.Level(), 3);
    EXPECT_TRUE(achievement.IsCompleted());
    EXPECT_TRUE(achievement.Clickable());
    EXPECT_EQ(achievement.ShowOnTabIndex(), ShowOnTabIndices::Done);
    EXPECT_EQ(achievement.NumberOfMedalsOnUI(), 3);
    ASSERT_TRUE(profile.HasUnreadNews());
    EXPECT_EQ(profile.UnreadNews->front().DaysOld, 2);
    EXPECT_EQ(profile.UnreadNews->front().SpriteName, u"news1"_s);
    EXPECT_EQ(profile.UnreadNews->front().Text, u"Hello\nthere"_s);
    EXPECT_EQ(profile.WatchedWords, u"ALMA,KORTE"_s);
}

TEST(Responses, ProfileAndCountsAfterALanguageChange)
{
    // Keys have a meaning per response: here "U" is the count of users online and the profile sits
    // under "UP", while in UserProfileResponse below "U" is the profile itself.
    const auto changed = Decode<ChangeLanguageResponse>(R"({"E":0,"P":3,"U":20,"R":900,"UP":null})");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->LanguagePartyOnlineCount, 3);
    EXPECT_EQ(changed->LanguageUserOnlineCount, 20);
    EXPECT_EQ(changed->LanguageUserRegisteredCount, 900);
    EXPECT_FALSE(changed->UserProfile);
    // A null list and an empty one must both answer that there is nothing new, and an empty "V" is
    // accepted.
    const auto profile = Decode<UserProfileResponse>(R"({"U":{"V":[],"N":"bob","A":null,"Y":[]}})");
    ASSERT_TRUE(profile && profile->UserProfile);
    EXPECT_EQ(profile->UserProfile->UserName, u"bob"_s);
    EXPECT_FALSE(profile->UserProfile->HasNewlyCompletedAchievements());
    EXPECT_FALSE(profile->UserProfile->HasUnreadNews());
}

TEST(Responses, LeaderboardWithAndWithoutExtraEntry)
{
    // Both "V" arrays are shorter than six numbers; the slots left out read as zero. "P" holds one
    // more entry outside the list, here at rank 250.
    const auto board = Decode<LeaderboardResponse>(
        R"({"E":0,"N":7,"L":[{"V":[3,1500],"N":"anna","I":"\u00c2_0V"},{"V":[4],"N":"bob","I":"","C":"DE"}],)"
        R"("P":{"V":[250,900],"N":"me","I":""}})");
    ASSERT_TRUE(board && board->Leaderboard);
    EXPECT_EQ(board->LastNDays, 7);
    ASSERT_EQ(board->Leaderboard->size(), 2);
    const TopUser& first = board->Leaderboard->front();
    EXPECT_EQ(first.RankPosition(), 3);
    EXPECT_EQ(first.Strength(), 1500);
    EXPECT_EQ(first.PartyWonCount(), 0);
    EXPECT_EQ(first.StarCount(), 0);
    EXPECT_EQ(first.CompletedAchievementCount(), 0);
    EXPECT_TRUE(first.CountryCode.isNull());
    EXPECT_EQ(board->Leaderboard->at(1).CountryCode, u"DE"_s);
    ASSERT_TRUE(board->PlusOneItem);
    EXPECT_EQ(board->PlusOneItem->RankPosition(), 250);
    // Without "P" there is no extra entry, even when the list itself is empty.
    EXPECT_FALSE(Decode<LeaderboardResponse>(R"({"N":1,"L":[]})")->PlusOneItem);
}

TEST(Responses, LuckyWheelItemsAndWait)
{
    // Item values travel as text whatever their type, so the star item's "5" has to equal a
    // LuckItem built from the number 5. The error code 80 doesn't stop the other members from
    // being read.
    const auto wheel = Decode<LuckyWheelResponse>(R"({"E":80,"I":[{"T":1,"V":"Q"},{"T":3,"V":"5"}],"N":3600,"W":1})");
    ASSERT_TRUE(wheel && wheel->Items);
    EXPECT_EQ(wheel->ErrorCode, ErrorCodes::LuckyWheelMustWait);
    EXPECT_EQ(wheel->Items->size(), 2);
    EXPECT_EQ(wheel->Items->at(0), LuckItem(LuckItem::Types::Letter, u"Q"_s));
    EXPECT_EQ(wheel->Items->at(1), LuckItem(LuckItem::Types::Star, 5));
    EXPECT_EQ(wheel->NextGenerationTimeLeftSec, 3600);
    EXPECT_TRUE(wheel->MustWait());
    EXPECT_FALSE(Decode<LuckyWheelResponse>(R"({"W":0})")->MustWait());
}

TEST(Responses, AchievementsPuzzleAndWordList)
{
    // The first row has 10 and 9 in its third and fourth slots and is not completed; the second
    // has 10 and 10 and is. Only the first row is long enough to carry a custom value, the 77 in
    // the eighth slot.
    const auto progresses = Decode<AchievementProgressesResponse>(
        R"({"L":[{"V":[52,4,10,9,0,1,0,77]},{"V":[28,5,10,10,0,2,1]}]})");
    ASSERT_TRUE(progresses && progresses->List);
    const AchievementProgressForUI& animal = progresses->List->at(0);
    EXPECT_EQ(animal.TransKey(), AchievementTransKeys::Animal);
    EXPECT_FALSE(animal.IsCompleted());
    EXPECT_EQ(animal.ShowOnTabIndex(), ShowOnTabIndices::Current);
    EXPECT_EQ(animal.NumberOfMedalsOnUI(), 1);
    EXPECT_EQ(animal.CustomValue1(), 77);
    const AchievementProgressForUI& stars = progresses->List->at(1);
    EXPECT_TRUE(stars.IsCompleted());
    EXPECT_TRUE(stars.CanRemoveOthersOnTab());
    EXPECT_EQ(stars.NumberOfMedalsOnUI(), 5);

    // The escaped slashes are undone, but the Base64 stays text; nothing here turns it into
    // picture bytes.
    const auto puzzle = Decode<IAmNotRobotPuzzleResponse>(R"({"E":0,"J":"\/9j\/4AAQ","T":120})");
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->JpgFileBase64, u"/9j/4AAQ"_s);
    EXPECT_EQ(puzzle->TimeoutSec, 120);

    // One above the lowest 64-bit integer. A detour through double would round it to
    // -9223372036854775808, so this shows that the number is read as an integer.
    const auto words = Decode<AchievementWordListResponse>(R"({"W":"LION,TIGER","B":-9223372036854775807})");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->WordList, u"LION,TIGER"_s);
    EXPECT_EQ(words->WordListBits, -9223372036854775807);
}

TEST(Responses, FoundWordsOfAllUsers)
{
    // "W" lists the words once, and "U" gives each name followed by zero-based positions in that
    // list. For anna, 1 and 0 pick ABC and then AB; the order is kept, and comparing QStringLists
    // checks it.
    const auto all = Decode<AllFoundWordsResponse>(R"({"E":0,"W":"AB,ABC,XYZW","U":"anna,1,0,bob,0,2"})");
    ASSERT_TRUE(all);
    const QMap<QString, QStringList> expected{{u"anna"_s, {u"ABC"_s, u"AB"_s}}, {u"bob"_s, {u"AB"_s, u"XYZW"_s}}};
    EXPECT_EQ(all->UserFoundWords(), expected);
}

TEST(Responses, UserProfileResponseFromAProfileIsOk)
{
    // Building the response from a profile must set the success code as well as the profile.
    const UserProfileResponse response{UserProfile(EPOCH)};
    EXPECT_EQ(response.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(response.UserProfile);
    EXPECT_EQ(response.UserProfile->CountryCode, u"ZZ"_s);
}

TEST(ErrorCodes, NamesAreTheEnumeratorsAndUnknownCodesTheirNumber)
{
    EXPECT_EQ(ErrorCodeName(ErrorCodes::OK), u"OK"_s);
    EXPECT_EQ(ErrorCodeName(ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled),
              u"CantJoinPartyBecauseServerMaintenanceScheduled"_s);
    EXPECT_EQ(ErrorCodeName(ErrorCodes::NotEnoughHints), u"NotEnoughHints"_s);
    // 4 has no enumerator, so the name falls back to the digits.
    EXPECT_EQ(ErrorCodeName(ErrorCodes(4)), u"4"_s);
    // An unknown code from the server is kept as it came instead of being mapped to a known one.
    EXPECT_EQ(Decode<BaseServerResponse>(R"({"E":99})")->ErrorCode, ErrorCodes(99));
}

} // namespace
