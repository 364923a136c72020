#pragma once

#include "common/Languages.h"
#include "server/accounts/Mail.h"
#include "server/store/UserStore.h"

#include <QString>

namespace Quibblix::Server::Accounts {

// Replaces a forgotten password with a temporary one that must be changed at the next login.
class PasswordReset {
public:
    static constexpr int TEMPORARY_PASSWORD_LENGTH = 12;

    PasswordReset(Store::UserStore& store, Mailer& mailer);

    // Sets a new temporary password (revoking every login token) and returns it; none for an
    // unknown user.
    std::optional<QString> SetTemporaryPassword(UserId user);

    // The message that tells the user the temporary password, in the user's language.
    static Mail TemporaryPasswordMail(const QString& to, const QString& userName, const QString& temporaryPassword,
                                      Common::Languages language, const QDateTime& nowUtc);

    // Both: sets the password and mails it to the account's address. False when the user is
    // unknown or has no address.
    bool ResetAndMail(UserId user, Common::Languages language, const QDateTime& nowUtc);

private:
    Store::UserStore& store;
    Mailer& mailer;
};

} // namespace Quibblix::Server::Accounts
