#pragma once

#include "ui/CommonComponent.h"

namespace Quibblix::Ui {

// A component that can be paused together with everything of its kind below it, so that pausing
// a window pauses its animations and timers as well.
class PauseableComponent : public Quibblix::Ui::CommonComponent {
    Q_OBJECT
    Q_PROPERTY(bool isPlaying READ IsPlaying WRITE SetIsPlaying NOTIFY isPlayingChanged)
public:
    using CommonComponent::CommonComponent;

    bool IsPlaying() const { return isPlaying; }
    // Hidden components below take the flag too, so they wake up in the same state as the rest.
    void SetIsPlaying(bool playing);

    Q_SIGNAL void isPlayingChanged();

private:
    void StorePlaying(bool playing);

    bool isPlaying = true;
};

} // namespace Quibblix::Ui
