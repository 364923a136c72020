// The round-ended window's Continue button, from the view and from Enter.
#include "game/screen/GameController.h"

#include "app/root/ProgramGlobal.h"
#include "common/UserSymbolInfo.h"

namespace Quibblix::GameScreen {

void GameController::ButtonRoundEndedWindow_Continue()
{
    // The wait time is asked from the server object at each click, so the window gets the current
    // value and keeps to what the server side allows.
    Handle("ButtonRoundEndedWindow_Continue",
           [this] { roundEndedWindow.ButtonContinue_Clicked(server.ContinueButtonDecreaseWaitTimeSec()); });
    SyncParts();
}

void GameController::ButtonRoundEndedWindow_Help()
{
    Handle("ButtonRoundEndedWindow_Help", [this] { roundEndedWindow.ButtonHelp_Clicked(); });
    SyncParts();
}

void GameController::ButtonHelpPopupClose_Clicked()
{
    Handle("ButtonHelpPopupClose_Clicked", [this] {
        roundEndedWindow.CloseHelpPopup();
        root.PlayButtonAudio();
    });
    // Standing outside the handler's body, this is also reached by bodies that return early, as
    // several of the screen's handlers do.
    SyncParts();
}

QString GameController::SnailSymbol()
{
    return QString(QChar(Common::UserSymbolInfo::SNAIL_CHAR));
}

} // namespace Quibblix::GameScreen
