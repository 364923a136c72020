#pragma once

#include "server/accounts/AccountsModule.h"
#include "server/api/PartyRoutes.h"
#include "server/app/PartyWiring.h"
#include "server/economy/EconomyModule.h"
#include "server/http/Router.h"
#include "server/ops/CommandLine.h"
#include "server/ops/Config.h"
#include "server/ops/Metrics.h"
#include "server/party/Parties.h"
#include "server/party/WordSources.h"

#include <QDateTime>
#include <memory>

namespace Quibblix::Server {

// The game's services built over the data folder, wired to each other, with every group's routes
// registered on the router.
class Services {
public:
    Services(Router& router, const ServerOptions& options, const Config& config);
    ~Services();

    Accounts::AccountsModule& Accounts() { return *accounts; }

    // Advances every party to the time given and shows the counts on the metrics page.
    void Tick(const QDateTime& nowUtc, Metrics& metrics);

private:
    std::shared_ptr<Accounts::AccountsModule> accounts;
    std::shared_ptr<Economy::EconomyModule> economy;
    std::unique_ptr<PartyEventsToEconomy> partyEvents;
    std::unique_ptr<WordSources> words;
    std::unique_ptr<Parties> parties;
    std::unique_ptr<PresenceOfParties> presence;
    // The party routes keep a reference to it.
    std::unique_ptr<Api::PartyRouteAccounts> partyAccounts;
};

} // namespace Quibblix::Server
