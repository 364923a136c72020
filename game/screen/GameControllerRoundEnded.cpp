// The round-ended window's Continue button, from the view and from Enter.
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

void GameController::ButtonRoundEndedWindow_Continue()
{
    Handle("ButtonRoundEndedWindow_Continue",
           [this] { roundEndedWindow.ButtonContinue_Clicked(continueButtonDecreaseWaitTimeSec); });
    PublishChanges();
}

} // namespace Quibblix::GameScreen
