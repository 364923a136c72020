// Another player asked to join this one's party when it could no longer be joined: the screen
// says who, and leads the player to the friend-party window to answer with a party of their own.
#include "game/screen/GameController.h"

#include "app/root/ProgramGlobal.h"

#include <utility>

namespace Quibblix::GameScreen {

void GameController::ShowSomebodyWantsToPlayWithYou(const QString& userName)
{
    sounds.Play(Game::GameAudio::SomebodyWantsToPlayWithYouAudio);
    somebodyWantsToPlayWithYouNotification.SetStringFormatParameters({userName});
    somebodyWantsToPlayWithYouNotification.SetVisible(true);
    if (friendPartyWindowUserNameInputField)
        friendPartyWindowUserNameInputField->SetText(userName);
}

void GameController::HideSomebodyWantsToPlayWithYouNotification()
{
    somebodyWantsToPlayWithYouNotification.SetVisible(false);
}

void GameController::SomebodyWantsToPlayWithYouNotification_Clicked()
{
    if (!somebodyWantsToPlayWithYouNotification.Visible())
        return;
    HideSomebodyWantsToPlayWithYouNotification();
    friendPartyWindowAfterLeaving = true;
    ButtonBack_Clicked();
}

void GameController::OpenFriendPartyWindowIfAsked(EscHandlerWindow* returnedTo)
{
    if (!std::exchange(friendPartyWindowAfterLeaving, false))
        return;
    EscHandlerWindow* friendPartyWindow = root.Configured.FriendPartyWindow;
    // A party made in the friend-party window returns to it, shown again by the close.
    if (friendPartyWindow && !friendPartyWindow->Visible())
        friendPartyWindow->Show(returnedTo);
}

} // namespace Quibblix::GameScreen
