/*
 * Declares a service that reports server settings and activity counts and switches a user's
 * language. It holds no state of its own and works on the objects it was given.
 */
#pragma once

#include "net/wire/Responses.h"
#include "server/accounts/AccountsSettings.h"
#include "server/accounts/PartyPresence.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/Sessions.h"

namespace Quibblix::Server::Accounts {

// What the server says about itself, and the language switch that comes with the same counts.
class ServerInfoService {
public:
    ServerInfoService(const AccountsSettings& settings, Store::UserStore& store, Sessions& sessions,
                      const PartyPresence& parties, Profiles& profiles);

    Common::Responses::ServerInfoResponse GetServerInfo(Common::Languages language, const QDateTime& nowUtc);
    // Needs both ids: the user for the stored language and the session for the current one.
    Common::Responses::ChangeLanguageResponse ChangeLanguage(UserId user, const QString& sessionId,
                                                             Common::Languages language, const QDateTime& nowUtc);

private:
    // These members are references, so the objects passed to the constructor must outlive the
    // service. As the settings are not copied, each answer reads their current values.
    const AccountsSettings& settings;
    Store::UserStore& store;
    Sessions& sessions;
    const PartyPresence& parties;
    Profiles& profiles;
};

} // namespace Quibblix::Server::Accounts
