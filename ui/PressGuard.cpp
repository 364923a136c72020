/*
 * Filters a window's mouse and touch events so that a press too soon after the last one before
 * WindowShown is swallowed, with the rest of its gesture. The filter records press times, and
 * WindowShown turns the latest into a deadline.
 */
#include "ui/PressGuard.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QStyleHints>
#include <QWindow>

namespace Quibblix::Ui {

PressGuard::PressGuard(QWindow& window) : QObject(&window)
{
    window.installEventFilter(this);
}

void PressGuard::WindowShown()
{
    // With a last press at 1000 and an interval of 400 ms, a press at 1399 is guarded and one at
    // 1400 passes. Without an earlier press no deadline is set.
    if (lastPress)
        guardedUntil = *lastPress + quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool PressGuard::Guarded(quint64 timestamp) const
{
    return guardedUntil && timestamp < *guardedUntil;
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event)
{
    bool begins = false;
    bool ends = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        begins = true;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        ends = true;
        break;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (begins) {
        const quint64 timestamp = static_cast<QInputEvent*>(event)->timestamp();
        // A press while one is swallowed (a second finger) belongs to the same gesture.
        swallowing = swallowing || Guarded(timestamp);
        lastPress = timestamp;
    }
    // Read before the flag is cleared, so the release that ends a swallowed gesture is swallowed
    // too.
    const bool swallow = swallowing;
    // A mouse gesture ends when its last button is up.
    if (ends && (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton))
        swallowing = false;
    if (!swallow)
        return QObject::eventFilter(watched, event);
    event->accept();
    return true;
}

} // namespace Quibblix::Ui
