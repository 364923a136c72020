/*
 * Builds the accounts' parts over one database and hands them references to each other, so the
 * order in which they come to life matters.
 */
#include "server/accounts/AccountsModule.h"

namespace Quibblix::Server::Accounts {

// Members start in the header's order, not this list's; this->settings is read because the
// parameter has been moved from.
AccountsModule::AccountsModule(AccountsSettings settings, const QString& dataFolder)
    : settings(std::move(settings)),
      database(Store::Database::OpenIn(dataFolder)),
      users(*database),
      sessions(this->settings.ProcessName, this->settings.SessionIdleLifetime),
      profiles(users),
      puzzles(this->settings.PuzzleTimeout),
      mail(this->settings, dataFolder),
      reset(users, mail),
      service(this->settings, users, sessions, profiles, puzzles, reset),
      changes(users, sessions, presence),
      info(this->settings, users, sessions, presence, profiles),
      reports(users, sessions, profiles)
{
}

} // namespace Quibblix::Server::Accounts
