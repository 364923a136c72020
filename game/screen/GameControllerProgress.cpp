// How far the player is in the round: words and score against what the round's letters allow.
#include "game/screen/GameController.h"

#include <algorithm>

namespace Quibblix::GameScreen {

int GameController::WordPoints(const QString& recordedWord) const
{
    return party ? server.WordScore(recordedWord, party->Letters().size()) : 0;
}

// Without a list of words that count, each found word counts. With one, only the found words in it
// do: four found, two of them listed, gives 2.
int GameController::FoundWordsThatCount() const
{
    const QStringList wordsThatCount = server.WordsThatCount();
    if (wordsThatCount.isEmpty())
        return static_cast<int>(myFoundWords.size());
    return static_cast<int>(std::count_if(myFoundWords.begin(), myFoundWords.end(), [&](const QString& word) {
        return Party::IsWordIn(word, wordsThatCount);
    }));
}

GameController::PlayableLetters GameController::LettersWithExtraLetter() const
{
    PlayableLetters playable{wordEntry.LettersInOriginalOrder()};
    // A digit at the end is the multiplier and not a letter: ABCDEF2 becomes ABCDEF with
    // multiplier 2. A 0 is raised to 1, so that the best possible score never loses points through
    // it.
    if (!playable.Letters.isEmpty() && playable.Letters.back().isDigit()) {
        playable.Multiplier = std::max(1, playable.Letters.back().digitValue());
        playable.Letters.chop(1);
    }
    // With no letters on the buttons, the party's own letters stand in.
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
    const QStringList wordsThatCount = server.WordsThatCount();
    // Looking up and scoring the possible words is repeated only when one of these three has
    // changed; otherwise the stored totals are used.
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
        // The multiplier is applied to the best word alone. Words of 1, 3 and 5 points with
        // multiplier 2 give 9 + 5 * 1 = 14; multiplier 1 adds nothing.
        possibleWords = {dictionary, letters, static_cast<int>(words.size()), score + best * (multiplier - 1),
                         wordsThatCount};
    }
    // The player's own count and score are read on each call, as they grow while the possible
    // words stay the same.
    roundProgress.Follow(FoundWordsThatCount(), possibleWords.Count, user->RoundScore(), possibleWords.Score);
}

} // namespace Quibblix::GameScreen
