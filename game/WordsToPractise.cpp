/*
 * Builds a practice round in two steps: the letters are normalised and checked first, then the
 * words are filtered by what the dictionary makes of those letters.
 */
#include "game/WordsToPractise.h"

#include "common/Party.h"

#include <algorithm>

namespace Quibblix::Game {

namespace {

// The letter buttons take fewer than this many.
constexpr int MAX_LETTERS = 50;

} // namespace

std::optional<WordsToPractise> WordsToPractise::From(const QString& lettersInOriginalOrder, const QStringList& words,
                                                     const ISubWordSource& dictionary)
{
    QString letters = lettersInOriginalOrder;
    // A trailing digit is the multiplier: "ABCDE2" leaves "ABCDE". It must go before the check
    // that accepts letters only.
    if (!letters.isEmpty() && letters.back().isDigit())
        letters.chop(1);
    letters = letters.toUpper();
    const bool dealable = letters.size() >= 2 && letters.size() < MAX_LETTERS &&
                          std::all_of(letters.begin(), letters.end(), [](QChar c) { return c.isLetter(); });
    if (!dealable || !dictionary.IsReady())
        return std::nullopt;
    const QStringList possible = dictionary.GetSubWordsOf(letters);
    WordsToPractise practice{letters, {}};
    for (const QString& word : words) {
        const QString bare = Common::Party::GetBareWord(word).toUpper();
        // Differently decorated copies of one word share a bare form, so only the first of them is
        // kept.
        if (possible.contains(bare) && !practice.Words.contains(bare))
            practice.Words.append(bare);
    }
    if (practice.Words.isEmpty())
        return std::nullopt;
    return practice;
}

} // namespace Quibblix::Game
