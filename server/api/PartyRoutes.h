#pragma once

#include "net/wire/UserProfile.h"
#include "server/accounts/Sessions.h"
#include "server/party/Parties.h"
#include "server/party/PartyPlayer.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace Quibblix::Server {
class Router;
}

namespace Quibblix::Server::Api {

// What the party routes ask of the accounts: who a session's user is, what they bring into a party,
// who a friend is and whether they are online, and the profile that LeaveParty answers with.
struct PartyRouteAccounts {
    Accounts::Sessions& Sessions;
    // The player's values for a party in that language; none for an unknown user.
    std::function<std::optional<PartyPlayer>(UserId, Common::Languages)> PlayerOf;
    std::function<std::optional<UserId>(const QString& userName)> FindUser;
    std::function<bool(UserId, const QDateTime& nowUtc)> IsOnline;
    std::function<std::optional<Common::UserProfile>(UserId, Common::Languages)> ProfileOf;
};

// The lobby's and the game screen's party endpoints.
void RegisterPartyRoutes(Router& router, Parties& parties, const PartyRouteAccounts& accounts);

} // namespace Quibblix::Server::Api
