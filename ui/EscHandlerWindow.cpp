/*
 * Shows and hides windows and passes the right to react to Escape between them through a
 * per-window frame countdown. Opening a window sets its countdown to 0 and its caller's to
 * NOT_LISTENING; closing it calls ReShow on the remembered parent. Visibility also decides whether
 * the window is on the frame loop, so a hidden one gets no Update.
 */
#include "ui/EscHandlerWindow.h"

#include "i18n/Trans.h"

#include <QQuickItem>

namespace Quibblix::Ui {

EscHandlerWindow::EscHandlerWindow(FrameLoop& loop, QObject* parent) : PauseableComponent(loop, parent) {}

EscHandlerWindow::~EscHandlerWindow() = default;

void EscHandlerWindow::Show(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    // Show hides the caller, while ShowPopup alone leaves it visible underneath but deaf to
    // Escape.
    if (caller)
        caller->SetVisible(false);
    ShowPopup(caller, newParent);
}

void EscHandlerWindow::Show(EscHandlerWindow* caller)
{
    if (caller)
        caller->SetVisible(false);
    ShowPopup(caller);
}

void EscHandlerWindow::ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent)
{
    if (caller)
        caller->StopListening();
    handleUserInputKeysWaitFrame = 0;
    SetVisible(true);
    // A given newParent wins over the caller, so closing can lead back to a window other than the
    // opener. With both null, closing shows nothing else.
    parentWindow = newParent ? newParent : caller;
}

void EscHandlerWindow::ShowPopup(EscHandlerWindow* caller)
{
    ShowPopup(caller, nullptr);
}

void EscHandlerWindow::ReShow(EscHandlerWindow*)
{
    SetVisible(true);
    handleUserInputKeysWaitFrame = RESHOW_WAIT_FRAMES;
}

void EscHandlerWindow::Close()
{
    if (closeSound)
        Guarded("close sound", closeSound);
    CloseSilently();
}

void EscHandlerWindow::CloseSilently()
{
    StopListening();
    SetVisible(false);
    if (parentWindow)
        parentWindow->ReShow(this);
}

void EscHandlerWindow::Update(const Frame& frame)
{
    HandleUserInputs(frame);
}

bool EscHandlerWindow::IsShown() const
{
    if (!visible)
        return false;
    const QQuickItem* item = View();
    return !item || item->isVisible();
}

void EscHandlerWindow::HandleUserInputs(const Frame& frame)
{
    if (!IsShown())
        return;
    // The value before the decrement decides: after ReShow the updates see 3, 2 and 1 and ignore
    // Escape, and the fourth sees 0 and may close.
    const int waited = handleUserInputKeysWaitFrame;
    // Counting stops at 0 so that a window listening for a long run never wraps around.
    if (handleUserInputKeysWaitFrame > 0)
        --handleUserInputKeysWaitFrame;
    if (waited <= 0 && frame.Input.EscapeOrBackDown())
        Close();
}

void EscHandlerWindow::SetReturnValue(const QVariant& value)
{
    if (ReturnValue == value)
        return;
    ReturnValue = value;
    Q_EMIT returnValueChanged();
}

void EscHandlerWindow::SetVisible(bool on)
{
    if (visible == on)
        return;
    visible = on;
    if (on) {
        Loop().Register(this);
        // The texts of a window follow a language change made while it was hidden.
        I18n::Trans::RefreshTranslatedTextsUnder(this);
    } else {
        Loop().Unregister(this);
    }
    Q_EMIT visibleChanged();
}

} // namespace Quibblix::Ui
