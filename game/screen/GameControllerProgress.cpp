// How far the player is in the round: words and score against what the round's letters allow.
#include "game/screen/GameController.h"

#include <algorithm>

namespace Quibblix::GameScreen {

int GameController::WordPoints(const QString& recordedWord) const
{
    return party ? server.WordScore(recordedWord, party->Letters().size()) : 0;
}

int GameController::FoundWordsThatCount() const
{
    const QStringList wordsThatCount = server.WordsThatCount();
    if (wordsThatCount.isEmpty())
        return static_cast<int>(myFoundWords.size());
    return static_cast<int>(std::count_if(myFoundWords.begin(), myFoundWords.end(), [&](const QString& word) {
        return Party::IsWordIn(word, wordsThatCount);
    }));
}

void GameController::SyncProgress()
{
    const bool shown = party && user && !party->Letters().isEmpty() && currentDictionary.IsReady();
    roundProgress.SetVisible(shown);
    if (!shown)
        return;
    // The letters as dealt with the extra letter the player brought, which a word may use; a
    // multiplier is no letter, but the best word may earn it.
    QString letters = wordEntry.LettersInOriginalOrder();
    int multiplier = 1;
    if (!letters.isEmpty() && letters.back().isDigit()) {
        multiplier = std::max(1, letters.back().digitValue());
        letters.chop(1);
    }
    if (letters.isEmpty())
        letters = party->Letters();
    const Common::AnagramDictionary* dictionary = currentDictionary.Dictionary();
    const QStringList wordsThatCount = server.WordsThatCount();
    if (possibleWords.Dictionary != dictionary || possibleWords.Letters != letters ||
        possibleWords.WordsThatCount != wordsThatCount) {
        const QStringList words = wordsThatCount.isEmpty() ? currentDictionary.GetSubWordsOf(letters) : wordsThatCount;
        int score = 0;
        int best = 0;
        for (const QString& word : words) {
            const int points = WordPoints(word);
            score += points;
            best = std::max(best, points);
        }
        possibleWords = {dictionary, letters, static_cast<int>(words.size()), score + best * (multiplier - 1),
                         wordsThatCount};
    }
    roundProgress.Follow(FoundWordsThatCount(), possibleWords.Count, user->RoundScore(), possibleWords.Score);
}

} // namespace Quibblix::GameScreen
