/*
 * Decides when a party record is polled again, and compares the held record with an arriving one
 * to choose sounds and a notice. No state is kept here: the caller passes both records and waits
 * out the returned seconds. A missing record keeps each comparison silent, so a first record
 * announces nothing.
 */
#include "game/PartyPolling.h"

#include <algorithm>

namespace Quibblix::Game {

namespace {

constexpr float STATE_TIME_TOLERANCE_SEC = 0.0012f;

} // namespace

PollTimes PollTimes::FromMilliseconds(int recommendedMilisec, int maxMilisec)
{
    return {static_cast<float>(recommendedMilisec) * 0.001f, static_cast<float>(maxMilisec) * 0.001f};
}

float PartyPolling::GetNextPollPartyTime(const Party* party, const PollTimes& times, const QDateTime& utcNow)
{
    const float r = times.RecommendedSec;
    const float m = times.MaxSec;
    if (!party)
        return r;
    const float t = static_cast<float>(static_cast<double>(utcNow.msecsTo(party->TimeToEnterNextStateUTC())) / 1000.0);
    // With the default r of 1, a change due in 0.4 s is polled after 0.5 s. One overdue by more
    // than the tolerance falls through to the rules below.
    if (std::min(r, 0.0f) - STATE_TIME_TOLERANCE_SEC <= t && t <= std::max(r, 0.0f) + STATE_TIME_TOLERANCE_SEC)
        return t + 0.1f;
    const Party::States state = party->State();
    const int aliveUsers = party->GetAliveUserCount();
    if (state == Party::States::PartyEnded || (aliveUsers <= 1 && party->RoundIndex() > 0))
        return m;
    // 11 s with the defaults; a round with more time left than this is polled every 2 s.
    const float longWait = r + 2 * m;
    if (state == Party::States::RoundPlaying && t > longWait)
        return 2 * r;
    if (state == Party::States::RoundEnded) {
        const int users = static_cast<int>(party->UserList.size());
        // The int cast matters: with one user, users - 2 is -1, where an unsigned size would wrap
        // to a huge number.
        if (party->GetPressedContinueUserCount() < users - 2)
            return 2 * r;
        if (party->RoundIndex() == 0 && t > longWait && aliveUsers < 2)
            return 2 * r;
    }
    return r;
}

void PartyPolling::CheckNewLeaderAndPlayAudio(const Party* oldParty, const Party* newParty, const QString& myUserName,
                                              IGameAudio& audio)
{
    if (!oldParty || !newParty)
        return;
    const auto oldLeaders = oldParty->GetRoundWinners();
    const auto newLeaders = newParty->GetRoundWinners();
    // A tie or a missing leader stays silent, and front() below needs the one entry.
    if (oldLeaders.size() != 1 || newLeaders.size() != 1)
        return;
    const QString& oldLeader = oldLeaders.front()->UserName;
    const QString& newLeader = newLeaders.front()->UserName;
    if (oldLeader == newLeader)
        return;
    // The names differ here, so at most one sound plays, and none when the lead passes between two
    // others.
    if (oldLeader == myUserName)
        audio.Play(GameAudio::LeadLostAudio);
    if (newLeader == myUserName)
        audio.Play(GameAudio::LeadTakeAudio);
}

void PartyPolling::CheckNewJoinerAndPlayAudio(const Party* oldParty, const Party* newParty, IGameAudio& audio)
{
    if (!oldParty || !newParty)
        return;
    // Only the counts are compared, so one user leaving as another joins is silent.
    if (newParty->UserList.size() > oldParty->UserList.size())
        audio.Play(GameAudio::PartyJoinAudio);
    else if (newParty->UserList.size() < oldParty->UserList.size())
        audio.Play(GameAudio::PartyLeaveAudio);
}

void PartyPolling::CheckSomebodyFoundTheLongestWordAndPlayAudio(const Party* oldParty, const Party* newParty,
                                                                IGameAudio& audio)
{
    if (!oldParty || !newParty)
        return;
    if (!oldParty->GetSomebodyFoundLongestWord() && newParty->GetSomebodyFoundLongestWord())
        audio.Play(GameAudio::WordSomebodyFoundTheLongestWordAudio);
}

std::optional<QString> PartyPolling::CheckSomebodyWantsToPlayWithMe(const Party::User* oldMe, const Party::User* newMe)
{
    if (!oldMe || !newMe)
        return std::nullopt;
    const QString& name = newMe->UserNameWantsToPlayWithYou();
    if (name.isEmpty() || name == oldMe->UserNameWantsToPlayWithYou())
        return std::nullopt;
    return name;
}

} // namespace Quibblix::Game
