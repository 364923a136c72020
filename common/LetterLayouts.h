#pragma once

namespace Quibblix::Common {

// How the letter buttons of a round stand. The player's choice is kept in the settings file by
// name and followed by the game's rules, so the list sits below both.
enum class LetterLayouts : int { Random = 0, Grid = 1, Line = 2 };

} // namespace Quibblix::Common
