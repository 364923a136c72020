// Leaving a party under way: the popup with what it costs and the leave button's countdown.
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

void GameController::ButtonBack_Clicked()
{
    Handle("ButtonBack_Clicked", [this] {
        sounds.Play(Game::GameAudio::PartyLeaveAudio);
        if (LeavingCostsNothing())
            LeavePartyNowAndClose();
        else
            leavePopup.ShowPopup(party->CalculateDeltaStarCountFor(user->UserName));
    });
    SyncParts();
}

bool GameController::LeavingCostsNothing() const
{
    return !party || !user || party->RoundIndex() == 0 || party->State() == Party::States::PartyEnded;
}

void GameController::ButtonLeaveParty_Clicked()
{
    Handle("ButtonLeaveParty_Clicked", [this] { leavePopup.ButtonLeaveParty_Clicked(); });
    SyncParts();
}

void GameController::ButtonLeavePartyPopupClose_Clicked()
{
    Handle("ButtonLeavePartyPopupClose_Clicked", [this] {
        // Staying answers the notification's question too.
        friendPartyWindowAfterLeaving = false;
        leavePopup.Close();
    });
    SyncParts();
}

} // namespace Quibblix::GameScreen
