#pragma once

#include "common/Party.h"
#include "server/party/PartyEvents.h"

namespace Quibblix::Server {

// The strength a user gains or loses against everyone else in the party, by their final order:
// more against stronger opponents, and less the nearer the user's strength lies to its bounds.
int StrengthDeltaFor(const Common::Party& party, const Common::Party::User& user);

// The user's result if the party ends for them now (stars by the shared rules).
PlayerOutcome OutcomeOf(const Common::Party& party, const Common::Party::User& user, UserId id,
                        std::vector<QStringList> wordsPerRound, int longestWordRoundCount);

} // namespace Quibblix::Server
