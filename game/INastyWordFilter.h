#pragma once

#include <QString>

namespace Quibblix::Game {

// What masking offensive words reads: the player's setting and the current language's list.
class INastyWordFilter {
public:
    virtual ~INastyWordFilter() = default;
    virtual bool HideNastyWords() const = 0;
    // Exactly as written in the list: no case folding.
    virtual bool IsNastyWord(const QString& word) const = 0;
};

} // namespace Quibblix::Game
