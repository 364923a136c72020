#pragma once

#include "server/accounts/AccountsModule.h"
#include "server/http/Router.h"
#include "server/ops/CommandLine.h"
#include "server/ops/Config.h"

#include <memory>

namespace Quibblix::Server::Api {

// Builds the accounts over the data folder's database and registers their endpoints: login,
// registration, password reset, the puzzle, server info, language, logout, client statistics,
// account changes and the rate and share reports. The routes keep the accounts alive, and so does
// whoever holds the result.
std::shared_ptr<Accounts::AccountsModule> RegisterAccountRoutes(Router& router, const ServerOptions& options,
                                                                const Config& config);

// The same over accounts already built.
void RegisterAccountRoutes(Router& router, const std::shared_ptr<Accounts::AccountsModule>& accounts);

} // namespace Quibblix::Server::Api
