/*
 * Copies one mode button's state from the scoreboard's rules into the element's visibility,
 * opacity and selected mark, on which views can bind.
 */
#include "game/screen/ScoreBoardModeButton.h"

#include "game/screen/PartProperty.h"

namespace Quibblix::GameScreen {

void ScoreBoardModeButton::Follow(const Game::ScoreBoard::ModeButton& button, bool isBoardMode)
{
    SetVisible(button.Visible);
    SetPartProperty(this, opacity, qreal(button.Alpha), &ScoreBoardModeButton::opacityChanged);
    SetPartProperty(this, selected, isBoardMode, &ScoreBoardModeButton::selectedChanged);
}

} // namespace Quibblix::GameScreen
