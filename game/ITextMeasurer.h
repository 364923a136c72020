#pragma once

#include <QString>

namespace Quibblix::Game {

// Lays a rich text out in the scoreboard's text box and gives the width of its first line, in the
// box's layout units; tags take no width. Laying out is slow, so callers cache the answers.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float GetTextWidth(const QString& richText) = 0;
};

} // namespace Quibblix::Game
