/*
 * Sends requests through the router and checks the answers of the economy's endpoints, from path
 * parsing and session check to the decoded response. The fixture builds the accounts module on a
 * temporary folder, registers the economy's routes over it and opens a session for one player with
 * three hints. The tests put that session into the paths and compare both the answer and the
 * stored account. The clock is fixed in the call context, so waiting times come out exact.
 */
#include "net/wire/WireCodec.h"
#include "server/api/EconomyRoutes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quibblix::Server;
using namespace Qt::StringLiterals;
using namespace Quibblix::Common::Responses;
using Quibblix::Common::Languages;
using Quibblix::Common::UserProfile;
namespace Wire = Quibblix::Wire;

namespace {

// The economy's endpoints over the router as requests reach it, on a real store.
class EconomyRoutesFixture : public ::testing::Test {
protected:
    // The steps depend on each other: the routes need the accounts module, and the session needs a
    // registered player. Empty configs are passed, so the default settings apply.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        accounts = std::make_shared<Accounts::AccountsModule>(Accounts::ReadAccountsSettings(Config()), folder.path());
        economy = Api::RegisterEconomyRoutes(router, accounts, Config());
        anna = *accounts->Users()
                    .Register({u"anna"_s, {}, u"hash"_s, u"\u00C0ii_"_s, Languages::English, context.NowUtc})
                    .Id;
        accounts->Users().Modify(anna, [](Store::UserRecord& record) {
            // Three hints are enough for a two-letter watched word and one use of a hint, which
            // the hint test spends exactly.
            record.HintCount = 3;
            return true;
        });
        session = accounts->Sessions().Open(anna, Languages::English, context.NowUtc).toStdString();
    }

    Store::UserRecord Account() { return *accounts->Users().Read(anna); }

    // The response type cannot be deduced and must be named by the caller. A body that does not
    // decode fails the test but yields a default response, so the caller's next lines still have
    // an object to read.
    template <class Response>
    Response Get(const std::string& path)
    {
        const RouteAnswer answer = router.Dispatch("GET", path, "", context);
        auto response = Wire::Decode<Response>(QByteArrayView(answer.Body));
        EXPECT_TRUE(response) << path;
        return response.value_or(Response{});
    }

    // Members are destroyed in reverse order, so the folder outlives the router and the modules
    // that work on files inside it.
    QTemporaryDir folder;
    std::shared_ptr<Accounts::AccountsModule> accounts;
    std::shared_ptr<Economy::EconomyModule> economy;
    Router router;
    CallContext context{"127.0.0.1", QDateTime::fromString(u"2026-12-26T10:00:00Z"_s, Qt::ISODate)};
    UserId anna = 0;
    std::string session;
};

} // namespace

TEST_F(EconomyRoutesFixture, AnUnknownSessionIsDeniedEverywhere)
{
    // The other path parts are filled in as well, so each path has the shape of a full request and
    // only the session is unknown.
    for (const char* path : {"/UseHint/nope", "/GetLuckyWheelItemList/nope", "/ApplyLuckyWheelItem/nope/0",
                             "/GetAchievementProgresses/nope", "/GetAchievementWordList/nope/56/1",
                             "/GetLeaderboard/nope", "/AddWatchedWord/nope/CAT", "/RemoveWatchedWord/nope/CAT",
                             "/ReadNews/nope", "/SetAutoMarathonRunner/nope/1"})
        EXPECT_EQ(router.Dispatch("GET", path, "", context).Code, ErrorCodes::AccessDenied) << path;
    EXPECT_EQ(router.Dispatch("PUT", "/AddUnknownWords/nope", R"({"L":1,"W":["QWERTY"]})", context).Code,
              ErrorCodes::AccessDenied);
    // The denied UseHint call must not have cost the player anything.
    EXPECT_EQ(Account().HintCount, 3);
}

