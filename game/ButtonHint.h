#pragma once

#include "ui/elements/ButtonElement.h"
#include "ui/elements/Element.h"
#include "ui/elements/TextElement.h"

#include <functional>

namespace Quibblix::Game {

// The hint button: the number of hints the player holds, and a glow that draws attention to it.
class ButtonHint {
public:
    ButtonHint();

    Ui::ButtonElement Button{QStringLiteral("ButtonHint")};
    Ui::TextElement TextHintCount{QStringLiteral("TextHintCount")};
    // On while the player holds hints and the glow was asked for.
    Ui::Element Glow{QStringLiteral("HintGlow")};
    // Raised with the count on a press; the game screen's ButtonHint_Clicked is bound to it.
    std::function<void(int hintCount)> onClick;

    int HintCount() const { return hintCount; }
    void SetHintCount(int value);
    bool GlowOn() const { return glowOn; }
    void SetGlowOn(bool on);
    void ShowGlowEffect() { SetGlowOn(true); }
    void Press();

private:
    void RefreshGlow();

    int hintCount = 0;
    bool glowOn = false;
};

} // namespace Quibblix::Game
