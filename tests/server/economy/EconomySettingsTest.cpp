/*
 * Reads the economy's rules from configuration text and checks three cases: defaults for an empty
 * config, values taken from several sections, and a ConfigError for values that cannot be used.
 */
#include "server/economy/EconomySettings.h"
#include "server/ops/Config.h"

#include <gtest/gtest.h>

using namespace Quibblix::Server;

TEST(EconomySettings, TheConfigFileSetsTheRulesAndOutOfRangeValuesStopTheServer)
{
    // Without any settings the wheel's period is a day and the leaderboard looks back 30 days.
    const Economy::EconomyRules defaults = Economy::ReadEconomyRules(Config());
    EXPECT_EQ(defaults.LuckyWheelPeriodSec, 24 * 3600);
    EXPECT_EQ(defaults.LeaderboardLastNDays, 30);

    const Economy::EconomyRules rules = Economy::ReadEconomyRules(Config::Parse(R"(
[wheel]
period_sec = 3600
[news]
max_age_days = 7
max_items = 3
[economy]
leaderboard_days = 14
leaderboard_length = 50
[server_info]
max_hints_to_use_up_for_most_consecutive_party_day_achievement = 5
)"));
    EXPECT_EQ(rules.LuckyWheelPeriodSec, 3600);
    EXPECT_EQ(rules.NewsMaxAgeDays, 7);
    EXPECT_EQ(rules.NewsMaxItems, 3);
    EXPECT_EQ(rules.LeaderboardLastNDays, 14);
    EXPECT_EQ(rules.LeaderboardLength, 50);
    EXPECT_EQ(rules.MaxHintsToUseUpForMostConsecutivePartyDayAchievement, 5);

    // Zero, text in place of a number, a negative value and one above the upper limit each throw;
    // none is clamped or replaced by its default.
    for (const char* bad : {"[wheel]\nperiod_sec = 0", "[wheel]\nperiod_sec = \"daily\"", "[news]\nmax_items = 0",
                            "[economy]\nleaderboard_days = -1", "[economy]\nleaderboard_length = 100000"})
        EXPECT_THROW(Economy::ReadEconomyRules(Config::Parse(bad)), ConfigError) << bad;
}
