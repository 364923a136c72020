/*
 * Runs a timed rise and fade: Show restarts the time, Update advances it, and Step turns it into
 * position and opacity until the flight's length is reached and Hide ends it.
 */
#include "game/FlyUpAndFade.h"

#include <algorithm>

namespace Quibblix::Game {

void FlyUpAndFade::Show()
{
    visible = true;
    elapsedSec = 0.0f;
    if (FPSController != nullptr)
        FPSController->AddFPSVote(this, IFrameRateVotes::Rate::Half, DurationSec());
    Step();
}

void FlyUpAndFade::Hide()
{
    if (!visible)
        return;
    // Cleared before OnFinished runs, so a callback may call Show again and the new flight
    // survives.
    visible = false;
    if (FPSController != nullptr)
        FPSController->RemoveVotesOf(this);
    if (OnFinished)
        OnFinished();
}

void FlyUpAndFade::Update(float deltaTimeSec)
{
    if (!visible)
        return;
    elapsedSec += deltaTimeSec;
    Step();
}

void FlyUpAndFade::Step()
{
    const float p = elapsedSec / std::max(DurationSec(), 0.01f);
    if (p >= 1.0f) {
        Hide();
        return;
    }
    const float moved = std::max(p, 0.0f);
    position = QVector3D(startPos.x() + FlyDelta.x() * moved, startPos.y() + FlyDelta.y() * moved, startPos.z());
    opacity = AlphaFunc.Get(p);
}

} // namespace Quibblix::Game
