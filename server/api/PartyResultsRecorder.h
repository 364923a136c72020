#pragma once

#include "server/party/PartyEvents.h"

namespace Quibblix::Server::Store {
class UserStore;
}
namespace Quibblix::Server::Economy {
class EconomyService;
}

namespace Quibblix::Server::Api {

// Writes what the parties report: each player's stars, strength, counts and used-up item into the
// accounts (all players of a party in one transaction), then the economy's progress and missions.
class PartyResultsRecorder final : public PartyEvents {
public:
    PartyResultsRecorder(Store::UserStore& users, Economy::EconomyService& economy);

    bool WordAccepted(UserId player, Common::Languages language, const QString& bareWord,
                      const QDateTime& nowUtc) override;
    void PlayerLeftEarly(Common::Languages language, bool friendParty, const PlayerOutcome& player,
                         const QDateTime& nowUtc) override;
    void PartyEnded(const PartyOutcome& outcome, const QDateTime& nowUtc) override;

private:
    void WriteStats(Common::Languages language, const std::vector<PlayerOutcome>& players);

    Store::UserStore& users;
    Economy::EconomyService& economy;
};

} // namespace Quibblix::Server::Api
