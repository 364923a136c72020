#include "server/app/Services.h"

#include "server/api/AccountRoutes.h"
#include "server/api/EconomyRoutes.h"
#include "server/api/PartyPlayers.h"
#include "server/api/PartyRoutes.h"
#include "server/api/PartySettings.h"
#include "server/ops/ServerInfoValues.h"

#include <random>

namespace Quibblix::Server {

Services::Services(Router& router, const ServerOptions& options, const Config& config)
{
    accounts = Api::RegisterAccountRoutes(router, options, config);
    economy = Api::RegisterEconomyRoutes(router, accounts, config);

    const float continueShortening =
        ReadServerInfoValues(config.Section("server_info")).ContinueButtonDecreaseWaitTimeSec;
    const Api::PartySettings settings = Api::ReadPartySettings(config, continueShortening);
    partyEvents = std::make_unique<PartyEventsToEconomy>(economy->Service());
    words = std::make_unique<WordSources>(
        settings.DictionaryFolder.isEmpty() ? QStringLiteral(QUIBBLIX_DICTIONARIES_DIR) : settings.DictionaryFolder,
        settings.Rules);
    parties = std::make_unique<Parties>(settings.Rules, *words, *partyEvents, std::random_device()());
    parties->SetMaintenance(settings.MaintenanceScheduled);
    presence = std::make_unique<PresenceOfParties>(*parties);
    accounts->SetPartyPresence(*presence);

    Accounts::AccountsModule& a = *accounts;
    Parties& p = *parties;
    partyAccounts = std::make_unique<Api::PartyRouteAccounts>(Api::PartyRouteAccounts{
        a.Sessions(),
        [&a](UserId user, Common::Languages language) { return Api::PartyPlayerOf(a.Users(), user, language); },
        [&a](const QString& userName) { return a.Users().FindByName(userName); },
        // The sessions tell no single user's presence yet: a friend counts as online while playing.
        [&p](UserId user, const QDateTime&) { return p.InParty(user); },
        [&a](UserId user, Common::Languages language) {
            return a.Profiles().ProfileOf(user, language, QDateTime::currentDateTimeUtc());
        },
    });
    Api::RegisterPartyRoutes(router, p, *partyAccounts);
}

Services::~Services() = default;

void Services::Tick(const QDateTime& nowUtc, Metrics& metrics)
{
    parties->Advance(nowUtc);
    int partyCount = 0;
    for (int language = 0; language < Common::LANGUAGE_COUNT; ++language)
        partyCount += parties->PartyCount(Common::Languages(language));
    metrics.SetGauge("parties", "Parties in memory.", partyCount);
    metrics.SetGauge("players_online", "People in a party.", parties->PlayerCount());
    metrics.SetGauge("bots", "Bots in parties.", parties->BotCount());
}

} // namespace Quibblix::Server
