#pragma once

#include "game/ButtonLetter.h"

#include <memory>
#include <vector>

namespace Quibblix::Game {

// The letter buttons in play, in container order, and the spare ones of earlier rounds. Buttons
// keep their address for the whole run: the views bind to them once.
class LetterFolder {
public:
    // Surplus buttons, from the end, move to the spares; missing ones come from the front of the
    // spares, or are made anew when there are none, and are appended.
    void SetButtonCount(int count);

    int Count() const { return static_cast<int>(buttons.size()); }
    ButtonLetter& At(int index) const { return *buttons.at(static_cast<size_t>(index)); }
    int IndexOf(const ButtonLetter* button) const;
    int InactiveCount() const { return static_cast<int>(inactive.size()); }
    // Every button ever made; a view pool can be sized by it.
    int CreatedCount() const { return createdCount; }

    auto begin() const { return buttons.begin(); }
    auto end() const { return buttons.end(); }

private:
    std::vector<std::unique_ptr<ButtonLetter>> buttons;
    std::vector<std::unique_ptr<ButtonLetter>> inactive;
    int createdCount = 0;
};

} // namespace Quibblix::Game
