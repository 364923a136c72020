/*
 * Answers two requests from the shared services it is given. The server info combines fixed
 * settings with live counts for one language; the language switch stores the choice, then returns
 * the same counts and the user's profile in the new language. The caller passes the time in, so
 * one answer uses a single moment throughout.
 */
#include "server/accounts/ServerInfoService.h"

namespace Quibblix::Server::Accounts {

using namespace Common::Responses;

ServerInfoService::ServerInfoService(const AccountsSettings& settings, Store::UserStore& store, Sessions& sessions,
                                     const PartyPresence& parties, Profiles& profiles)
    : settings(settings), store(store), sessions(sessions), parties(parties), profiles(profiles)
{
}

ServerInfoResponse ServerInfoService::GetServerInfo(Common::Languages language, const QDateTime& nowUtc)
{
    ServerInfoResponse info;
    info.ServerTimeUTC = nowUtc;
    info.ClientVersionMinimum = settings.Info.ClientVersionMinimum;
    info.ClientVersionLatest = settings.Info.ClientVersionLatest;
    info.RecommendedPartyPollTimeMilisec = settings.Info.RecommendedPartyPollTimeMilisec;
    info.MaxPartyPollTimeMilisec = settings.Info.MaxPartyPollTimeMilisec;
    info.ContinueButtonDecreaseWaitTimeSec = settings.Info.ContinueButtonDecreaseWaitTimeSec;
    info.MaxHintsToUseUpForMostConsecutivePartyDayAchievement =
        settings.Info.MaxHintsToUseUpForMostConsecutivePartyDayAchievement;
    info.StatisticsSendFrequencyMinutes = settings.Info.StatisticsSendFrequencyMinutes;
    info.LanguagePartyOnlineCount = parties.PartyOnlineCount(language);
    // Not a plain read: it also drops expired sessions, and it counts a user with several sessions
    // once.
    info.LanguageUserOnlineCount = sessions.OnlineUserCount(language, nowUtc);
    info.LanguageUserRegisteredCount = store.RegisteredCount(language);
    return info;
}

ChangeLanguageResponse ServerInfoService::ChangeLanguage(UserId user, const QString& sessionId,
                                                         Common::Languages language, const QDateTime& nowUtc)
{
    // The store keeps the choice with the account, the session carries it while it lives. Both are
    // changed before the counts are taken, so the switched session already counts for the new
    // language.
    store.SetLanguage(user, language);
    sessions.SetLanguage(sessionId, language);
    ChangeLanguageResponse response;
    response.LanguagePartyOnlineCount = parties.PartyOnlineCount(language);
    response.LanguageUserOnlineCount = sessions.OnlineUserCount(language, nowUtc);
    response.LanguageUserRegisteredCount = store.RegisteredCount(language);
    // ProfileOf returns none for an unknown user, and that result is passed on unchanged.
    response.UserProfile = profiles.ProfileOf(user, language, nowUtc);
    return response;
}

} // namespace Quibblix::Server::Accounts
