#pragma once

#include <QString>

namespace Quibblix::Server {

class ConfigSection;

// What GetServerInfo tells every client besides the time and the counts ([server_info]).
struct ServerInfoValues {
    // The oldest client version that may log in, and the newest there is; the server's own
    // version by default.
    QString ClientVersionMinimum;
    QString ClientVersionLatest;
    qint32 RecommendedPartyPollTimeMilisec = 1000;
    qint32 MaxPartyPollTimeMilisec = 5000;
    float ContinueButtonDecreaseWaitTimeSec = 2;
    qint32 MaxHintsToUseUpForMostConsecutivePartyDayAchievement = 3;
    qint32 StatisticsSendFrequencyMinutes = 10;
};

// Keys: client_version_minimum, client_version_latest, recommended_party_poll_time_ms,
// max_party_poll_time_ms, continue_button_decrease_wait_time_sec,
// max_hints_to_use_up_for_most_consecutive_party_day_achievement, statistics_send_frequency_minutes.
ServerInfoValues ReadServerInfoValues(const ConfigSection& serverInfo);

} // namespace Quibblix::Server
