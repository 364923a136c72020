#pragma once

#include "server/accounts/AccountsModule.h"
#include "server/economy/EconomyModule.h"
#include "server/http/Router.h"
#include "server/ops/Config.h"

#include <memory>

namespace Quibblix::Server::Api {

// Builds the economy over the accounts' database and registers its endpoints: the lucky wheel,
// hints, achievements and word lists, the leaderboard, unknown and watched words, news and the
// marathon switch. The routes keep both modules alive, and so does whoever holds the result.
std::shared_ptr<Economy::EconomyModule> RegisterEconomyRoutes(
    Router& router, const std::shared_ptr<Accounts::AccountsModule>& accounts, const Config& config);

// The same over an economy already built.
void RegisterEconomyRoutes(Router& router, const std::shared_ptr<Accounts::AccountsModule>& accounts,
                           const std::shared_ptr<Economy::EconomyModule>& economy);

} // namespace Quibblix::Server::Api
