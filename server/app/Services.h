#pragma once

#include "server/accounts/AccountsModule.h"
#include "server/api/PartiesModule.h"
#include "server/economy/EconomyModule.h"
#include "server/http/Router.h"
#include "server/ops/CommandLine.h"
#include "server/ops/Config.h"
#include "server/ops/Metrics.h"

#include <QDateTime>
#include <memory>

namespace Quibblix::Server {

// The game's services built over the data folder, wired to each other, with every group's routes
// registered on the router.
class Services {
public:
    Services(Router& router, const ServerOptions& options, const Config& config);

    Accounts::AccountsModule& Accounts() { return *accounts; }

    // Advances every party to the time given and shows the counts on the metrics page.
    void Tick(const QDateTime& nowUtc, Metrics& metrics);

private:
    std::shared_ptr<Accounts::AccountsModule> accounts;
    std::shared_ptr<Economy::EconomyModule> economy;
    std::shared_ptr<Api::PartiesModule> parties;
};

} // namespace Quibblix::Server
