#pragma once

#include "common/Languages.h"
#include "server/common/Ids.h"

namespace Quibblix::Server::Accounts {

// What the accounts ask of the party engine; the server's composition wires it to the engine.
class PartyPresence {
public:
    virtual ~PartyPresence() = default;
    virtual bool IsInParty(UserId user) const = 0;
    virtual qint32 PartyOnlineCount(Common::Languages language) const = 0;
};

} // namespace Quibblix::Server::Accounts
