#pragma once

#include "common/Languages.h"
#include "server/accounts/Mail.h"
#include "server/store/UserStore.h"

#include <QString>

namespace Quibblix::Server::Accounts {

// A temporary password for a forgotten one, which must be changed at the next login. The one a
// player asks for by mail is offered beside the account's own password until one of them is used
// or a day has passed: anybody may ask for a reset of an address, and only its owner reads the mail.
// The one an operator sets replaces the password at once.
class PasswordReset {
public:
    static constexpr int TEMPORARY_PASSWORD_LENGTH = 12;
    static constexpr qint64 OFFER_HOURS = 24;

    PasswordReset(Store::UserStore& store, Mailer& mailer);

    // Sets a new temporary password (revoking every login token) and returns it; none for an
    // unknown user.
    std::optional<QString> SetTemporaryPassword(UserId user);

    enum class Delivery { Offered, Set };
    // The message that tells the user the temporary password, in the user's language.
    static Mail TemporaryPasswordMail(const QString& to, const QString& userName, const QString& temporaryPassword,
                                      Common::Languages language, const QDateTime& nowUtc, Delivery delivery);

    // Sets a temporary password and mails it to the account's address. False when the user is
    // unknown or has no address.
    bool ResetAndMail(UserId user, Common::Languages language, const QDateTime& nowUtc);
    // Offers a temporary password beside the account's own and mails it; false as ResetAndMail.
    bool OfferAndMail(UserId user, Common::Languages language, const QDateTime& nowUtc);

private:
    Store::UserStore& store;
    Mailer& mailer;
};

} // namespace Quibblix::Server::Accounts
