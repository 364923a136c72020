/*
 * Runs the interface as items in a single Qt Quick window. AddWindow compiles a view and leaves it
 * in pendingViews; when its controller becomes visible, or ViewOf asks for it, MakeView turns it
 * into an item and moves it to views. From then on FollowVisible copies the controller's
 * visibility to the item and stacks it. Overlays skip the waiting and are made at once. Signals
 * and an event filter pass the skin's colour, the window's size and the pointer presses on.
 */
#include "ui/WindowHost.h"

#include "common/Error.h"
#include "common/Log.h"
#include "ui/EngineObjects.h"
#include "ui/EscHandlerWindow.h"
#include "ui/FPSController.h"
#include "ui/InterfaceMetrics.h"
#include "ui/PressGuard.h"
#include "ui/RenderBackend.h"
#include "ui/Skin.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <limits>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

void WindowHost::PrepareQml()
{
    // The initialiser of a local static runs on the first call only, so later engines and hosts
    // find the choice already made.
    static const bool prepared = [] {
        RenderBackend::Choose();
        return true;
    }();
    Q_UNUSED(prepared);
}

// The parameter has been moved from by the time engine is set, hence this->viewEngine. That member
// is declared before engine and so is initialised first.
WindowHost::WindowHost(FrameLoop& loop, FPSController* governor, ViewEngine viewEngine, QObject* parent)
    : QObject(parent), loop(loop), viewEngine(std::move(viewEngine)), engine(this->viewEngine.engine.get())
{
    window = std::make_unique<QQuickWindow>();
    window->setTitle(u"Quibblix"_s);
    window->resize(540, 960);
    pressGuard = new PressGuard(*window);
    if (governor) {
        connect(window.get(), &QQuickWindow::frameSwapped, governor, &FPSController::FrameDrawn);
        EngineObjects::Provide(*engine, *governor);
    }
    loop.WatchKeysOf(window.get());
    window->installEventFilter(this);
    connect(&Skins::Skin::Events(), &Skins::SkinEvents::OnSkinCurrentChanged, this, &WindowHost::FollowSkin);
    connect(window.get(), &QWindow::widthChanged, this, &WindowHost::FollowSize);
    connect(window.get(), &QWindow::heightChanged, this, &WindowHost::FollowSize);
    // The signals tell of later changes only, so the present skin and size are taken over once by
    // hand.
    FollowSkin();
    FollowSize();
}

WindowHost::~WindowHost()
{
    // Done while the window still exists, since the loop was given its raw pointer.
    loop.UnwatchKeysOf(window.get());
    // Items do not belong to the window they are in: they go first, then the window, then the
    // engine their contexts belong to.
    for (const QPointer<QQuickItem>& view : std::as_const(views))
        delete view.data();
    for (const QPointer<QQuickItem>& overlay : std::as_const(overlays))
        delete overlay.data();
    // Repeaters hand their delegates back for a later delete. One that outlived its engine would
    // still be animated, and the animation timer would write into it on the next event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Components that were never shown go while their engine is alive; it is destroyed with the
    // members, after this body.
    pendingViews.clear();
    window.reset();
}

QQuickItem* WindowHost::Root() const
{
    return window->contentItem();
}

namespace {

QString ErrorsOf(const QQmlComponent& component)
{
    QString errors;
    for (const QQmlError& error : component.errors())
        errors += u' ' + error.toString();
    return errors;
}

} // namespace

void WindowHost::AddWindow(EscHandlerWindow& controller, const QUrl& view)
{
    auto component = std::make_shared<QQmlComponent>(engine, view);
    // Dropped only after the new component has asked for the same URL, so that the load the
    // preload began still has a user.
    std::erase_if(viewEngine.preloads, [&view](const std::unique_ptr<QQmlComponent>& preload) { return preload->url() == view; });
    if (!component->isReady())
        throw Common::Error(u"ERROR-1090 "_s + view.toString() + ErrorsOf(*component));
    pendingViews.insert(&controller, std::move(component));
    connect(&controller, &EscHandlerWindow::visibleChanged, this, [this, &controller] { FollowVisible(controller); });
    // A controller that is visible already sends no signal for it, so its item is made now.
    if (controller.Visible())
        MakeView(controller);
}

