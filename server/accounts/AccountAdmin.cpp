/*
 * Carries out two account commands for an operator, directly on the database in a data folder.
 * Each opens the store for itself, writes its outcome to `out` and returns an exit code: 0 for
 * done, 1 when the stored accounts do not allow it, 2 for unacceptable input. Input checks in
 * AddUser come before the database is opened, so a rejected call does not touch it.
 */
#include "server/accounts/AccountAdmin.h"

#include "common/UserSymbolInfo.h"
#include "server/accounts/AccountInput.h"
#include "server/accounts/MailDelivery.h"
#include "server/accounts/PasswordHasher.h"
#include "server/accounts/PasswordReset.h"
#include "server/store/Database.h"
#include "server/store/SqliteUserStore.h"

#include <istream>
#include <memory>
#include <ostream>

namespace Quibblix::Server::Accounts {

int AddUser(const QString& dataFolder, const QString& name, const QString& email, std::istream& in, std::ostream& out,
            const QDateTime& nowUtc)
{
    const QString address = AccountInput::TrimmedEmail(email);
    std::string line;
    // Without any input the line stays empty, and the strength check below then judges an empty
    // password.
    std::getline(in, line);
    const QString password = QString::fromStdString(line);
    if (!AccountInput::IsUserNameAcceptable(name)) {
        out << "the user name is not acceptable\n";
        return 2;
    }
    // The address is optional: an empty one skips the check, and the account is added without it.
    if (!address.isEmpty() && !AccountInput::IsEmailAcceptable(address)) {
        out << "the e-mail address is not acceptable\n";
        return 2;
    }
    if (!AccountInput::IsPasswordStrongEnough(password)) {
        out << "the password is not strong enough\n";
        return 2;
    }
    auto database = Store::Database::OpenIn(dataFolder);
    Store::SqliteUserStore store(*database);
    const auto outcome = store.Register({name, address, PasswordHasher::Hash(password),
                                         Common::UserSymbolInfo::CreateDefault().ToString(),
                                         Common::Languages::English, nowUtc});
    // Register itself reports a name or address already in use, so no lookup is needed beforehand.
    if (outcome.Taken != Store::Clash::None) {
        out << (outcome.Taken == Store::Clash::UserName ? "the user name is taken\n" : "the e-mail address is taken\n");
        return 1;
    }
    out << "user " << name.toStdString() << " added\n";
    return 0;
}

int ResetUserPassword(const QString& dataFolder, const Config& config, const QString& name, std::ostream& out,
                      const QDateTime& nowUtc)
{
    auto database = Store::Database::OpenIn(dataFolder);
    Store::SqliteUserStore store(*database);
    const auto user = store.FindByName(name);
    if (!user) {
        out << "no such user\n";
        return 1;
    }
    const AccountsSettings settings = ReadAccountsSettings(config);
    MailDelivery mailer(settings, dataFolder);
    PasswordReset reset(store, mailer);
    const auto record = store.Read(*user);
    // False leads on to the second way: a temporary password is set and printed for the operator.
    if (reset.ResetAndMail(*user, record->Language, nowUtc)) {
        // The mailer is local to this function, so it is flushed before success is reported and
        // the function returns.
        mailer.Flush();
        out << "a temporary password was mailed to the account's address\n";
        return 0;
    }
    const auto password = reset.SetTemporaryPassword(*user);
    out << "the account has no e-mail address; its temporary password, to hand over in person: "
        << password->toStdString() << "\n";
    return 0;
}

} // namespace Quibblix::Server::Accounts
