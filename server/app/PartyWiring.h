#pragma once

#include "server/accounts/AccountsModule.h"
#include "server/accounts/PartyPresence.h"
#include "server/economy/EconomyService.h"
#include "server/party/Parties.h"
#include "server/party/PartyEvents.h"

namespace Quibblix::Server {

// What the party engine reports goes to the economy, which keeps the player's stars, counts,
// achievements and missions (on the accounts' records, one transaction per report).
class PartyEventsToEconomy final : public PartyEvents {
public:
    explicit PartyEventsToEconomy(Economy::EconomyService& economy) : economy(economy) {}

    bool WordAccepted(UserId player, Common::Languages language, const QString& bareWord, const QDateTime&) override
    {
        return economy.WordAccepted(player, language, bareWord);
    }
    void PlayerLeftEarly(Common::Languages language, bool friendParty, const PlayerOutcome& player,
                         const QDateTime& nowUtc) override
    {
        economy.PlayerLeftEarly(language, friendParty, player, nowUtc);
    }
    void PartyEnded(const PartyOutcome& outcome, const QDateTime& nowUtc) override
    {
        economy.PartyEnded(outcome, nowUtc);
    }

private:
    Economy::EconomyService& economy;
};

// What the accounts ask of the parties: whether a user is in one, and how many run per language.
class PresenceOfParties final : public Accounts::PartyPresence {
public:
    explicit PresenceOfParties(const Parties& parties) : parties(parties) {}

    bool IsInParty(UserId user) const override { return parties.InParty(user); }
    qint32 PartyOnlineCount(Common::Languages language) const override { return parties.PartyCount(language); }

private:
    const Parties& parties;
};

} // namespace Quibblix::Server
