#pragma once

#include "net/wire/Requests.h"
#include "net/wire/Responses.h"
#include "server/accounts/AccountsSettings.h"
#include "server/accounts/IAmNotRobotPuzzles.h"
#include "server/accounts/PasswordReset.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/Sessions.h"

#include <string>

namespace Quibblix::Server::Accounts {

// Logging in, registering and resetting a password. The "password hash" a login hands out is a
// random login token: the client keeps it for its next logins, the store keeps only its digest,
// and a new or reset password revokes it.
class AccountService {
public:
    AccountService(const AccountsSettings& settings, Store::UserStore& store, Sessions& sessions, Profiles& profiles,
                   IAmNotRobotPuzzles& puzzles, PasswordReset& reset);

    Common::Responses::LoginResponse Login(const Common::Requests::LoginRequest& request, const QDateTime& nowUtc);
    Common::Responses::LoginResponse RegisterUser(const Common::Requests::RegisterUserRequest& request,
                                                  const std::string& clientAddress, const QDateTime& nowUtc);
    Common::Responses::BaseServerResponse ResetPassword(const Common::Requests::ResetPasswordRequest& request,
                                                        const std::string& clientAddress, const QDateTime& nowUtc);
    Common::Responses::IAmNotRobotPuzzleResponse GetIAmNotRobotPuzzle(const std::string& clientAddress,
                                                                      const QDateTime& nowUtc);
    Common::Responses::BaseServerResponse Logout(const QString& sessionId);

private:
    bool TooOld(const QString& clientVersion) const;
    Common::Responses::LoginResponse LoggedIn(UserId user, const QString& token, Common::Languages language,
                                              const QDateTime& nowUtc);

    const AccountsSettings& settings;
    Store::UserStore& store;
    Sessions& sessions;
    Profiles& profiles;
    IAmNotRobotPuzzles& puzzles;
    PasswordReset& reset;
};

} // namespace Quibblix::Server::Accounts
