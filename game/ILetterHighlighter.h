#pragma once

#include <QString>

namespace Quibblix::Game {

// Lights up the letter buttons of a word; "" clears the highlight.
class ILetterHighlighter {
public:
    virtual ~ILetterHighlighter() = default;
    virtual void HighlightButtonLetters(const QString& word) = 0;
};

} // namespace Quibblix::Game
