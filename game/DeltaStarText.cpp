/*
 * Puts a plus before positive counts; QString::number already gives negatives their minus.
 */
#include "game/DeltaStarText.h"

namespace Quibblix::Game {

QString DeltaStarText(int deltaStarCount)
{
    return deltaStarCount > 0 ? QLatin1Char('+') + QString::number(deltaStarCount) : QString::number(deltaStarCount);
}

} // namespace Quibblix::Game
