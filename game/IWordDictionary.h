#pragma once

#include "game/ISubWordSource.h"

#include <QString>

namespace Quibblix::Game {

// The current language's dictionary as play uses it.
class IWordDictionary : public ISubWordSource {
public:
    // Exactly as written: no case folding.
    virtual bool Contains(const QString& word) const = 0;
    // A word of minLength to maxLength letters with at least minSubWordCount sub-words.
    virtual QString GetRandomWord(int minLength, int maxLength, int minSubWordCount) const = 0;
};

} // namespace Quibblix::Game
