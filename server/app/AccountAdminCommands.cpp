/*
 * Describes the two account subcommands as data: a name, a help text, a function that declares the
 * options and a function that does the work. The first function ties each option to a field of an
 * AccountArguments, and the second reads that field once the command line has been parsed. The
 * work itself is done by the functions of the Accounts namespace, which get the data folder, the
 * streams and the current time.
 */
#include "server/app/AccountAdminCommands.h"

#include "server/accounts/AccountAdmin.h"

#include <CLI/CLI.hpp>
#include <QDateTime>
#include <iostream>
#include <memory>

namespace Quibblix::Server {

namespace {

QString FolderOf(const ServerOptions& options) { return QString::fromStdString(options.DataFolder.string()); }

struct AccountArguments {
    std::string Name;
    std::string Email;
};

} // namespace

std::vector<AdminCommand> AccountAdminCommands()
{
    // CLI11 keeps a reference to the bound variable and writes to it while parsing, after this
    // function has returned. The shared pointers captured by both lambdas keep the fields alive
    // until then.
    auto addUser = std::make_shared<AccountArguments>();
    auto reset = std::make_shared<AccountArguments>();
    return {
        AdminCommand{"add-user", "Adds an account; its password is read from the standard input.",
                     [addUser](CLI::App& command) {
                         command.add_option("--name", addUser->Name, "the user name")->required();
                         // Not required: without it the field stays empty and AddUser gets an
                         // empty address.
                         command.add_option("--email", addUser->Email, "the e-mail address");
                     },
                     [addUser](const ServerOptions& options, const Config&) {
                         return Accounts::AddUser(FolderOf(options), QString::fromStdString(addUser->Name),
                                                  QString::fromStdString(addUser->Email), std::cin, std::cout,
                                                  QDateTime::currentDateTimeUtc());
                     }},
        AdminCommand{"reset-password", "Gives an account a temporary password that must be changed at login.",
                     [reset](CLI::App& command) {
                         command.add_option("--name", reset->Name, "the user name")->required();
                     },
                     [reset](const ServerOptions& options, const Config& config) {
                         return Accounts::ResetUserPassword(FolderOf(options), config,
                                                            QString::fromStdString(reset->Name), std::cout,
                                                            QDateTime::currentDateTimeUtc());
                     }},
    };
}

} // namespace Quibblix::Server
