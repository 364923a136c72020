#pragma once

#include <QString>

namespace Quibblix::Game {

// A star change with its sign: "+2", "-1", "0".
QString DeltaStarText(int deltaStarCount);

} // namespace Quibblix::Game
