/*
 * Turns being shown into a vote with a governor, and withdraws the vote on hiding or destruction.
 */
#include "ui/FPSVoter.h"

#include "ui/EngineObjects.h"

#include <QQmlEngine>

namespace Quibblix::Ui {

FPSVoter::~FPSVoter()
{
    OnHidden();
}

void FPSVoter::componentComplete()
{
    // By now the view's initial property values are set, so a controller it chose is kept, even a
    // null one.
    if (!controllerGiven)
        SetController(EngineObjects::Of<FPSController>(qmlEngine(this)));
}

void FPSVoter::SetController(FPSController* next)
{
    controllerGiven = true;
    if (next == controller)
        return;
    // Must precede the assignment, or the old governor would keep this voter's vote.
    OnHidden();
    controller = next;
    if (shown)
        OnShown();
    Q_EMIT ControllerChanged();
}

void FPSVoter::SetFpsVote(FPSVote vote)
{
    if (vote == FpsVote)
        return;
    FpsVote = vote;
    if (shown) {
        // Votes are kept per rate: without the removal, a change from Max to Half would leave Max
        // in force.
        OnHidden();
        OnShown();
    }
    Q_EMIT FpsVoteChanged();
}

void FPSVoter::SetShown(bool on)
{
    if (on == shown)
        return;
    shown = on;
    on ? OnShown() : OnHidden();
    Q_EMIT ShownChanged();
}

void FPSVoter::OnShown()
{
    if (controller)
        controller->AddFPSVote(this, FpsVote, FPSController::LONG_TIME_SEC);
}

void FPSVoter::OnHidden()
{
    if (controller)
        controller->RemoveVotesOf(this);
}

} // namespace Quibblix::Ui
