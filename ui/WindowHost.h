#pragma once

#include "ui/FrameLoop.h"
#include "ui/ViewEngine.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Quibblix::Ui {

class EscHandlerWindow;
class FPSController;
class PressGuard;

// The one on-screen window of the interface and its QML engine. Every window of the client is an
// item in it, made once from its view when the window is first shown (or its view is asked for)
// and shown and hidden with its controller from then on: a window that stays hidden costs its
// view's compilation only, not the making of its items. A view declares
// `required property <its controller's type> controller`, which the host sets as the view is made.
// Objects that all views share are typed singletons: the governor (`FPSController`, given to the
// engine here), the current skin (`Skins`) and what the application adds with EngineObjects.
// Views import our components as `Quibblix.Toolkit` and the C++ types as `Quibblix.Ui`.
// The host feeds the window's key presses to the frame loop and keeps InterfaceMetrics up to
// date with the window's size and the last pointer press. The click that shows a window never
// presses anything in it (PressGuard). Each frame the window draws is told to the governor.
class WindowHost : public QObject {
    Q_OBJECT
public:
    // Runs the views on the given engine, which may have started compiling some of them.
    WindowHost(FrameLoop& loop, FPSController* governor, ViewEngine viewEngine = {}, QObject* parent = nullptr);
    ~WindowHost() override;

    QQmlEngine& Engine() { return *engine; }
    QQuickWindow& Window() { return *window; }
    QQuickItem* Root() const;

    // Compiles the window's view, or waits for what is left of its preload; its item follows when
    // the window first shows. A popup shown
    // later is drawn over the windows shown before it. Raises "ERROR-1090" with the view's
    // errors when the view cannot be compiled; one that cannot be made later is logged so.
    void AddWindow(EscHandlerWindow& controller, const QUrl& view);
    // A view over every window that is always there and never takes a press, made at once (the
    // status line). Raises "ERROR-1090" as AddWindow does.
    void AddOverlay(QObject& controller, const QUrl& view);
    // Makes the window's item when it is not made yet; null when it cannot be made.
    QQuickItem* ViewOf(EscHandlerWindow& controller);

    // The renderer (RenderBackend); the host does this itself, once per process.
    static void PrepareQml();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* MakeView(EscHandlerWindow& controller);
    void FollowVisible(EscHandlerWindow& controller);
    void FollowSkin();
    void FollowSize();

    FrameLoop& loop;
    ViewEngine viewEngine;
    QQmlEngine* engine;
    std::unique_ptr<QQuickWindow> window;
    PressGuard* pressGuard;
    QHash<const EscHandlerWindow*, std::shared_ptr<QQmlComponent>> pendingViews;
    QHash<const EscHandlerWindow*, QPointer<QQuickItem>> views;
    QList<QPointer<QQuickItem>> overlays;
    qreal topZ = 0;
};

} // namespace Quibblix::Ui
