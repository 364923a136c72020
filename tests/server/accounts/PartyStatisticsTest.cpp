/*
 * Checks how finished and abandoned parties end up in the stored statistics of their language. The
 * fixture registers two users and gives one of them starting values; each test then hands outcomes
 * built by hand to PartyStatistics and reads the records back through Users().
 */
#include "AccountsTestSupport.h"

#include "server/accounts/PartyStatistics.h"

namespace Quibblix::Server::Test {
namespace {

using Accounts::PartyStatistics;
using Common::Languages;

class PartyStatisticsTest : public AccountsFixture {
protected:
    void SetUp() override
    {
        AccountsFixture::SetUp();
        Register(QStringLiteral("Anna"));
        Register(QStringLiteral("Bela"));
        anna = *Users().FindByName(QStringLiteral("Anna"));
        bela = *Users().FindByName(QStringLiteral("Bela"));
        // Non-zero starting values let a bad result show its limits: one star can be taken below
        // none, and a best score of 50 can be threatened by a lower one.
        Users().Modify(anna, [](Store::UserRecord& r) {
            r.ExtraLetter = QStringLiteral("Q");
            r.StatsOf(Languages::Magyar).StarCount = 1;
            r.StatsOf(Languages::Magyar).BestPartyScore = 50;
            return true;
        });
    }

    Store::LanguageStats StatsOf(UserId user) { return Users().Read(user)->StatsOf(Languages::Magyar); }

    UserId anna = 0;
    UserId bela = 0;
};

TEST_F(PartyStatisticsTest, AnEndedPartyCountsForEveryPlayerInItsLanguage)
{
    PlayerOutcome winner{bela, QStringLiteral("Bela"), 2, 16, 3, true, false, 90,
                         {{QStringLiteral("ALMA"), QStringLiteral("KÖRTE")}, {QStringLiteral("AB")}}, true, 1};
    PlayerOutcome loser{anna, QStringLiteral("Anna"), -3, -9000, 0, false, false, 20, {{QStringLiteral("LA")}}, true, 0};
    // This id belongs to neither registered user, so the party has to be counted for the other two
    // although one outcome has no record.
    const PlayerOutcome gone{anna + bela + 100, QStringLiteral("Gone"), 1, 0, 0, false, false, 0, {}, false, 0};
    PartyStatistics(Users()).PartyEnded({7, Languages::Magyar, false, 2, {winner, loser, gone}});

    const auto b = StatsOf(bela);
    EXPECT_EQ(b.StarCount, 2);
    // A new user starts at 1200, and the outcome adds 16.
    EXPECT_EQ(b.Strength, 1216);
    EXPECT_EQ(b.PartyCount, 1);
    EXPECT_EQ(b.PartyWonCount, 1);
    EXPECT_EQ(b.RoundWonCount, 3);
    // Words are summed over the rounds, 2 + 1 = 3, and the longest is KÖRTE with 5 letters.
    EXPECT_EQ(b.FoundWordCount, 3);
    EXPECT_EQ(b.LongestWordLength, 5);
    EXPECT_EQ(b.BestPartyScore, 90);
    const auto a = StatsOf(anna);
    // One star minus three would be -2.
    EXPECT_EQ(a.StarCount, 0) << "stars do not go below none";
    EXPECT_EQ(a.Strength, Common::Party::User::MIN_USER_STRENGTH);
    EXPECT_EQ(a.PartyCount, 1);
    EXPECT_EQ(a.PartyWonCount, 0);
    EXPECT_EQ(a.BestPartyScore, 50) << "the best score is kept";
    EXPECT_EQ(Users().Read(anna)->ExtraLetter, QString()) << "the extra letter was used up";
    // Only the party's language changes; the English statistics still equal a default record.
    EXPECT_EQ(Users().Read(anna)->StatsOf(Languages::English), Store::LanguageStats{});
}

TEST_F(PartyStatisticsTest, LeavingEarlyCountsALostPartyAndUsesTheExtraItemUpFromRoundOne)
{
    PartyStatistics statistics(Users());
    statistics.PlayerLeftEarly(Languages::Magyar,
                               {anna, QStringLiteral("Anna"), -1, 0, 0, false, true, 4, {{}}, false, 0});
    EXPECT_EQ(StatsOf(anna).StarCount, 0);
    EXPECT_EQ(StatsOf(anna).PartyCount, 1);
    EXPECT_EQ(Users().Read(anna)->ExtraLetter, QStringLiteral("Q")) << "left before round 1 had begun";
    // The same outcome again except for the flag before the last number, now true: round 1 has
    // begun, so the letter is spent.
    statistics.PlayerLeftEarly(Languages::Magyar,
                               {anna, QStringLiteral("Anna"), -1, 0, 0, false, true, 4, {{}}, true, 0});
    EXPECT_EQ(Users().Read(anna)->ExtraLetter, QString());
}

} // namespace
} // namespace Quibblix::Server::Test
