#include "server/api/PartyRoutes.h"

#include "server/api/SessionGuard.h"
#include "server/http/Router.h"

namespace Quibblix::Server::Api {

namespace E = Wire::Endpoints;
namespace Rs = Common::Responses;
using Rs::ErrorCodes;

namespace {

// No user name is longer; a longer one is not looked up.
constexpr qsizetype MAX_USER_NAME_LENGTH = 64;

template <typename Response>
Response WithCode(ErrorCodes code)
{
    Response response{};
    response.ErrorCode = code;
    return response;
}

} // namespace

void RegisterPartyRoutes(Router& router, Parties& parties, const PartyRouteAccounts& accounts)
{
    // Runs join(player) for the session's user as a party player in the session's language, or
    // the given one.
    const auto asPlayer = [&accounts](const QString& session, const QDateTime& nowUtc,
                                      std::optional<Common::Languages> language, auto&& join) {
        using Response = decltype(join(std::declval<const PartyPlayer&>()));
        return WithSessionUser<Response>(accounts.Sessions, session, nowUtc, [&](UserId user) {
            const Common::Languages partyLanguage =
                language.value_or(accounts.Sessions.LanguageOf(session).value_or(Common::Languages::English));
            const std::optional<PartyPlayer> player = accounts.PlayerOf(user, partyLanguage);
            if (!player)
                return AccessDenied<Response>();
            return join(*player);
        });
    };

    router.On<E::JoinPartyAny>([&parties, asPlayer](const CallContext& c, const QString& session,
                                                    Common::Languages language) {
        return asPlayer(session, c.NowUtc, language,
                        [&](const PartyPlayer& p) { return parties.JoinPartyAny(p, language, c.NowUtc); });
    });
    router.On<E::JoinPartyID>([&parties, asPlayer](const CallContext& c, const QString& session, qint32 partyId) {
        return asPlayer(session, c.NowUtc, std::nullopt,
                        [&](const PartyPlayer& p) { return parties.JoinPartyID(p, partyId, c.NowUtc); });
    });
    router.On<E::CreateParty>([&parties, asPlayer](const CallContext& c, const QString& session) {
        return asPlayer(session, c.NowUtc, std::nullopt,
                        [&](const PartyPlayer& p) { return parties.CreateParty(p, c.NowUtc); });
    });
    router.On<E::CreatePartyFriend>([&parties, asPlayer](const CallContext& c, const QString& session,
                                                         Common::Languages language, qint32 rounds,
                                                         qint32 roundSeconds) {
        return asPlayer(session, c.NowUtc, std::nullopt, [&](const PartyPlayer& p) {
            return parties.CreatePartyFriend(p, language, rounds, roundSeconds, c.NowUtc);
        });
    });
    router.On<E::JoinPartyFriend>([&parties, &accounts, asPlayer](const CallContext& c, const QString& session,
                                                                  const QString& friendName) {
        return asPlayer(session, c.NowUtc, std::nullopt, [&](const PartyPlayer& p) {
            using Response = Rs::JoinPartyFriendResponse;
            const std::optional<UserId> friendId =
                friendName.size() > MAX_USER_NAME_LENGTH ? std::nullopt : accounts.FindUser(friendName);
            if (!friendId)
                return WithCode<Response>(ErrorCodes::UserNotExists);
            if (!accounts.IsOnline(*friendId, c.NowUtc))
                return WithCode<Response>(ErrorCodes::UserNotOnline);
            return parties.JoinPartyFriend(p, *friendId, c.NowUtc);
        });
    });
    router.On<E::GetPartyInfoList>([&parties, &accounts](const CallContext& c, const QString& session, qint32 hash) {
        return WithSessionUser<Rs::PartyInfoListResponse>(accounts.Sessions, session, c.NowUtc, [&](UserId) {
            return parties.GetPartyInfoList(hash, c.NowUtc);
        });
    });
    router.On<E::PollParty>([&parties, &accounts](const CallContext& c, const QString& session, qint32 counter) {
        return WithSessionUser<Rs::PollPartyResponse>(accounts.Sessions, session, c.NowUtc, [&](UserId user) {
            return parties.PollParty(user, counter, c.NowUtc);
        });
    });
    router.On<E::AddFoundWord>([&parties, &accounts](const CallContext& c, const Common::Requests::AddFoundWordRequest& request,
                                                      const QString& session) {
        return WithSessionUser<Rs::AddFoundWordResponse>(accounts.Sessions, session, c.NowUtc, [&](UserId user) {
            return parties.AddFoundWord(user, request.FoundWord, c.NowUtc);
        });
    });
    router.On<E::GetAllFoundWords>([&parties, &accounts](const CallContext& c, const QString& session) {
        return WithSessionUser<Rs::AllFoundWordsResponse>(accounts.Sessions, session, c.NowUtc, [&](UserId user) {
            return parties.GetAllFoundWords(user, c.NowUtc);
        });
    });
    router.On<E::PressedContinue>([&parties, &accounts](const CallContext& c, const QString& session) {
        return WithSessionUser<Rs::PollPartyResponse>(accounts.Sessions, session, c.NowUtc, [&](UserId user) {
            return parties.PressedContinue(user, c.NowUtc);
        });
    });
    router.On<E::LeaveParty>([&parties, &accounts](const CallContext& c, const QString& session) {
        return WithSessionUser<Rs::UserProfileResponse>(accounts.Sessions, session, c.NowUtc, [&](UserId user) {
            parties.LeaveParty(user, c.NowUtc);
            const auto language = accounts.Sessions.LanguageOf(session).value_or(Common::Languages::English);
            std::optional<Common::UserProfile> profile = accounts.ProfileOf(user, language);
            if (!profile)
                return AccessDenied<Rs::UserProfileResponse>();
            return Rs::UserProfileResponse(std::move(*profile));
        });
    });
}

} // namespace Quibblix::Server::Api
