#include "game/ButtonHint.h"

namespace Quibblix::Game {

void ButtonHint::SetHintCount(int value)
{
    hintCount = value;
    TextHintCount.Text = QString::number(value);
    TextHintCount.Color.setAlphaF(1.0f);
    Image.Opacity = 1.0f;
}

void ButtonHint::Press()
{
    if (Interactable && onClick)
        onClick(hintCount);
}

} // namespace Quibblix::Game
