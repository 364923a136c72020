#pragma once

#include "net/wire/Requests.h"
#include "net/wire/Responses.h"
#include "server/accounts/PartyPresence.h"
#include "server/accounts/Sessions.h"
#include "server/store/UserStore.h"

namespace Quibblix::Server::Accounts {

// UpdateUser: the symbol alone changes without a password; a new name, address or password needs
// the current password. Everything asked for is checked first and then stored in one transaction,
// or nothing is.
class AccountChanges {
public:
    AccountChanges(Store::UserStore& store, Sessions& sessions, PartyPresence& parties);

    Common::Responses::BaseServerResponse UpdateUser(UserId user, const QString& sessionId,
                                                     const Common::Requests::UpdateUserRequest& request);

private:
    Store::UserStore& store;
    Sessions& sessions;
    PartyPresence& parties;
};

} // namespace Quibblix::Server::Accounts
