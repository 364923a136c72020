/*
 * Builds the party engine from its settings and links it both ways with the accounts and the
 * economy.
 */
#include "server/api/PartiesModule.h"

namespace Quibblix::Server::Api {

namespace {

// The dictionaries the build generates, unless the config names a folder.
QString DictionaryFolderOf(const PartySettings& settings)
{
    return settings.DictionaryFolder.isEmpty() ? QStringLiteral(QUIBBLIX_SERVER_DICTIONARIES_DIR)
                                               : settings.DictionaryFolder;
}

} // namespace

// Initialisation follows the order of the members in the header, where parties comes last because
// it is given words and results.
PartiesModule::PartiesModule(const PartySettings& settings, Accounts::AccountsModule& accounts,
                             Economy::EconomyModule& economy, quint32 seed)
    : words(DictionaryFolderOf(settings), settings.Rules), results(economy.Service()),
      parties(settings.Rules, words, results, seed)
{
    parties.SetMaintenance(settings.MaintenanceScheduled);
    accounts.SetPartyPresence(*this);
}

} // namespace Quibblix::Server::Api
