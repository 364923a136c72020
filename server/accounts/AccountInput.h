#pragma once

#include <QString>
#include <QStringView>

namespace Quibblix::Server::Accounts {

// The server's own checks of what a user typed: the client's checks, which a modified client may
// skip, plus the limits the client has none of.
class AccountInput {
public:
    static constexpr qsizetype MAX_USER_NAME_LENGTH = 20;
    static constexpr qsizetype MAX_EMAIL_LENGTH = 254;
    static constexpr qsizetype MAX_PASSWORD_LENGTH = 128;

    static bool IsUserNameAcceptable(QStringView userName);
    // For an address already trimmed of surrounding white space; "" is not an address.
    static bool IsEmailAcceptable(QStringView email);
    static bool IsPasswordStrongEnough(QStringView password);
    // A symbol a user may choose: four characters, a selectable symbol (never the reserved one)
    // and three colour characters of the encoding alphabet.
    static bool IsSymbolAcceptable(QStringView symbolData);
    // The address as the forms send it: surrounding white space removed, null read as "".
    static QString TrimmedEmail(const QString& email);
};

} // namespace Quibblix::Server::Accounts