void WindowHost::AddOverlay(QObject& controller, const QUrl& view)
{
    QQmlComponent component(engine, view);
    if (!component.isReady())
        throw Common::Error(u"ERROR-1090 "_s + view.toString() + ErrorsOf(component));
    QObject* made = component.createWithInitialProperties({{u"controller"_s, QVariant::fromValue(&controller)}},
                                                          engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    // Either nothing was made, or the view's root is not a QQuickItem. Deleting null does nothing,
    // so one branch serves both.
    if (!item) {
        delete made;
        throw Common::Error(u"ERROR-1090 "_s + view.toString() + ErrorsOf(component));
    }
    item->setParentItem(Root());
    // Above every window however many times they are stacked, and deaf to presses.
    item->setZ(std::numeric_limits<float>::max());
    item->setEnabled(false);
    overlays.append(item);
}

QQuickItem* WindowHost::ViewOf(EscHandlerWindow& controller)
{
    if (pendingViews.contains(&controller))
        return MakeView(controller);
    return views.value(&controller);
}

QQuickItem* WindowHost::MakeView(EscHandlerWindow& controller)
{
    // Taken out before the view is made: a visibility change during creation finds nothing pending
    // and makes no second item. A view that fails is not tried again, and ViewOf returns null for
    // it from then on.
    const std::shared_ptr<QQmlComponent> component = pendingViews.take(&controller);
    QObject* made = component->beginCreate(engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        Common::Log::Error(u"ERROR-1090 "_s + component->url().toString() + ErrorsOf(*component));
        return nullptr;
    }
    // The view's `required property <its controller's type> controller`, set before its bindings run.
    if (item->metaObject()->indexOfProperty("controller") >= 0)
        component->setInitialProperties(item, {{u"controller"_s, QVariant::fromValue<QObject*>(&controller)}});
    // Made hidden and then shown, as if it had waited hidden all along: a view that acts on
    // becoming visible (taking the focus) does so on its first showing too.
    item->setParentItem(Root());
    item->setVisible(false);
    component->completeCreate();
    controller.SetView(item);
    views.insert(&controller, item);
    // While completeCreate runs the item is not in views yet, so FollowVisible ignores a change of
    // visibility then. This call catches up with the controller's present state.
    FollowVisible(controller);
    return item;
}

void WindowHost::FollowVisible(EscHandlerWindow& controller)
{
    if (pendingViews.contains(&controller)) {
        if (controller.Visible())
            MakeView(controller);
        return;
    }
    QQuickItem* item = views.value(&controller);
    if (!item)
        return;
    if (controller.Visible()) {
        // Each showing takes the next z. Windows A and B shown in turn get 1 and 2; when A is
        // shown again it gets 3 and lies over B.
        item->setZ(++topZ);
        pressGuard->WindowShown();
    }
    item->setVisible(controller.Visible());
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        InterfaceMetrics::SetPointerPosition(static_cast<QMouseEvent*>(event)->scenePosition());
        break;
    case QEvent::TouchBegin: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (!touch->points().isEmpty())
            InterfaceMetrics::SetPointerPosition(touch->points().first().scenePosition());
        break;
    }
    default:
        break;
    }
    // The event is only looked at: the base class returns false, so the window still receives it.
    return QObject::eventFilter(watched, event);
}

void WindowHost::FollowSkin()
{
    if (const Skins::Skin* skin = Skins::Skin::Current())
        window->setColor(skin->GetColor(Skins::Source::BackgroundColor));
}

void WindowHost::FollowSize()
{
    InterfaceMetrics::SetScreenSize(QSizeF(window->size()));
}

} // namespace Quibblix::Ui
