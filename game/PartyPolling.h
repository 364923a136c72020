#pragma once

#include "common/Party.h"
#include "game/GameAudio.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace Quibblix::Game {

// The poll intervals the server recommends; these defaults hold until its information is read.
struct PollTimes {
    float RecommendedSec = 1.0f;
    float MaxSec = 5.0f;

    static PollTimes FromMilliseconds(int recommendedMilisec, int maxMilisec);
};

// The rules that follow a party by polling: when to ask again, and what to tell the player when a
// new record differs from the one held. Old records are the held ones, new ones the arriving ones;
// either may be missing.
class PartyPolling {
public:
    using Party = Common::Party;

    // The friend-party notice waits this long, so that it does not drown in the join sounds.
    static constexpr float SOMEBODY_WANTS_TO_PLAY_WITH_YOU_DELAY_SEC = 1.5f;

    // Seconds until the next poll. A state change expected within one recommended interval is
    // polled 0.1 s after it, so that the player sees the change as soon as the server makes it.
    static float GetNextPollPartyTime(const Party* party, const PollTimes& times, const QDateTime& utcNow);

    static void CheckNewLeaderAndPlayAudio(const Party* oldParty, const Party* newParty, const QString& myUserName,
                                           IGameAudio& audio);
    static void CheckNewJoinerAndPlayAudio(const Party* oldParty, const Party* newParty, IGameAudio& audio);
    static void CheckSomebodyFoundTheLongestWordAndPlayAudio(const Party* oldParty, const Party* newParty,
                                                             IGameAudio& audio);
    // The user who newly wants to play with me, for the notification that the screen shows (with
    // SomebodyWantsToPlayWithYouAudio) after the delay; none when nothing changed.
    static std::optional<QString> CheckSomebodyWantsToPlayWithMe(const Party::User* oldMe, const Party::User* newMe);
};

} // namespace Quibblix::Game
