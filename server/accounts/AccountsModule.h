#pragma once

#include "server/accounts/AccountChanges.h"
#include "server/accounts/AccountService.h"
#include "server/accounts/AccountsSettings.h"
#include "server/accounts/ClientReports.h"
#include "server/accounts/IAmNotRobotPuzzles.h"
#include "server/accounts/MailDelivery.h"
#include "server/accounts/PartyPresence.h"
#include "server/accounts/PasswordReset.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/ServerInfoService.h"
#include "server/accounts/Sessions.h"
#include "server/store/Database.h"
#include "server/store/SqliteUserStore.h"

#include <memory>

namespace Quibblix::Server::Accounts {

// Everything the accounts are made of, built once over the data folder's database; the other
// modules reach the store, the sessions and the profiles through it.
class AccountsModule {
public:
    AccountsModule(AccountsSettings settings, const QString& dataFolder);

    Store::Database& Database() { return *database; }
    Store::SqliteUserStore& Users() { return users; }
    Accounts::Sessions& Sessions() { return sessions; }
    Accounts::Profiles& Profiles() { return profiles; }
    IAmNotRobotPuzzles& Puzzles() { return puzzles; }
    AccountService& Service() { return service; }
    AccountChanges& Changes() { return changes; }
    ServerInfoService& Info() { return info; }
    ClientReports& Reports() { return reports; }

    // Until the party engine is wired here, nobody counts as being in a party.
    void SetPartyPresence(PartyPresence& parties) { presence.Target = &parties; }

private:
    // Forwards to the party engine once it is set.
    struct PresenceSlot final : PartyPresence {
        PartyPresence* Target = nullptr;
        bool IsInParty(UserId user) const override { return Target && Target->IsInParty(user); }
        qint32 PartyOnlineCount(Common::Languages language) const override
        {
            return Target ? Target->PartyOnlineCount(language) : 0;
        }
        void SymbolChanged(UserId user, const Common::UserSymbolInfo& symbol) override
        {
            if (Target)
                Target->SymbolChanged(user, symbol);
        }
    };

    AccountsSettings settings;
    std::unique_ptr<Store::Database> database;
    Store::SqliteUserStore users;
    Accounts::Sessions sessions;
    Accounts::Profiles profiles;
    IAmNotRobotPuzzles puzzles;
    MailDelivery mail;
    PasswordReset reset;
    PresenceSlot presence;
    AccountService service;
    AccountChanges changes;
    ServerInfoService info;
    ClientReports reports;
};

} // namespace Quibblix::Server::Accounts
