#pragma once

#include "common/Languages.h"
#include "common/UserSymbolInfo.h"
#include "server/common/Ids.h"

namespace Quibblix::Server::Accounts {

// What the accounts ask of the party engine, and tell it; the server's composition wires it to the
// engine.
class PartyPresence {
public:
    virtual ~PartyPresence() = default;
    virtual bool IsInParty(UserId user) const = 0;
    virtual qint32 PartyOnlineCount(Common::Languages language) const = 0;
    // A player's new symbol, for the party the player is in.
    virtual void SymbolChanged(UserId user, const Common::UserSymbolInfo& symbol) = 0;
};

} // namespace Quibblix::Server::Accounts
