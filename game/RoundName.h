#pragma once

#include <QString>

namespace Quibblix::Game {

// The title of a round in the current language: the practice title offline, the warm-up title for
// round 0, otherwise the ordinal ("2nd Round").
QString GetRoundName(int roundIndex, bool isOfflinePractice);

} // namespace Quibblix::Game
