#pragma once

#include "common/FunctionFloat.h"
#include "ui/EscHandlerWindow.h"
#include "ui/FPSController.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Ui {

// An info popup that appears near the pointer, fades in, stays a while, fades out and closes by
// itself; a click closes it earlier and a drag moves it. Positions are in interface units, the
// top-left corner of the popup in the window host's root; pointer positions come in screen
// pixels (see InterfaceMetrics).
class AlphaPopupWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Windows are made by their controllers' owners, not by views")
    Q_PROPERTY(double opacity READ Opacity NOTIFY opacityChanged)
    Q_PROPERTY(QPointF position READ Position NOTIFY positionChanged)
    Q_PROPERTY(QSizeF size READ Size WRITE SetSize NOTIFY sizeChanged)
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY draggingChanged)
public:
    enum class DragModes : int { None = 0, DragMove = 1 };

    // The drag asks for the full frame rate this long, renewed with every move.
    static constexpr float DRAG_VOTE_SEC = 3.0f;
    // In interface units, multiplied by the interface scale factor.
    static constexpr double SIDE_MARGIN = 100.0;
    static constexpr double DISTANCE_FROM_ANCHOR = 250.0;

    AlphaPopupWindow(FrameLoop& loop, Ui::FPSController* governor, QObject* parent = nullptr);
    ~AlphaPopupWindow() override;

    bool CloseWhenClicked = true;
    QPointer<Ui::FPSController> FPSController;

    void ShowPopup(EscHandlerWindow* caller) override;
    // Automatically: fade in and out near the pointer. Otherwise: fully shown where it is, until closed.
    void ShowPopup(EscHandlerWindow* caller, bool positionAutomatic);
    using EscHandlerWindow::ShowPopup;
    // Info popups close without the close sound.
    void Close() override;
    void Update(const Frame& frame) override;

    void RepositionOnScreen(QPointF anchor);
    // The centre of a popup of the given size (interface units) placed for the anchor, in screen pixels.
    static QPointF CentreOnScreen(QPointF anchor, QSizeF popupSize, QSizeF screenSize, double factor);
    void StartAlphaFunction();
    void StopAlphaFunctionAndSetAlphaTo1();

    // The view reports the pointer on the popup, in screen pixels.
    Q_INVOKABLE void PointerPressed(QPointF screenPosition);
    Q_INVOKABLE void PointerMoved(QPointF screenPosition);
    Q_INVOKABLE void PointerReleased(QPointF screenPosition);

    double Opacity() const { return opacity; }
    QPointF Position() const { return position; }
    void SetPosition(QPointF topLeft);
    QSizeF Size() const { return size; }
    void SetSize(QSizeF value);
    DragModes DragMode() const { return dragMode; }
    bool IsDragging() const { return dragMode == DragModes::DragMove && dragMoved; }
    double T() const { return t; }
    bool IsAlphaFunctionEnabled() const { return isAlphaFunctionEnabled; }

    Q_SIGNAL void opacityChanged();
    Q_SIGNAL void positionChanged();
    Q_SIGNAL void sizeChanged();
    Q_SIGNAL void draggingChanged();

private:
    void SetOpacity(double value);
    void EndDrag();

    const Common::FunctionFloat alphaFunction;
    bool isAlphaFunctionEnabled = true;
    double t = 0;
    double opacity = 1;
    QPointF position;
    QSizeF size{0, 0};
    DragModes dragMode = DragModes::None;
    bool dragMoved = false;
    QPointF pressedAt;
    QPointF shiftForDrag;
};

} // namespace Quibblix::Ui
