/*
 * Connects the economy endpoints to EconomyService. Each handler lets WithSessionUser resolve the
 * session to a user, calls the service, and shapes the result: a full profile through
 * ProfileAnswer, a bare code through Plain, or a response that the handler fills or passes on. The
 * handlers share one Context, which keeps the modules alive and holds references to the sessions
 * and the service.
 */
#include "server/api/EconomyRoutes.h"

#include "server/api/SessionGuard.h"
#include "server/economy/EconomySettings.h"

namespace Quibblix::Server::Api {

namespace {

namespace E = Wire::Endpoints;
using namespace Common::Responses;
using Common::Languages;

// What every handler needs: the services and the session's user and language.
struct Context {
    // The two references below point into these modules, so a Context must own a share of both for
    // as long as it is used.
    std::shared_ptr<Accounts::AccountsModule> accounts;
    std::shared_ptr<Economy::EconomyModule> module;
    Accounts::Sessions& sessions;
    Economy::EconomyService& economy;

    // Falls back to English when Sessions gives no language for the id, so the handlers need not
    // deal with a missing one.
    Languages LanguageOf(const QString& sessionId) const
    {
        return sessions.LanguageOf(sessionId).value_or(Languages::English);
    }

    // The updated profile after a change that succeeded; the code alone after one that did not.
    UserProfileResponse ProfileAnswer(ErrorCodes code, UserId user, Languages language, const QDateTime& nowUtc) const
    {
        UserProfileResponse response;
        response.ErrorCode = code;
        if (code != ErrorCodes::OK)
            return response;
        const auto profile = accounts->Profiles().ProfileOf(user, language, nowUtc);
        if (!profile) {
            // The change itself stays made and only its answer fails, so InvalidOperation from
            // here does not mean that nothing happened.
            response.ErrorCode = ErrorCodes::InvalidOperation;
            return response;
        }
        return UserProfileResponse(*profile);
    }
};

// Wraps a service code for the endpoints whose answer carries nothing else; failures pass through
// unchanged.
BaseServerResponse Plain(ErrorCodes code)
{
    BaseServerResponse response;
    response.ErrorCode = code;
    return response;
}

} // namespace

// The economy is built over *accounts, passed by reference; the Context made in the overload below
// keeps the accounts alive alongside it.
std::shared_ptr<Economy::EconomyModule> RegisterEconomyRoutes(
    Router& router, const std::shared_ptr<Accounts::AccountsModule>& accounts, const Config& config)
{
    auto economy = std::make_shared<Economy::EconomyModule>(*accounts, Economy::ReadEconomyRules(config));
    RegisterEconomyRoutes(router, accounts, economy);
    return economy;
}

void RegisterEconomyRoutes(Router& router, const std::shared_ptr<Accounts::AccountsModule>& accounts,
                           const std::shared_ptr<Economy::EconomyModule>& economy)
{
    // Each handler captures this one pointer, so both modules live at least until the last handler
    // is gone. The values follow the order of the members in Context.
    const auto c = std::make_shared<Context>(Context{accounts, economy, accounts->Sessions(), economy->Service()});

    router.On<E::UseHint>([c](const CallContext& call, const QString& session) {
        return WithSessionUser<UserProfileResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
            // UseHint runs first, as an argument, and ProfileAnswer reads the profile afterwards,
            // so an OK answer shows the state after the hint.
            return c->ProfileAnswer(c->economy.UseHint(user), user, c->LanguageOf(session), call.NowUtc);
        });
    });

    router.On<E::GetLuckyWheelItemList>([c](const CallContext& call, const QString& session) {
        return WithSessionUser<LuckyWheelResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
            LuckyWheelResponse response;
            const auto offer = c->economy.LuckyWheelOffer(user, c->LanguageOf(session), call.NowUtc);
            // No offer becomes InvalidOperation, with the items and the time left at their
            // defaults.
            if (!offer) {
                response.ErrorCode = ErrorCodes::InvalidOperation;
                return response;
            }
            response.Items = offer->Items;
            response.NextGenerationTimeLeftSec = offer->NextGenerationTimeLeftSec;
            response.mustWait = offer->MustWait ? 1 : 0;
            return response;
        });
    });

    router.On<E::ApplyLuckyWheelItem>([c](const CallContext& call, const QString& session, qint32 index) {
        return WithSessionUser<UserProfileResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
            // The request carries only an index, not an item, so the service settles what it
            // stands for and whether it can be applied now.
            return c->ProfileAnswer(c->economy.ApplyLuckyWheelItem(user, index, call.NowUtc), user,
                                    c->LanguageOf(session), call.NowUtc);
        });
    });

    router.On<E::GetAchievementProgresses>([c](const CallContext& call, const QString& session) {
        return WithSessionUser<AchievementProgressesResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
            AchievementProgressesResponse response;
            response.List = c->economy.AchievementProgresses(user, c->LanguageOf(session));
            // The code is set only when the service gave no list; otherwise the response keeps its
            // default one.
            if (!response.List)
                response.ErrorCode = ErrorCodes::InvalidOperation;
            return response;
        });
    });

    router.On<E::GetAchievementWordList>(
        [c](const CallContext& call, const QString& session, qint32 key, bool needWordList) {
            // The service returns the whole response here, so nothing is mapped on the way.
            return WithSessionUser<AchievementWordListResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
                return c->economy.AchievementWordList(user, key, needWordList, c->LanguageOf(session));
            });
        });

    router.On<E::GetLeaderboard>([c](const CallContext& call, const QString& session) {
        return WithSessionUser<LeaderboardResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
            return c->economy.GetLeaderboard(user, c->LanguageOf(session), call.NowUtc);
        });
    });

    router.On<E::AddUnknownWords>(
        [c](const CallContext& call, const Common::Requests::UnknownWordsRequest& request, const QString& session) {
            return WithSessionUser<BaseServerResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
                return Plain(c->economy.AddUnknownWords(user, request, call.NowUtc));
            });
        });

    // The word goes to the service as received, with no trimming or change of case here.
    router.On<E::AddWatchedWord>([c](const CallContext& call, const QString& session, const QString& word) {
        return WithSessionUser<BaseServerResponse>(c->sessions, session, call.NowUtc,
                                                   [&](UserId user) { return Plain(c->economy.AddWatchedWord(user, word)); });
    });

    router.On<E::RemoveWatchedWord>([c](const CallContext& call, const QString& session, const QString& word) {
        return WithSessionUser<BaseServerResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
            return Plain(c->economy.RemoveWatchedWord(user, word));
        });
    });

    router.On<E::ReadNews>([c](const CallContext& call, const QString& session) {
        return WithSessionUser<BaseServerResponse>(c->sessions, session, call.NowUtc,
                                                   [&](UserId user) { return Plain(c->economy.ReadNews(user)); });
    });

    // The request names the wanted state, so sending it twice asks for the same thing again rather
    // than flipping the switch.
    router.On<E::SetAutoMarathonRunner>([c](const CallContext& call, const QString& session, bool on) {
        return WithSessionUser<BaseServerResponse>(c->sessions, session, call.NowUtc, [&](UserId user) {
            return Plain(c->economy.SetAutoMarathonRunner(user, on));
        });
    });
}

} // namespace Quibblix::Server::Api
