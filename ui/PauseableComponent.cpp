/*
 * Sets the playing flag on a component and its descendants at any depth, since findChildren
 * searches recursively; only components whose flag changes emit the signal.
 */
#include "ui/PauseableComponent.h"

namespace Quibblix::Ui {

void PauseableComponent::SetIsPlaying(bool playing)
{
    StorePlaying(playing);
    const QList<PauseableComponent*> below = findChildren<PauseableComponent*>();
    for (PauseableComponent* component : below)
        component->StorePlaying(playing);
}

void PauseableComponent::StorePlaying(bool playing)
{
    if (isPlaying == playing)
        return;
    isPlaying = playing;
    Q_EMIT isPlayingChanged();
}

} // namespace Quibblix::Ui
