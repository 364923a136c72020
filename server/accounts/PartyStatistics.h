#pragma once

#include "server/party/PartyEvents.h"
#include "server/store/UserStore.h"

namespace Quibblix::Server::Accounts {

// Writes what a party did to its human players' statistics in the party's language: stars and
// strength change by the engine's deltas (held within their bounds), the party, a win, the rounds
// won and the words found are counted, the best score and the longest word kept, and an extra
// letter or multiplier taken into round 1 is used up. All players in one transaction; an account
// that no longer exists is passed over.
class PartyStatistics {
public:
    explicit PartyStatistics(Store::UserStore& store);

    void PartyEnded(const PartyOutcome& party);
    // A player who left a running party early played it and lost it.
    void PlayerLeftEarly(Common::Languages language, const PlayerOutcome& player);

private:
    Store::UserStore& store;
};

} // namespace Quibblix::Server::Accounts
