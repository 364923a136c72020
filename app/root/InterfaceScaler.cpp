/*
 * Recomputes one scale factor whenever the screen size or the match value is set, and signals only
 * when the factor changes.
 */
#include "app/root/InterfaceScaler.h"

#include "ui/EngineObjects.h"

#include <cmath>

namespace Quibblix::Root {

InterfaceScaler* InterfaceScalerSingleton::create(QQmlEngine* engine, QJSEngine*)
{
    if (InterfaceScaler* given = Ui::EngineObjects::Of<InterfaceScaler>(engine))
        return given;
    return new InterfaceScaler;
}

void InterfaceScaler::SetMatchWidthOrHeight(double value)
{
    match = value;
    Recompute();
}

void InterfaceScaler::SetScreenSize(const QSizeF& size)
{
    screen = size;
    Recompute();
}

void InterfaceScaler::Recompute()
{
    double next = 1.0;
    if (screen.width() > 0 && screen.height() > 0) {
        // On a 1080 × 960 screen byWidth is 1 and byHeight 0; a match of 0.5 gives 2^0.5, about
        // 1.41.
        const double byWidth = std::log2(screen.width() / REFERENCE_WIDTH);
        const double byHeight = std::log2(screen.height() / REFERENCE_HEIGHT);
        next = std::exp2(byWidth + (byHeight - byWidth) * match);
    }
    if (next == scale)
        return;
    scale = next;
    Q_EMIT ScaleFactorChanged();
}

} // namespace Quibblix::Root
