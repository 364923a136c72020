// The hint button: how many hints are left, and a hint lighting up a word that can still be found.
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

void GameController::ButtonHint_Clicked()
{
    Handle("ButtonHint_Clicked", [this] { hints.ButtonHint.Press(); });
    SyncParts();
}

void GameController::SetSessionHintCount(int count)
{
    sessionHintCount = count;
}

void GameController::SetHintButtonCount(int count)
{
    hints.ButtonHint.SetHintCount(count);
    hints.ButtonHint.SetGlowOn(count > 0);
}

} // namespace Quibblix::GameScreen
