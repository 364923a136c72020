#pragma once

#include "server/party/PartyEvents.h"

namespace Quibblix::Server::Store {
struct UserRecord;
}
namespace Quibblix::Server::Economy {
class EconomyService;
}

namespace Quibblix::Server::Api {

// Writes what the parties report: each player's stars, strength, counts and used-up item into the
// accounts, with the economy's progress and missions, all players of a party in one transaction.
class PartyResultsRecorder final : public PartyEvents {
public:
    explicit PartyResultsRecorder(Economy::EconomyService& economy);

    bool WordAccepted(UserId player, Common::Languages language, const QString& bareWord,
                      const QDateTime& nowUtc) override;
    void PlayerLeftEarly(Common::Languages language, bool friendParty, const PlayerOutcome& player,
                         const QDateTime& nowUtc) override;
    void PartyEnded(const PartyOutcome& outcome, const QDateTime& nowUtc) override;

private:
    static void ApplyStats(Common::Languages language, Store::UserRecord& user, const PlayerOutcome& outcome);

    Economy::EconomyService& economy;
};

} // namespace Quibblix::Server::Api
