/*
 * Checks both directions between parties and stored accounts. Results go through the recorder and
 * the economy's service into a player's statistics for one language, and a stored user comes back
 * as the PartyPlayer that joins a party. Accounts, economy and party routes share one accounts
 * module on a temporary folder, so a change made through one is visible through the others. Times
 * start from the fixed T0, not from the clock.
 */
#include "net/wire/WireCodec.h"
#include "server/api/EconomyRoutes.h"
#include "server/api/PartyPlayers.h"
#include "server/api/PartyResultsRecorder.h"
#include "server/api/PartyRoutes.h"
#include "server/http/Router.h"
#include "server/party/PartyTestSupport.h"
#include "support/QStringPrinting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quibblix::Server;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;
namespace PartyTest = Quibblix::Server::Test;
namespace Rs = Quibblix::Common::Responses;

namespace {

// The accounts and the economy on a real database in a temporary folder, with two players.
class PartyResultsFixture : public ::testing::Test {
protected:
    // The accounts module must exist before the economy, which is registered on top of it. Both
    // read an empty Config and so run on default settings.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        accounts = std::make_shared<Accounts::AccountsModule>(Accounts::ReadAccountsSettings(Config()), folder.path());
        economy = Api::RegisterEconomyRoutes(router, accounts, Config());
        anna = Add(u"Anna"_s);
        bob = Add(u"Bob"_s);
        // Anna starts with 5 stars and an item, so the first test can tell adding from overwriting
        // and can see the item disappear.
        accounts->Users().Modify(anna, [](Store::UserRecord& record) {
            record.ExtraLetter = u"3"_s;
            record.StatsOf(Languages::English).StarCount = 5;
            return true;
        });
    }

    // Dereferences the new ID unchecked, so the name must be one that can be registered; the
    // fixture uses each name once.
    UserId Add(const QString& name)
    {
        return *accounts->Users()
                    .Register({name, {}, u"hash"_s, u"\u00C4ii_"_s, Languages::English, PartyTest::T0})
                    .Id;
    }
    // Returns a copy, so it has to be called again after the recorder has run to see new values.
    Store::LanguageStats Stats(UserId user) { return accounts->Users().Read(user)->StatsOf(Languages::English); }

    QTemporaryDir folder;
    std::shared_ptr<Accounts::AccountsModule> accounts;
    std::shared_ptr<Economy::EconomyModule> economy;
    Router router;
    UserId anna = 0;
    UserId bob = 0;
};

TEST_F(PartyResultsFixture, APartysResultsReachTheAccounts)
{
    Api::PartyResultsRecorder recorder(economy->Service());
    PlayerOutcome winner{anna, u"Anna"_s, 3, 12, 2, true, false, 230, {{u"GARDEN"_s, u"RANGE"_s}, {u"DANGERS"_s}},
                         true, 1};
    PlayerOutcome other{bob, u"Bob"_s, 1, -12, 0, false, false, 40, {{u"RED"_s}, {}}, true, 0};
    recorder.PartyEnded({7, Languages::English, false, 2, {winner, other}}, PartyTest::T0);

    const Store::LanguageStats a = Stats(anna);
    // 5 stars from SetUp plus 3 from the outcome.
    EXPECT_EQ(a.StarCount, 8);
    // Both players start at 1200: Anna's +12 gives 1212 and Bob's -12 gives 1188.
    EXPECT_EQ(a.Strength, 1212);
    EXPECT_EQ(a.PartyCount, 1);
    EXPECT_EQ(a.PartyWonCount, 1);
    EXPECT_EQ(a.RoundWonCount, 2);
    // Words are counted across rounds: GARDEN and RANGE in one, DANGERS in the other. DANGERS,
    // with 7 letters, is also the longest.
    EXPECT_EQ(a.FoundWordCount, 3);
    EXPECT_EQ(a.LongestWordLength, 7);
    EXPECT_EQ(a.BestPartyScore, 230);
    EXPECT_EQ(accounts->Users().Read(anna)->ExtraLetter, u""_s) << "the item is used up";
    const Store::LanguageStats b = Stats(bob);
    EXPECT_EQ(b.StarCount, 1);
    EXPECT_EQ(b.Strength, 1188);
    EXPECT_EQ(b.PartyWonCount, 0);

    // Reported twice below to reach both bounds. Stars go from 1 to 0 and stay there; strength
    // goes from 1188 to 688, and then 188 is raised to 500. The party count goes from 1 to 3.
    PlayerOutcome leaver{bob, u"Bob"_s, -1, -500, 0, false, true, 0, {}, true, 0};
    recorder.PlayerLeftEarly(Languages::English, false, leaver, PartyTest::T0);
    recorder.PlayerLeftEarly(Languages::English, false, leaver, PartyTest::T0);
    EXPECT_EQ(Stats(bob).StarCount, 0) << "stars never go below zero";
    EXPECT_EQ(Stats(bob).Strength, 500) << "nor strength below its bound";
    EXPECT_EQ(Stats(bob).PartyCount, 3) << "a party left early counts as played and lost";
    EXPECT_EQ(Stats(bob).PartyWonCount, 0);
}

