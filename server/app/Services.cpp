/*
 * Builds the accounts, economy and party modules on one router and, at each tick, moves the
 * parties forward and publishes their counts.
 */
#include "server/app/Services.h"

#include "server/api/AccountRoutes.h"
#include "server/api/EconomyRoutes.h"
#include "server/api/PartyRoutes.h"

namespace Quibblix::Server {

// The members are initialised in the order the class declares them, which matters here: the
// economy needs the accounts, and the parties need both.
Services::Services(Router& router, const ServerOptions& options, const Config& config)
    : accounts(Api::RegisterAccountRoutes(router, options, config)),
      economy(Api::RegisterEconomyRoutes(router, accounts, config)),
      parties(Api::RegisterPartyRoutes(router, accounts, economy, config))
{
}

void Services::Tick(const QDateTime& nowUtc, Metrics& metrics)
{
    Parties& all = parties->Parties();
    // Advancing comes first, so the gauges show the state after this tick.
    all.Advance(nowUtc);
    int partyCount = 0;
    // Parties are counted per language, so their total is summed here.
    for (int language = 0; language < Common::LANGUAGE_COUNT; ++language)
        partyCount += all.PartyCount(Common::Languages(language));
    metrics.SetGauge("parties", "Parties in memory.", partyCount);
    metrics.SetGauge("players_online", "People in a party.", all.PlayerCount());
    metrics.SetGauge("bots", "Bots in parties.", all.BotCount());
}

} // namespace Quibblix::Server
