#include "game/PanelColors.h"

namespace Quibblix::Game {

QString TextColorTag(const QColor& color)
{
    return QString::asprintf("<#%02X%02X%02X>", color.red(), color.green(), color.blue());
}

} // namespace Quibblix::Game
