/*
 * Keeps the count, its text and the glow in step: the constructor and both setters end in
 * RefreshGlow.
 */
#include "game/ButtonHint.h"

namespace Quibblix::Game {

ButtonHint::ButtonHint()
{
    TextHintCount.SetText(QString::number(hintCount));
    RefreshGlow();
}

void ButtonHint::SetHintCount(int value)
{
    hintCount = value;
    TextHintCount.SetText(QString::number(value));
    RefreshGlow();
}

void ButtonHint::SetGlowOn(bool on)
{
    glowOn = on;
    RefreshGlow();
}

void ButtonHint::Press()
{
    // The count is handed to the handler but not reduced here.
    if (Button.Interactable() && onClick)
        onClick(hintCount);
}

void ButtonHint::RefreshGlow()
{
    Glow.SetVisible(glowOn && hintCount > 0);
}

} // namespace Quibblix::Game
