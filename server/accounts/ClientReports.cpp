/*
 * Stores what a client says about itself, bounding its statistics first. Both button reports go
 * through Pressed, which changes the user's record and then answers with the profile.
 */
#include "server/accounts/ClientReports.h"

namespace Quibblix::Server::Accounts {

namespace {

using namespace Common::Responses;

// Skin names are identifiers; anything else is not kept.
bool IsPictureName(const QString& name)
{
    if (name.size() > ClientReports::MAX_PICTURE_NAME_LENGTH)
        return false;
    // Only ASCII letters, digits, '_' and '-' pass; an empty name passes too, as the loop has
    // nothing to refuse.
    for (const QChar c : name)
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'_' || c == u'-'))
            return false;
    return true;
}

} // namespace

ClientReports::ClientReports(Store::UserStore& store, Sessions& sessions, Profiles& profiles)
    : store(store), sessions(sessions), profiles(profiles)
{
}

BaseServerResponse ClientReports::SetClientStat(UserId user, const Common::Requests::ClientStat& stat,
                                                const QDateTime& nowUtc)
{
    // A bad value is bent, not refused: -5 ms is stored as 0, 700000 as 600000, and an unfit
    // picture name as an empty one, with the rest of the report kept.
    store.SaveClientStat(user, {std::clamp(stat.avgCallRoundTripTimeMilisec, 0, MAX_ROUND_TRIP_MS),
                                IsPictureName(stat.BackgroundPictureName) ? stat.BackgroundPictureName : QString(),
                                nowUtc});
    return {};
}

UserProfileResponse ClientReports::PressedRateApp(UserId user, const QString& sessionId, const QDateTime& nowUtc)
{
    return Pressed(user, sessionId, nowUtc, Common::UserProfile::PRESSED_RATE_APP,
                   &Store::UserRecord::PressedRateAppCount);
}

UserProfileResponse ClientReports::PressedShareApp(UserId user, const QString& sessionId, const QDateTime& nowUtc)
{
    return Pressed(user, sessionId, nowUtc, Common::UserProfile::PRESSED_SHARE_APP,
                   &Store::UserRecord::PressedShareAppCount);
}

UserProfileResponse ClientReports::Pressed(UserId user, const QString& sessionId, const QDateTime& nowUtc,
                                           qint32 flag, qint32 Store::UserRecord::* count)
{
    store.Modify(user, [&](Store::UserRecord& record) {
        // The flag stays set however often the button is pressed, while the count grows by one
        // each time.
        record.Flags |= flag;
        ++(record.*count);
        return true;
    });
    // A session with no known language gets the English profile.
    const auto language = sessions.LanguageOf(sessionId).value_or(Common::Languages::English);
    UserProfileResponse response;
    response.UserProfile = profiles.ProfileOf(user, language, nowUtc);
    if (!response.UserProfile)
        response.ErrorCode = ErrorCodes::AccessDenied;
    return response;
}

} // namespace Quibblix::Server::Accounts