TEST_F(EconomyRoutesFixture, TheWheelOverThePaths)
{
    const auto list = Get<LuckyWheelResponse>("/GetLuckyWheelItemList/" + session);
    ASSERT_EQ(list.ErrorCode, ErrorCodes::OK);
    ASSERT_EQ(list.Items->size(), 16);
    EXPECT_FALSE(list.MustWait());

    // With 16 sectors the valid indexes are 0 to 15. The list covers both edges, text, a fraction
    // and a number too large for 32 bits. None of these uses up the spin, since the valid request
    // after them still succeeds.
    for (const char* bad : {"/16", "/-1", "/x", "/1.5", "/99999999999"})
        EXPECT_EQ(router.Dispatch("GET", "/ApplyLuckyWheelItem/" + session + bad, "", context).Code,
                  ErrorCodes::InvalidOperation)
            << bad;
    const auto applied = Get<UserProfileResponse>("/ApplyLuckyWheelItem/" + session + "/2");
    ASSERT_EQ(applied.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(applied.UserProfile);
    // The answer already holds the profile after the spin: the wheel is closed and the achievement
    // for spinning is announced.
    EXPECT_FALSE(applied.UserProfile->LuckyWheelAvailable());
    EXPECT_TRUE(applied.UserProfile->HasNewlyCompletedAchievements());
    EXPECT_EQ(Get<UserProfileResponse>("/ApplyLuckyWheelItem/" + session + "/2").ErrorCode,
              ErrorCodes::LuckyWheelMustWait);
    const auto waiting = Get<LuckyWheelResponse>("/GetLuckyWheelItemList/" + session);
    EXPECT_TRUE(waiting.MustWait());
    // The spin was at 10:00 UTC and 14 hours remain until midnight. With the default period the
    // wheel therefore opens with the next UTC day, not 24 hours after the spin.
    EXPECT_EQ(waiting.NextGenerationTimeLeftSec, 14 * 3600);
}

TEST_F(EconomyRoutesFixture, HintsAndWatchedWordsOverThePaths)
{
    // The path holds a percent-encoded two-letter word whose first letter takes two bytes in
    // UTF-8. Its price is counted in letters, so 2 of the 3 hints go and 1 is left.
    EXPECT_EQ(Get<BaseServerResponse>("/AddWatchedWord/" + session + "/%C3%81L").ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(Account().WatchedWords, u"\u00C1L"_s);
    // The encoded slash must not get into a watched word.
    EXPECT_EQ(Get<BaseServerResponse>("/AddWatchedWord/" + session + "/A%2FB").ErrorCode,
              ErrorCodes::InvalidOperation);
    // CAT costs three hints and only one is left.
    EXPECT_EQ(Get<BaseServerResponse>("/AddWatchedWord/" + session + "/CAT").ErrorCode, ErrorCodes::NotEnoughHints);

    const auto used = Get<UserProfileResponse>("/UseHint/" + session);
    ASSERT_EQ(used.ErrorCode, ErrorCodes::OK);
    // This was the last hint. A refused use, as in the next request, carries an error code and no
    // profile.
    EXPECT_EQ(used.UserProfile->HintCount, 0);
    const auto empty = Get<UserProfileResponse>("/UseHint/" + session);
    EXPECT_EQ(empty.ErrorCode, ErrorCodes::NotEnoughHints);
    EXPECT_FALSE(empty.UserProfile);
}

TEST_F(EconomyRoutesFixture, AchievementsLeaderboardWordsAndSwitchesOverThePaths)
{
    const auto progresses = Get<AchievementProgressesResponse>("/GetAchievementProgresses/" + session);
    ASSERT_EQ(progresses.ErrorCode, ErrorCodes::OK);
    EXPECT_FALSE(progresses.List->isEmpty());

    // The first number is the mission's key and the second a flag asking for the words as well as
    // the bits.
    EXPECT_EQ(Get<AchievementWordListResponse>("/GetAchievementWordList/" + session + "/55/1").WordList,
              u"ONE,TWO,THREE,FOUR,FIVE,SIX,SEVEN,EIGHT,NINE,TEN"_s);
    // The last of these names the same mission as the accepted request and differs only in its
    // flag, which shows that 2 is no valid flag.
    for (const char* bad : {"/22/1", "/50/0", "/2147483647/1", "/55/2"})
        EXPECT_EQ(router.Dispatch("GET", "/GetAchievementWordList/" + session + bad, "", context).Code,
                  ErrorCodes::InvalidOperation)
            << bad;

    const auto board = Get<LeaderboardResponse>("/GetLeaderboard/" + session);
    ASSERT_EQ(board.ErrorCode, ErrorCodes::OK);
    EXPECT_TRUE(board.Leaderboard->isEmpty()) << "nobody has played yet";
    // The caller gets an entry of their own even while the board is empty.
    ASSERT_TRUE(board.PlusOneItem);
    EXPECT_EQ(board.PlusOneItem->UserName, u"anna"_s);

    // L is the language and W the words. A leading asterisk marks a word as reported instead of
    // proposed.
    EXPECT_EQ(router.Dispatch("PUT", "/AddUnknownWords/" + session, R"({"L":1,"W":["QWERTY","*TEH"]})", context).Code,
              ErrorCodes::OK);
    // One bad word refuses the whole request, so OK is not kept either and the count below stays
    // at the two words sent before.
    EXPECT_EQ(router.Dispatch("PUT", "/AddUnknownWords/" + session, R"({"L":1,"W":["OK","<script>"]})", context).Code,
              ErrorCodes::InvalidOperation);
    EXPECT_EQ(economy->Store().UnknownWordsOf(Languages::English).size(), 2);

    EXPECT_EQ(Get<BaseServerResponse>("/SetAutoMarathonRunner/" + session + "/1").ErrorCode, ErrorCodes::OK);
    EXPECT_TRUE(Account().Flags & UserProfile::LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT);
    EXPECT_EQ(Get<BaseServerResponse>("/ReadNews/" + session).ErrorCode, ErrorCodes::OK);
}
