#pragma once

#include "server/accounts/AccountsModule.h"
#include "server/economy/EconomyService.h"
#include "server/store/SqliteEconomyStore.h"

namespace Quibblix::Server::Economy {

// The economy built over the accounts' database, with its part of every profile the accounts
// build. Its accounts outlive it.
class EconomyModule final : private Accounts::ProfilePart {
public:
    EconomyModule(Accounts::AccountsModule& accounts, EconomyRules rules);

    Store::SqliteEconomyStore& Store() { return store; }
    Economy::EconomyService& Service() { return economy; }

private:
    void AddTo(Common::UserProfile& profile, const Store::UserRecord& user, Common::Languages language,
               const QDateTime& nowUtc) override;

    Store::SqliteEconomyStore store;
    EconomyService economy;
};

} // namespace Quibblix::Server::Economy
