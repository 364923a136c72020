#pragma once

#include "net/wire/ClientStat.h"
#include "net/wire/Responses.h"
#include "server/accounts/Profiles.h"
#include "server/accounts/Sessions.h"

namespace Quibblix::Server::Accounts {

// What the client reports about itself: its statistics, and that the player rated or shared the app
// (the flags stop the main menu's reminders; the counts feed the achievements).
class ClientReports {
public:
    static constexpr qint32 MAX_ROUND_TRIP_MS = 10 * 60 * 1000;
    static constexpr qsizetype MAX_PICTURE_NAME_LENGTH = 64;

    ClientReports(Store::UserStore& store, Sessions& sessions, Profiles& profiles);

    Common::Responses::BaseServerResponse SetClientStat(UserId user, const Common::Requests::ClientStat& stat,
                                                        const QDateTime& nowUtc);
    Common::Responses::UserProfileResponse PressedRateApp(UserId user, const QString& sessionId,
                                                          const QDateTime& nowUtc);
    Common::Responses::UserProfileResponse PressedShareApp(UserId user, const QString& sessionId,
                                                           const QDateTime& nowUtc);

private:
    Common::Responses::UserProfileResponse Pressed(UserId user, const QString& sessionId, const QDateTime& nowUtc,
                                                   qint32 flag, qint32 Store::UserRecord::* count);

    Store::UserStore& store;
    Sessions& sessions;
    Profiles& profiles;
};

} // namespace Quibblix::Server::Accounts
