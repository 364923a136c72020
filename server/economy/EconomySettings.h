#pragma once

#include "server/economy/EconomyService.h"

namespace Quibblix::Server {
class Config;
}

namespace Quibblix::Server::Economy {

// Keys: [wheel] period_sec; [news] max_age_days, max_items; [economy] leaderboard_days,
// leaderboard_length. The marathon switch's limit is the one [server_info] tells the clients.
EconomyRules ReadEconomyRules(const Config& config);

} // namespace Quibblix::Server::Economy
