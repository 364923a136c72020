/*
 * Keeps one process-wide copy of the server's values and the offset between its clock and the
 * device's. A full server-info answer sets the clock and then all values, while a language change
 * touches only the three counts. Both raise OnRefreshed last, so listeners read the finished
 * state. Server time is never stored: it is worked out from the device's clock on each request.
 */
#include "net/session/ServerInfo.h"

#include "platform/UtcClock.h"

#include <cmath>

namespace Quibblix::Net {

void ServerInfo::RefreshFrom(const Common::Responses::ServerInfoResponse& response, float lastRoundTripSec)
{
    SyncServerTimeUTC(response.ServerTimeUTC, lastRoundTripSec);
    values.ClientVersionMinimum = response.ClientVersionMinimum;
    values.ClientVersionLatest = response.ClientVersionLatest;
    values.RecommendedPartyPollTimeMilisec = response.RecommendedPartyPollTimeMilisec;
    values.MaxPartyPollTimeMilisec = response.MaxPartyPollTimeMilisec;
    values.ContinueButtonDecreaseWaitTimeSec = response.ContinueButtonDecreaseWaitTimeSec;
    values.MaxHintsToUseUpForMostConsecutivePartyDayAchievement = response.MaxHintsToUseUpForMostConsecutivePartyDayAchievement;
    values.StatisticsSendFrequencyMinutes = response.StatisticsSendFrequencyMinutes;
    values.LanguagePartyOnlineCount = response.LanguagePartyOnlineCount;
    values.LanguageUserOnlineCount = response.LanguageUserOnlineCount;
    values.LanguageUserRegisteredCount = response.LanguageUserRegisteredCount;
    Q_EMIT Events().OnRefreshed();
}

void ServerInfo::RefreshFrom(const Common::Responses::ChangeLanguageResponse& response)
{
    values.LanguagePartyOnlineCount = response.LanguagePartyOnlineCount;
    values.LanguageUserOnlineCount = response.LanguageUserOnlineCount;
    values.LanguageUserRegisteredCount = response.LanguageUserRegisteredCount;
    Q_EMIT Events().OnRefreshed();
}

void ServerInfo::SyncServerTimeUTC(const QDateTime& serverTime, float lastRoundTripSec)
{
    // With a round trip of 0.3 s, a stamp of 10000 ms and a device clock at 9900 ms, 150 ms of
    // travel give a difference of 250 ms. A positive difference means the server's clock is ahead.
    const qint64 travelled = std::llround(double(lastRoundTripSec) * 1000.0 / 2.0);
    differenceMsec = serverTime.toMSecsSinceEpoch() + travelled - Platform::UtcClock::Now().toMSecsSinceEpoch();
}

QDateTime ServerInfo::GetServerTimeUTCEstimated() { return Platform::UtcClock::Now().addMSecs(differenceMsec); }

// Raises no OnRefreshed; with a difference of 0 the estimate is simply the device's time.
void ServerInfo::Reset()
{
    values = ServerInfoValues();
    differenceMsec = 0;
}

ServerInfoEvents& ServerInfo::Events()
{
    static ServerInfoEvents events;
    return events;
}

} // namespace Quibblix::Net
