#pragma once

#include "net/wire/UserProfile.h"
#include "server/accounts/AccountsModule.h"
#include "server/accounts/Sessions.h"
#include "server/api/PartiesModule.h"
#include "server/economy/EconomyModule.h"
#include "server/ops/Config.h"
#include "server/party/Parties.h"
#include "server/party/PartyPlayer.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>

namespace Quibblix::Server {
class Router;
}

namespace Quibblix::Server::Api {

// What the party routes reach: the parties, the sessions, and what they ask of the accounts (what a
// user brings into a party, who a friend is and whether they are online, the profile that
// LeaveParty answers with).
struct PartyRouteServices {
    Server::Parties& Parties;
    Accounts::Sessions& Sessions;
    // The player's values for a party in that language; none for an unknown user.
    std::function<std::optional<PartyPlayer>(UserId, Common::Languages)> PlayerOf;
    std::function<std::optional<UserId>(const QString& userName)> FindUser;
    std::function<bool(UserId, const QDateTime& nowUtc)> IsOnline;
    std::function<std::optional<Common::UserProfile>(UserId, Common::Languages, const QDateTime& nowUtc)> ProfileOf;
    // Whatever the references above live in; the routes keep it alive.
    std::shared_ptr<void> Owner;
};

// The lobby's and the game screen's party endpoints.
void RegisterPartyRoutes(Router& router, PartyRouteServices services);

// Builds the party engine over the accounts and the economy with the config's [parties], [bots]
// and [maintenance] tables and registers its endpoints; the routes keep it alive, and so does
// whoever holds the result, whose Parties() the server's timer advances.
std::shared_ptr<PartiesModule> RegisterPartyRoutes(Router& router,
                                                   const std::shared_ptr<Accounts::AccountsModule>& accounts,
                                                   const std::shared_ptr<Economy::EconomyModule>& economy,
                                                   const Config& config);

} // namespace Quibblix::Server::Api
