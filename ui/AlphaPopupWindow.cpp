/*
 * Runs a popup that fades in and out beside the pointer and can be dragged or clicked away. Update
 * drives the fade by frame time and closes the popup once the curve has ended. A press sets the
 * drag mode, moves shift the popup, and release or Close ends the drag. Position and size are kept
 * in local units while pointer and screen are in world units, with LocalToWorldFactor between the
 * two.
 */
#include "ui/AlphaPopupWindow.h"

#include "ui/InterfaceMetrics.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <algorithm>

namespace Quibblix::Ui {

AlphaPopupWindow::AlphaPopupWindow(FrameLoop& loop, Ui::FPSController* governor, QObject* parent)
    : EscHandlerWindow(loop, parent), FPSController(governor), alphaFunction({0.0f, 0.0f, 0.5f, 1.0f, 8.0f, 1.0f, 11.0f, 0.0f})
{
    EnsureNotNull({governor});
}

AlphaPopupWindow::~AlphaPopupWindow()
{
    // Votes are keyed by this object's address, so they must go before the object does.
    if (FPSController)
        FPSController->RemoveVotesOf(this);
}

void AlphaPopupWindow::ShowPopup(EscHandlerWindow* caller)
{
    ShowPopup(caller, true);
}

void AlphaPopupWindow::ShowPopup(EscHandlerWindow* caller, bool positionAutomatic)
{
    if (positionAutomatic) {
        // Opacity is cleared first so that the value left from the last showing does not flash up.
        // Placement uses the current size, which must be set by then.
        SetOpacity(0);
        StartAlphaFunction();
        RepositionOnScreen(InterfaceMetrics::PointerPosition());
    } else {
        StopAlphaFunctionAndSetAlphaTo1();
    }
    EscHandlerWindow::ShowPopup(caller, nullptr);
}

void AlphaPopupWindow::Close()
{
    // Ending the drag first leaves no drag mode or frame-rate vote behind for the next showing.
    EndDrag();
    CloseSilently();
}

void AlphaPopupWindow::Update(const Frame& frame)
{
    if (isAlphaFunctionEnabled) {
        t += frame.DeltaTime;
        SetOpacity(alphaFunction.Get(float(t)));
        if (t > alphaFunction.LastX()) {
            Close();
            return;
        }
    }
    EscHandlerWindow::Update(frame);
}

QPointF AlphaPopupWindow::CentreOnScreen(QPointF anchor, QSizeF popupSize, QSizeF screenSize, double factor)
{
    const double halfWidth = popupSize.width() * factor / 2;
    // A popup 300 wide at factor 2 has a half width of 300; an anchor 100 from the left edge moves
    // to 300 plus twice the margin. The right edge is tested first and wins on a screen too narrow
    // for both.
    const double keepAway = halfWidth + SIDE_MARGIN * factor;
    double x = anchor.x();
    if (screenSize.width() - anchor.x() < keepAway)
        x = screenSize.width() - keepAway;
    else if (anchor.x() < keepAway)
        x = keepAway;
    // Below a pointer in the upper half of the screen, above one in the lower half.
    const double distance = DISTANCE_FROM_ANCHOR * factor + popupSize.height() * factor / 2;
    const double y = anchor.y() < screenSize.height() / 2 ? anchor.y() + distance : anchor.y() - distance;
    return {x, y};
}

void AlphaPopupWindow::RepositionOnScreen(QPointF anchor)
{
    const double factor = InterfaceMetrics::LocalToWorldFactor();
    const QPointF centre = CentreOnScreen(anchor, size, InterfaceMetrics::ScreenSize(), factor);
    // The centre is in world units, so it is divided by the factor before half the local size is
    // taken off to get the top left corner.
    SetPosition(centre / factor - QPointF(size.width() / 2, size.height() / 2));
}

void AlphaPopupWindow::StartAlphaFunction()
{
    isAlphaFunctionEnabled = true;
    t = 0;
}

void AlphaPopupWindow::StopAlphaFunctionAndSetAlphaTo1()
{
    isAlphaFunctionEnabled = false;
    SetOpacity(1);
}

void AlphaPopupWindow::PointerPressed(QPointF screenPosition)
{
    dragMode = DragModes::DragMove;
    dragMoved = false;
    pressedAt = screenPosition;
    // Keeps the grabbed point under the pointer: at factor 2, position x 100 and a press at 240
    // give a shift of -20, and moving to 260 puts x at 110.
    shiftForDrag = position - screenPosition / InterfaceMetrics::LocalToWorldFactor();
}

void AlphaPopupWindow::PointerMoved(QPointF screenPosition)
{
    if (dragMode != DragModes::DragMove)
        return;
    if (!dragMoved) {
        // Shorter moves still count as a click. Once passed, the test is not repeated, so dragging
        // back to the start remains a drag.
        if (QLineF(pressedAt, screenPosition).length() < QGuiApplication::styleHints()->startDragDistance())
            return;
        dragMoved = true;
        Q_EMIT draggingChanged();
    }
    if (FPSController)
        FPSController->AddFPSVote(this, FPSVote::Max, DRAG_VOTE_SEC);
    SetPosition(screenPosition / InterfaceMetrics::LocalToWorldFactor() + shiftForDrag);
}

void AlphaPopupWindow::PointerReleased(QPointF screenPosition)
{
    if (dragMode != DragModes::DragMove)
        return;
    // The release point is handled as a last move, so a jump straight to it can still become a
    // drag.
    PointerMoved(screenPosition);
    if (IsDragging()) {
        EndDrag();
        return;
    }
    dragMode = DragModes::None;
    if (CloseWhenClicked)
        Close();
}

void AlphaPopupWindow::EndDrag()
{
    if (dragMode == DragModes::None)
        return;
    // Read before the fields are reset; the signal goes out last, when listeners already find the
    // drag ended.
    const bool wasDragging = IsDragging();
    ForceUpdateCanvases();
    dragMode = DragModes::None;
    dragMoved = false;
    if (FPSController)
        FPSController->RemoveVotesOf(this);
    if (wasDragging)
        Q_EMIT draggingChanged();
}

void AlphaPopupWindow::SetOpacity(double value)
{
    if (opacity == value)
        return;
    opacity = value;
    Q_EMIT opacityChanged();
}

void AlphaPopupWindow::SetPosition(QPointF topLeft)
{
    if (position == topLeft)
        return;
    position = topLeft;
    Q_EMIT positionChanged();
}

void AlphaPopupWindow::SetSize(QSizeF value)
{
    if (size == value)
        return;
    size = value;
    Q_EMIT sizeChanged();
}

} // namespace Quibblix::Ui
