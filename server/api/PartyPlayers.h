#pragma once

#include "server/party/PartyPlayer.h"
#include "server/store/UserStore.h"

#include <optional>

namespace Quibblix::Server::Api {

// A stored user as a party player in a language: name, symbol, the item won on the lucky wheel,
// rank and strength in that language. None for an unknown user.
std::optional<PartyPlayer> PartyPlayerOf(Store::UserStore& store, UserId user, Common::Languages language);

} // namespace Quibblix::Server::Api
