// The letter buttons and the word being typed: Enter, Backspace and its long press, the flying
// copy of an accepted word, and words the dictionary lacks.
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

void GameController::ButtonEnter_Clicked()
{
    Handle("ButtonEnter_Clicked", [this] { wordEntry.ButtonEnter_Clicked(Loop().Current().UnscaledTime); });
    SyncParts();
}

void GameController::ButtonBackspace_Clicked()
{
    Handle("ButtonBackspace_Clicked", [this] { wordEntry.ButtonBackspace_Clicked(); });
    SyncParts();
}

void GameController::ButtonBackspace_LongClicked()
{
    Handle("ButtonBackspace_LongClicked", [this] { wordEntry.ButtonBackspace_LongClicked(); });
    SyncParts();
}

void GameController::EnterWithoutWord()
{
    if (roundEndedWindow.Active && roundEndedWindow.ButtonContinue.Interactable())
        roundEndedWindow.ButtonContinue_Clicked(server.ContinueButtonDecreaseWaitTimeSec());
}

void GameController::AddUnknownWord(const QString& word)
{
    Q_EMIT UnknownWordEntered(word);
}

} // namespace Quibblix::GameScreen
