#pragma once

#include <QPointF>
#include <QSizeF>

namespace Quibblix::Ui {

// What placement rules need to know about the screen: its size and the last pointer position in
// screen pixels (y grows downwards, as everywhere in Qt), and the factor from interface units to
// screen pixels. The window host keeps the size and the pointer up to date; the application root
// sets the factor when it adapts the interface to the screen.
class InterfaceMetrics {
public:
    static QSizeF ScreenSize() { return screenSize; }
    static void SetScreenSize(const QSizeF& size) { screenSize = size; }

    static double LocalToWorldFactor() { return localToWorldFactor; }
    static void SetLocalToWorldFactor(double factor) { localToWorldFactor = factor > 0 ? factor : 1.0; }

    static QPointF PointerPosition() { return pointerPosition; }
    static void SetPointerPosition(const QPointF& position) { pointerPosition = position; }

private:
    static inline QSizeF screenSize{1080, 1920};
    static inline double localToWorldFactor = 1.0;
    static inline QPointF pointerPosition;
};

} // namespace Quibblix::Ui
