// How far the player is in the round: words and score against what the round's letters allow.
#include "game/screen/GameController.h"

#include <algorithm>

namespace Quibblix::GameScreen {

int GameController::WordPoints(const QString& recordedWord) const
{
    return party ? server.WordScore(recordedWord, party->Letters().size()) : 0;
}

GameController::PlayableLetters GameController::LettersWithExtraLetter() const
{
    PlayableLetters playable{wordEntry.LettersInOriginalOrder()};
    if (!playable.Letters.isEmpty() && playable.Letters.back().isDigit()) {
        playable.Multiplier = std::max(1, playable.Letters.back().digitValue());
        playable.Letters.chop(1);
    }
    if (playable.Letters.isEmpty() && party)
        playable.Letters = party->Letters();
    return playable;
}

void GameController::SyncProgress()
{
    const bool shown = party && user && !party->Letters().isEmpty() && currentDictionary.IsReady();
    roundProgress.SetVisible(shown);
    if (!shown)
        return;
    const auto [letters, multiplier] = LettersWithExtraLetter();
    const Common::AnagramDictionary* dictionary = currentDictionary.Dictionary();
    if (possibleWords.Dictionary != dictionary || possibleWords.Letters != letters) {
        const QStringList words = currentDictionary.GetSubWordsOf(letters);
        int score = 0;
        int best = 0;
        for (const QString& word : words) {
            const int points = WordPoints(word);
            score += points;
            best = std::max(best, points);
        }
        possibleWords = {dictionary, letters, static_cast<int>(words.size()), score + best * (multiplier - 1)};
    }
    roundProgress.Follow(static_cast<int>(myFoundWords.size()), possibleWords.Count, user->RoundScore(),
                         possibleWords.Score);
}

} // namespace Quibblix::GameScreen
