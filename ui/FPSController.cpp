/*
 * Collects timed votes for a frame rate and on each frame hands the loop a target rate and a
 * render interval. Votes are kept per rate as expiry times on the loop's scaled clock; in the
 * on-demand mode Update drops expired ones before it picks the interval. The measured rate comes
 * from the unscaled frame time instead.
 */
#include "ui/FPSController.h"

#include "common/Log.h"
#include "ui/EngineObjects.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

FPSController* FPSController::create(QQmlEngine* engine, QJSEngine*)
{
    return EngineObjects::Of<FPSController>(engine);
}

FPSController::FPSController(FrameLoop& loop, QObject* parent) : QObject(parent), loop(loop)
{
    ++fpsControllerObjectCount;
    if (fpsControllerObjectCount > 1)
        Common::Log::Error(u"More than one frame-rate governor: "_s + UpdateName());
    loop.Register(this);
}

void FPSController::AddFPSVote(Voter voter, FPSVote vote, float durationSec)
{
    // A repeated vote replaces the voter's expiry for that rate, even with an earlier one. A vote
    // of 2 seconds cast at time 10 is dropped once the time is past 12.
    const double now = loop.Current().Time;
    switch (vote) {
    case FPSVote::Half: votesForHalfFPS.insert(voter, now + durationSec); break;
    case FPSVote::Max: votesForMaxFPS.insert(voter, now + durationSec); break;
    // A third is the rate without votes, so nothing is stored, and earlier votes of this voter
    // stay.
    case FPSVote::Third: break;
    }
}

void FPSController::RemoveVotesOf(Voter voter)
{
    votesForMaxFPS.remove(voter);
    votesForHalfFPS.remove(voter);
}

QColor FPSController::GetPFSColor(double fps)
{
    if (fps < 23)
        return QColor::fromRgbF(1, 0, 0);
    if (fps < 43)
        return QColor::fromRgbF(1, 235.0f / 255, 4.0f / 255);
    return QColor::fromRgbF(0, 1, 0);
}

QString FPSController::ReadoutText() const
{
    return u"FPS: "_s + QString::number(qRound(currentFPS));
}

void FPSController::DropExpiredVotes()
{
    const double now = loop.Current().Time;
    for (QHash<Voter, double>* votes : {&votesForMaxFPS, &votesForHalfFPS}) {
        // Expired keys are gathered first, since removing entries during the walk could invalidate
        // its iterator.
        tempList.clear();
        for (auto vote = votes->cbegin(); vote != votes->cend(); ++vote)
            if (now > vote.value())
                tempList.append(vote.key());
        for (Voter voter : std::as_const(tempList))
            votes->remove(voter);
    }
}

void FPSController::Update(const Frame& frame)
{
    // Qt Quick swaps buffers on every vertical blank by default, which is what every mode wants,
    // so only the interval and the target rate are handed on (the loop retunes only on a change).
    switch (Mode) {
    case ControlFPSMode::OnDemandRenderingRenderFrameInterval: {
        DropExpiredVotes();
        int interval = 3;
        // A vote for full rate outranks one for half. With the target of 60, intervals 1, 2 and 3
        // give 60, 30 and 20 frames a second. A screen slower than MaxFPSUnderRefreshRate always
        // gets interval 1.
        if (!votesForMaxFPS.isEmpty() || loop.RefreshRate() < MaxFPSUnderRefreshRate)
            interval = 1;
        else if (!votesForHalfFPS.isEmpty())
            interval = 2;
        loop.SetTargetFrameRate(60);
        loop.SetRenderInterval(interval);
        break;
    }
    case ControlFPSMode::UseScreenRefreshRate:
        // The floor of 25 also covers a reported rate of 0, and the cast truncates, so 59.94
        // becomes 59.
        loop.SetTargetFrameRate(int(std::max(25.0, loop.RefreshRate())));
        loop.SetRenderInterval(0);
        break;
    case ControlFPSMode::None:
        loop.SetTargetFrameRate(-1);
        loop.SetRenderInterval(0);
        break;
    }

    const double measured = frame.UnscaledDeltaTime > 0 ? 1.0 / frame.UnscaledDeltaTime : 0.0;
    if (measured != currentFPS) {
        currentFPS = measured;
        Q_EMIT CurrentFPSChanged();
    }
}

QString FPSController::UpdateName() const
{
    return objectName().isEmpty() ? u"FPSController"_s : objectName();
}

} // namespace Quibblix::Ui
