#include "ui/FPSVoter.h"

namespace Quibblix::Ui {

FPSVoter::~FPSVoter()
{
    OnHidden();
}

void FPSVoter::SetController(QObject* governor)
{
    auto* next = qobject_cast<FPSController*>(governor);
    if (next == controller)
        return;
    OnHidden();
    controller = next;
    if (shown)
        OnShown();
    Q_EMIT ControllerChanged();
}

void FPSVoter::SetFpsVoteValue(int vote)
{
    if (vote == int(FpsVote))
        return;
    FpsVote = FPSVote(vote);
    if (shown) {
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