TEST_F(PartyResultsFixture, TheServersPartiesUseTheStoredPlayers)
{
    const PartyPlayer player = *Api::PartyPlayerOf(accounts->Users(), anna, Languages::English);
    EXPECT_EQ(player.UserName, u"Anna"_s);
    EXPECT_EQ(player.SymbolInfo, Quibblix::Common::UserSymbolInfo(u"\u00C4ii_"_s));
    EXPECT_EQ(player.ExtraItem, u"3"_s);
    EXPECT_EQ(player.RankPosition, Accounts::Profiles::NO_RANK);
    // An unknown ID gives no player at all, not an empty one.
    EXPECT_FALSE(Api::PartyPlayerOf(accounts->Users(), 999, Languages::English));

    // Sets word limits that the fixture dictionaries can meet and turns bots off, so that the
    // people in the test are the only players.
    const Config config = Config::Parse(
        ("[parties]\nword_min_length = 7\nword_min_sub_word_count = 1\ndictionaries = \"" +
         PartyTest::FixtureDictionaryFolder().toStdString() + "\"\n[bots]\ncount = 0\n"));
    const auto module = Api::RegisterPartyRoutes(router, accounts, economy, config);
    // Opened directly on the session store, without a login, and at the same T0 as the request
    // that uses it.
    const std::string session = accounts->Sessions().Open(anna, Languages::English, PartyTest::T0).toStdString();
    const CallContext context{"127.0.0.1", PartyTest::T0};
    const RouteAnswer answer = router.Dispatch("GET", "/JoinPartyAny/" + session + "/1", "", context);
    const auto joined = Quibblix::Wire::Decode<Rs::JoinPartyResponse>(QByteArrayView(answer.Body));
    ASSERT_TRUE(joined && joined->Party);
    // The missing rank must reach the client through the party as the same NO_RANK value that
    // PartyPlayerOf gave.
    EXPECT_EQ(joined->Party->GetUser(u"Anna"_s)->RankPosition(), Accounts::Profiles::NO_RANK);
    EXPECT_TRUE(module->IsInParty(anna)) << "the accounts learn who is in a party";
    EXPECT_EQ(module->PartyOnlineCount(Languages::English), 1);
    EXPECT_FALSE(module->IsInParty(bob));

    // A friend is looked for among the players with a live session first.
    const auto joinFriend = [&](const QDateTime& at) {
        const RouteAnswer friendAnswer =
            router.Dispatch("GET", "/JoinPartyFriend/" + session + "/Bob", "", CallContext{"127.0.0.1", at});
        return Quibblix::Wire::Decode<Rs::JoinPartyFriendResponse>(QByteArrayView(friendAnswer.Body))->ErrorCode;
    };
    // Bob has an account but no session yet. Once one is opened, the same request gets one check
    // further and fails because he is in no party.
    EXPECT_EQ(joinFriend(PartyTest::T0), Rs::ErrorCodes::UserNotOnline);
    accounts->Sessions().Open(bob, Languages::English, PartyTest::T0);
    EXPECT_EQ(joinFriend(PartyTest::T0.addSecs(1)), Rs::ErrorCodes::UserNotInParty);
}

} // namespace
