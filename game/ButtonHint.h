#pragma once

#include "game/Elements.h"

#include <functional>

namespace Quibblix::Game {

// The hint button: the number of hints the player holds, and a glow that draws attention to it.
class ButtonHint {
public:
    bool Interactable = true;
    TextElement TextHintCount;
    // The button's own graphic.
    PictureElement Image{true, 1.0f};
    bool GlowOn = false;
    // Raised with the count on a press; the game screen's ButtonHint_Clicked is bound to it.
    std::function<void(int hintCount)> onClick;

    int HintCount() const { return hintCount; }
    void SetHintCount(int value);
    void ShowGlowEffect() { GlowOn = true; }
    void Press();

private:
    int hintCount = 0;
};

} // namespace Quibblix::Game
