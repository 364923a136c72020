#pragma once

#include "net/wire/Responses.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Quibblix::Net {

class ServerInfoEvents : public QObject {
    Q_OBJECT
public:
    Q_SIGNAL void OnRefreshed();
};

// What the server says of itself: the client versions, the party poll times, a few game constants
// and the online counts of the current language, as the server-info answer names them.
struct ServerInfoValues {
    QString ClientVersionMinimum = QStringLiteral("");
    QString ClientVersionLatest = QStringLiteral("");
    qint32 RecommendedPartyPollTimeMilisec = 1000;
    qint32 MaxPartyPollTimeMilisec = 5000;
    qint32 LanguagePartyOnlineCount = 0;
    qint32 LanguageUserOnlineCount = 0;
    qint32 LanguageUserRegisteredCount = 0;
    float ContinueButtonDecreaseWaitTimeSec = 0;
    qint32 MaxHintsToUseUpForMostConsecutivePartyDayAchievement = 0;
    qint32 StatisticsSendFrequencyMinutes = 10;
};

// The server's info for the whole process, and how far the server's clock is from the device's,
// from which the server's time is estimated.
class ServerInfo {
public:
    static const ServerInfoValues& Values() { return values; }

    // A server-info answer with OK: the clock first, then every value; raises OnRefreshed.
    // lastRoundTripSec: the agent's last call, half of which the answer is taken to have travelled.
    static void RefreshFrom(const Common::Responses::ServerInfoResponse& response, float lastRoundTripSec);
    // The counts of a language change's answer; raises OnRefreshed.
    static void RefreshFrom(const Common::Responses::ChangeLanguageResponse& response);

    // The server's clock stamped serverTime about half a round trip ago.
    static void SyncServerTimeUTC(const QDateTime& serverTime, float lastRoundTripSec);
    static QDateTime GetServerTimeUTCEstimated();

    // Back to the values of a fresh process.
    static void Reset();

    static ServerInfoEvents& Events();

private:
    static inline ServerInfoValues values;
    static inline qint64 differenceMsec = 0;
};

} // namespace Quibblix::Net
