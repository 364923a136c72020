// The list of found words below the letters: the player's own during a round, everybody's and
// the missed ones after it.
#include "game/screen/GameController.h"

namespace Quibblix::GameScreen {

void GameController::GetFoundWordsFromServerAndShow(bool includeOthers)
{
    server.GetAllFoundWords([this, includeOthers](const Common::Responses::AllFoundWordsResponse* response) {
        if (!response || !party || !user)
            return;
        const QMap<QString, QStringList> userFoundWords = response->UserFoundWords();
        foundWordsList.ShowFoundWords(userFoundWords, user->UserName, includeOthers, *party,
                                      wordEntry.LettersInOriginalOrder(), myFoundWords);
        if (includeOthers)
            ShowRoundReview(userFoundWords);
    });
}

void GameController::RefreshFoundWordsText()
{
    if (party && party->State() == Party::States::RoundPlaying)
        foundWordsList.ShowMyFoundWords(myFoundWords);
    else
        GetFoundWordsFromServerAndShow(true);
}

} // namespace Quibblix::GameScreen
