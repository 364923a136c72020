#pragma once

#include "net/wire/UserProfile.h"
#include "server/accounts/Sessions.h"
#include "server/economy/Economy.h"
#include "server/http/Router.h"

#include <functional>
#include <optional>

namespace Quibblix::Server::Api {

// The accounts' one builder of a user's wire profile; none for a user that does not exist.
using ProfileBuilder = std::function<std::optional<Common::UserProfile>(UserId, Common::Languages)>;

// The lucky wheel, hints, achievements, leaderboard, unknown and watched words, news and the
// marathon switch.
void AddEconomyRoutes(Router& router, Accounts::Sessions& sessions, Economy::Economy& economy,
                      ProfileBuilder profileOf);

} // namespace Quibblix::Server::Api
