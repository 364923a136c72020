/*
 * Copies a flight's state into properties for the view, turning its height into a fraction.
 */
#include "game/screen/FlyingText.h"

#include "game/FlyUpAndFade.h"

namespace Quibblix::GameScreen {

void FlyingText::Follow(const Game::FlyUpAndFade& flight, const QString& newText)
{
    const float top = flight.FlyDelta.y();
    // Height 30 of 120 gives 0.25; a flight without upward distance gives 0 instead of dividing by
    // zero.
    const qreal newRise = top > 0.0f ? flight.Position().y() / top : 0.0;
    if (Change(text, newText))
        Q_EMIT textChanged();
    SetVisible(flight.Visible());
    if (Change(rise, newRise))
        Q_EMIT riseChanged();
    if (Change(opacity, qreal(flight.Opacity())))
        Q_EMIT opacityChanged();
}

} // namespace Quibblix::GameScreen
