/*
 * Builds the values that clients are told about the server from one config section, passing the
 * struct's own defaults along for the numeric keys.
 */
#include "server/ops/ServerInfoValues.h"

#include "server/ops/Config.h"

namespace Quibblix::Server {

ServerInfoValues ReadServerInfoValues(const ConfigSection& section)
{
    ServerInfoValues values;
    const std::string version = QUIBBLIX_VERSION;
    // The struct has no default for the two versions, so the server's own version is passed for
    // both.
    values.ClientVersionMinimum = QString::fromStdString(section.Text("client_version_minimum", version));
    values.ClientVersionLatest = QString::fromStdString(section.Text("client_version_latest", version));
    values.RecommendedPartyPollTimeMilisec =
        qint32(section.Integer("recommended_party_poll_time_ms", values.RecommendedPartyPollTimeMilisec, 100, 60'000));
    // The lower bound is the recommended time, so that one has to be read first: with 2000 there,
    // the range for the maximum is 2000 to 600000.
    values.MaxPartyPollTimeMilisec =
        qint32(section.Integer("max_party_poll_time_ms", values.MaxPartyPollTimeMilisec,
                               values.RecommendedPartyPollTimeMilisec, 600'000));
    values.ContinueButtonDecreaseWaitTimeSec = float(
        section.Number("continue_button_decrease_wait_time_sec", values.ContinueButtonDecreaseWaitTimeSec, 0, 3600));
    values.MaxHintsToUseUpForMostConsecutivePartyDayAchievement =
        qint32(section.Integer("max_hints_to_use_up_for_most_consecutive_party_day_achievement",
                               values.MaxHintsToUseUpForMostConsecutivePartyDayAchievement, 0, 1000));
    values.StatisticsSendFrequencyMinutes = qint32(
        section.Integer("statistics_send_frequency_minutes", values.StatisticsSendFrequencyMinutes, 1, 24 * 60));
    return values;
}

} // namespace Quibblix::Server
