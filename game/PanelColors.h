#pragma once

#include <QColor>

namespace Quibblix::Game {

// The panel colours of the current skin that the game screen's texts are drawn in. The screen
// copies them from the skin whenever the skin changes; the defaults are a skin's initial colours.
struct PanelColors {
    QColor Background{0xAA, 0xBB, 0xCC};
    QColor TextNormal{0xBB, 0xD5, 0xE3};
    QColor TextLight{0xFF, 0xFF, 0xFF};
    QColor TextDark{0x55, 0x77, 0x99};
};

} // namespace Quibblix::Game
