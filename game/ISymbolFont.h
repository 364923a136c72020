#pragma once

#include <QChar>

namespace Quibblix::Game {

// The font that draws the users' symbols; it may lack some of them.
class ISymbolFont {
public:
    virtual ~ISymbolFont() = default;
    virtual bool HasCharacter(QChar symbol) const = 0;
};

} // namespace Quibblix::Game
