#pragma once

#include <QDateTime>
#include <QString>
#include <iosfwd>
#include <string>

namespace Quibblix::Server {
class Config;
}

namespace Quibblix::Server::Accounts {

// The operator's account commands on a data folder; each returns the process's exit code and
// writes what it did to `out`.

// Adds an account with the password read from the first line of `in`: never from the command
// line, where other users of the machine could read it.
int AddUser(const QString& dataFolder, const QString& name, const QString& email, std::istream& in, std::ostream& out,
            const QDateTime& nowUtc);

// Gives an account a temporary password that must be changed at the next login: mailed to the
// account's address, or shown to the operator for an account without one.
int ResetUserPassword(const QString& dataFolder, const Config& config, const QString& name, std::ostream& out,
                      const QDateTime& nowUtc);

} // namespace Quibblix::Server::Accounts
