/*
 * Resizes the row of letter buttons by moving their owning pointers between those in play and the
 * spares, so no button is destroyed or relocated.
 */
#include "game/LetterFolder.h"

#include <algorithm>

namespace Quibblix::Game {

void LetterFolder::SetButtonCount(int count)
{
    const size_t wanted = static_cast<size_t>(std::max(count, 0));
    while (buttons.size() > wanted) {
        buttons.back()->SetActive(false);
        // Spares are reused first in, first out: with A, B, C in play, going down to one and back
        // to three gives A, C, B.
        inactive.push_back(std::move(buttons.back()));
        buttons.pop_back();
    }
    while (buttons.size() < wanted) {
        if (inactive.empty()) {
            buttons.push_back(std::make_unique<ButtonLetter>());
            ++createdCount;
        } else {
            buttons.push_back(std::move(inactive.front()));
            inactive.erase(inactive.begin());
        }
    }
}

int LetterFolder::IndexOf(const ButtonLetter* button) const
{
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [button](const std::unique_ptr<ButtonLetter>& b) { return b.get() == button; });
    return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

} // namespace Quibblix::Game
