/*
 * Builds the economy's store and service over the accounts' database and adds itself to the
 * accounts' profile parts, so that AddTo can fill in the economy's fields.
 */
#include "server/economy/EconomyModule.h"

namespace Quibblix::Server::Economy {

EconomyModule::EconomyModule(Accounts::AccountsModule& accounts, EconomyRules rules)
    : store(accounts.Database(), accounts.Users()), economy(store, rules)
{
    accounts.Profiles().Add(*this);
}

void EconomyModule::AddTo(Common::UserProfile& profile, const Store::UserRecord& user, Common::Languages,
                          const QDateTime& nowUtc)
{
    economy.FillProfile(profile, user.Id, nowUtc);
}

} // namespace Quibblix::Server::Economy
