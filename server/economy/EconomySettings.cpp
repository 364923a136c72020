/*
 * Builds the economy's rules from the configuration, handing each read a default and the lowest
 * and highest value.
 */
#include "server/economy/EconomySettings.h"

#include "server/ops/Config.h"
#include "server/ops/ServerInfoValues.h"

namespace Quibblix::Server::Economy {

EconomyRules ReadEconomyRules(const Config& config)
{
    // The defaults come from EconomyRules itself, so changing one there is enough.
    EconomyRules rules;
    const ConfigSection wheel = config.Section("wheel");
    // The period's bounds are one minute and 366 days, which is 31622400 seconds.
    rules.LuckyWheelPeriodSec = wheel.Integer("period_sec", rules.LuckyWheelPeriodSec, 60, 366LL * 24 * 3600);
    const ConfigSection news = config.Section("news");
    rules.NewsMaxAgeDays = qint32(news.Integer("max_age_days", rules.NewsMaxAgeDays, 1, 3650));
    rules.NewsMaxItems = news.Integer("max_items", rules.NewsMaxItems, 1, 100);
    const ConfigSection economy = config.Section("economy");
    rules.LeaderboardLastNDays = qint32(economy.Integer("leaderboard_days", rules.LeaderboardLastNDays, 1, 3650));
    rules.LeaderboardLength = economy.Integer("leaderboard_length", rules.LeaderboardLength, 1, 1000);
    // This limit belongs to the server_info section, so it goes through that section's own reader.
    rules.MaxHintsToUseUpForMostConsecutivePartyDayAchievement =
        ReadServerInfoValues(config.Section("server_info")).MaxHintsToUseUpForMostConsecutivePartyDayAchievement;
    return rules;
}

} // namespace Quibblix::Server::Economy
