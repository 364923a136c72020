#pragma once

#include "server/accounts/AccountsModule.h"
#include "server/accounts/PartyPresence.h"
#include "server/api/PartyResultsRecorder.h"
#include "server/api/PartySettings.h"
#include "server/economy/EconomyModule.h"
#include "server/party/Parties.h"
#include "server/party/WordSources.h"

#include <memory>

namespace Quibblix::Server::Api {

// The party engine built for the server: its dictionaries, its results written to the accounts
// and the economy, and the accounts told who is in a party. Its accounts and economy outlive it.
class PartiesModule final : public Accounts::PartyPresence {
public:
    PartiesModule(const PartySettings& settings, Accounts::AccountsModule& accounts, Economy::EconomyModule& economy,
                  quint32 seed);

    Server::Parties& Parties() { return parties; }

    bool IsInParty(UserId user) const override { return parties.InParty(user); }
    qint32 PartyOnlineCount(Common::Languages language) const override { return parties.PartyCount(language); }
    void SymbolChanged(UserId user, const Common::UserSymbolInfo& symbol) override { parties.UpdateSymbol(user, symbol); }

private:
    WordSources words;
    PartyResultsRecorder results;
    Server::Parties parties;
};

} // namespace Quibblix::Server::Api
