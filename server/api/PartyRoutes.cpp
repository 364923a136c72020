/*
 * Connects the party endpoints to the party engine. Joining, creating and rematch requests go
 * through AsPlayer, which turns the session's user into a PartyPlayer; the other requests use
 * WithSessionUser and need at most the user id. The handlers share one PartyRouteServices with the
 * engine, the sessions and functions for looking up users, so they don't depend on the accounts
 * module directly. The second RegisterPartyRoutes builds the engine and supplies those functions
 * from the real modules.
 */
#include "server/api/PartyRoutes.h"

#include "server/api/PartyPlayers.h"
#include "server/api/SessionGuard.h"
#include "server/http/Router.h"
#include "server/ops/ServerInfoValues.h"

#include <random>

namespace Quibblix::Server::Api {

namespace E = Wire::Endpoints;
namespace Rs = Common::Responses;
using Rs::ErrorCodes;

namespace {

// No user name is longer; a longer one is not looked up.
constexpr qsizetype MAX_USER_NAME_LENGTH = 64;

// A lambda that returns from several places must return one type, so the error paths name the same
// response type as the engine call. The braces leave the other fields at their defaults.
template <typename Response>
Response WithCode(ErrorCodes code)
{
    Response response{};
    response.ErrorCode = code;
    return response;
}

using Services = std::shared_ptr<const PartyRouteServices>;

// English stands in when the sessions give no language for the id.
Common::Languages LanguageOf(const PartyRouteServices& s, const QString& session)
{
    return s.Sessions.LanguageOf(session).value_or(Common::Languages::English);
}

// Runs join(player) for the session's user as a party player in the session's language, or the
// given one.
template <typename Join>
auto AsPlayer(const PartyRouteServices& s, const QString& session, const QDateTime& nowUtc,
              std::optional<Common::Languages> language, Join&& join)
{
    using Response = decltype(join(std::declval<const PartyPlayer&>()));
    return WithSessionUser<Response>(s.Sessions, session, nowUtc, [&](UserId user) {
        // The player's rank and strength depend on this language. One given by the caller wins;
        // otherwise the session's applies.
        const std::optional<PartyPlayer> player = s.PlayerOf(user, language.value_or(LanguageOf(s, session)));
        // A user who can't be loaded as a player gets AccessDenied, and join is not called.
        if (!player)
            return AccessDenied<Response>();
        return join(*player);
    });
}

} // namespace

void RegisterPartyRoutes(Router& router, PartyRouteServices services)
{
    // Each handler captures this pointer, so the services live as long as the routes and can't be
    // changed through it.
    const Services s = std::make_shared<const PartyRouteServices>(std::move(services));

    // The requested language serves twice: it selects the player's rank and strength, and it is
    // passed to the engine for the party.
    router.On<E::JoinPartyAny>([s](const CallContext& c, const QString& session, Common::Languages language) {
        return AsPlayer(*s, session, c.NowUtc, language,
                        [&](const PartyPlayer& p) { return s->Parties.JoinPartyAny(p, language, c.NowUtc); });
    });
    router.On<E::JoinPartyID>([s](const CallContext& c, const QString& session, qint32 partyId) {
        return AsPlayer(*s, session, c.NowUtc, std::nullopt,
                        [&](const PartyPlayer& p) { return s->Parties.JoinPartyID(p, partyId, c.NowUtc); });
    });
    router.On<E::CreateParty>([s](const CallContext& c, const QString& session) {
        return AsPlayer(*s, session, c.NowUtc, std::nullopt,
                        [&](const PartyPlayer& p) { return s->Parties.CreateParty(p, c.NowUtc); });
    });
    router.On<E::CreatePartyFriend>([s](const CallContext& c, const QString& session, Common::Languages language,
                                        qint32 rounds, qint32 roundSeconds) {
        // The player is loaded in the session's language even when the party is created in
        // another, so rank and strength come from the session's language, not from the party's.
        return AsPlayer(*s, session, c.NowUtc, std::nullopt, [&](const PartyPlayer& p) {
            return s->Parties.CreatePartyFriend(p, language, rounds, roundSeconds, c.NowUtc);
        });
    });
    router.On<E::JoinPartyFriend>([s](const CallContext& c, const QString& session, const QString& friendName) {
        return AsPlayer(*s, session, c.NowUtc, std::nullopt, [&](const PartyPlayer& p) {
            using Response = Rs::JoinPartyFriendResponse;
            // The length is tested first, so a name of 65 characters is never looked up and is
            // answered with UserNotExists, the same as an unknown name; 64 still passes.
            const std::optional<UserId> friendId =
                friendName.size() > MAX_USER_NAME_LENGTH ? std::nullopt : s->FindUser(friendName);
            if (!friendId)
                return WithCode<Response>(ErrorCodes::UserNotExists);
            // Tested only once the name is known to exist, so the client can tell a wrong name
            // from a friend who is away.
            if (!s->IsOnline(*friendId, c.NowUtc))
                return WithCode<Response>(ErrorCodes::UserNotOnline);
            return s->Parties.JoinPartyFriend(p, *friendId, c.NowUtc);
        });
    });
    router.On<E::AskForRematch>([s](const CallContext& c, const QString& session, const QString& userName) {
        return AsPlayer(*s, session, c.NowUtc, std::nullopt, [&](const PartyPlayer& p) {
            // Unlike joining a friend, this makes no online check of its own; the engine gets the
            // user id and decides the answer.
            const std::optional<UserId> asked =
                userName.size() > MAX_USER_NAME_LENGTH ? std::nullopt : s->FindUser(userName);
            if (!asked)
                return WithCode<Rs::BaseServerResponse>(ErrorCodes::UserNotExists);
            return s->Parties.AskForRematch(p, *asked, c.NowUtc);
        });
    });
    // The list doesn't depend on the user, yet the request still has to carry a live session.
    router.On<E::GetPartyInfoList>([s](const CallContext& c, const QString& session, qint32 hash) {
        return WithSessionUser<Rs::PartyInfoListResponse>(
            s->Sessions, session, c.NowUtc, [&](UserId) { return s->Parties.GetPartyInfoList(hash, c.NowUtc); });
    });
    router.On<E::PollParty>([s](const CallContext& c, const QString& session, qint32 counter) {
        return WithSessionUser<Rs::PollPartyResponse>(s->Sessions, session, c.NowUtc, [&](UserId user) {
            return s->Parties.PollParty(user, counter, c.NowUtc);
        });
    });
    router.On<E::AddFoundWord>(
        [s](const CallContext& c, const Common::Requests::AddFoundWordRequest& request, const QString& session) {
            return WithSessionUser<Rs::AddFoundWordResponse>(s->Sessions, session, c.NowUtc, [&](UserId user) {
                // The player comes from the session; the request supplies only the word.
                return s->Parties.AddFoundWord(user, request.FoundWord, c.NowUtc);
            });
        });
    router.On<E::GetAllFoundWords>([s](const CallContext& c, const QString& session) {
        return WithSessionUser<Rs::AllFoundWordsResponse>(s->Sessions, session, c.NowUtc, [&](UserId user) {
            return s->Parties.GetAllFoundWords(user, c.NowUtc);
        });
    });
    router.On<E::PressedContinue>([s](const CallContext& c, const QString& session) {
        return WithSessionUser<Rs::PollPartyResponse>(s->Sessions, session, c.NowUtc, [&](UserId user) {
            return s->Parties.PressedContinue(user, c.NowUtc);
        });
    });
    router.On<E::LeaveParty>([s](const CallContext& c, const QString& session) {
        return WithSessionUser<Rs::UserProfileResponse>(s->Sessions, session, c.NowUtc, [&](UserId user) {
            // The party is left before the profile is read, so the answer can show the stars and
            // counts that leaving early changes.
            s->Parties.LeaveParty(user, c.NowUtc);
            std::optional<Common::UserProfile> profile = s->ProfileOf(user, LanguageOf(*s, session), c.NowUtc);
            // The leave has already been carried out by now, and AccessDenied here does not undo
            // it.
            if (!profile)
                return AccessDenied<Rs::UserProfileResponse>();
            return Rs::UserProfileResponse(std::move(*profile));
        });
    });
}

std::shared_ptr<PartiesModule> RegisterPartyRoutes(Router& router,
                                                   const std::shared_ptr<Accounts::AccountsModule>& accounts,
                                                   const std::shared_ptr<Economy::EconomyModule>& economy,
                                                   const Config& config)
{
    // The wait time is defined in the server_info section, and handing it to the party settings
    // spares the config a second entry for it.
    const float continueDecrease =
        ReadServerInfoValues(config.Section("server_info")).ContinueButtonDecreaseWaitTimeSec;
    // random_device supplies the seed once, when the module is built.
    auto module = std::make_shared<PartiesModule>(ReadPartySettings(config, continueDecrease), *accounts, *economy,
                                                  std::random_device{}());
    // The functions below capture references to the accounts object rather than shared pointers.
    // The tuple passed as the last member shares ownership of all three modules and keeps those
    // references valid while the routes exist.
    Accounts::AccountsModule& a = *accounts;
    Server::Parties& parties = module->Parties();
    RegisterPartyRoutes(
        router,
        PartyRouteServices{
            parties,
            a.Sessions(),
            [&a](UserId user, Common::Languages language) { return PartyPlayerOf(a.Users(), user, language); },
            [&a](const QString& name) { return a.Users().FindByName(name); },
            [&a](UserId user, const QDateTime& nowUtc) { return a.Sessions().IsOnline(user, nowUtc); },
            [&a](UserId user, Common::Languages language, const QDateTime& nowUtc) {
                return a.Profiles().ProfileOf(user, language, nowUtc);
            },
            std::make_shared<std::tuple<std::shared_ptr<Accounts::AccountsModule>,
                                        std::shared_ptr<Economy::EconomyModule>, std::shared_ptr<PartiesModule>>>(
                accounts, economy, module),
        });
    // The module refers to the accounts and the economy without owning them, so whoever keeps it
    // longer than the routes must keep those two as well.
    return module;
}

} // namespace Quibblix::Server::Api
