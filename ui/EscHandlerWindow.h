#pragma once

#include "ui/PauseableComponent.h"

#include <QPointer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <limits>

namespace Quibblix::Ui {

// A window of the client: a screen or a popup that remembers which window opened it, reacts to
// Escape (the phone's back key) only while it is on top, and shows its opener again when it
// closes. Windows are made once and shown and hidden for the whole run. While shown, a window
// is on the frame loop: Update runs each frame and handles the keys.
class EscHandlerWindow : public Quibblix::Ui::PauseableComponent, public FrameUpdatable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Windows are made by their controllers' owners, not by views")
    Q_PROPERTY(bool visible READ Visible NOTIFY visibleChanged)
    Q_PROPERTY(QVariant returnValue READ GetReturnValue WRITE SetReturnValue NOTIFY returnValueChanged)
public:
    static constexpr int NOT_LISTENING = std::numeric_limits<int>::max();
    // Frames a window shown again waits before it reacts to Escape, so that the key press that
    // closed the window above it does not close it too.
    static constexpr int RESHOW_WAIT_FRAMES = 3;

    explicit EscHandlerWindow(FrameLoop& loop, QObject* parent = nullptr);
    ~EscHandlerWindow() override;

    // Overridable in the order windows override them.
    virtual void Show(EscHandlerWindow* caller, EscHandlerWindow* newParent);
    virtual void Show(EscHandlerWindow* caller);
    virtual void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent);
    virtual void ShowPopup(EscHandlerWindow* caller);
    virtual void ReShow(EscHandlerWindow* closedChild);
    Q_INVOKABLE virtual void Close();
    // Hides without a sound and without showing the opener again: start-up hides every window so.
    void Hide()
    {
        StopListening();
        SetVisible(false);
    }
    void Update(const Frame& frame) override;

    // Visible in the interface tree: shown, and its view (when it has one) not inside a hidden item.
    bool IsShown() const;
    bool Visible() const { return visible; }
    void HandleUserInputs(const Frame& frame);

    int HandleUserInputKeysWaitFrame() const { return handleUserInputKeysWaitFrame; }
    EscHandlerWindow* Parent() const { return parentWindow; }

    QVariant ReturnValue;
    QVariant GetReturnValue() const { return ReturnValue; }
    void SetReturnValue(const QVariant& value);

    // The application root plays its close sound through this; until then closing is silent.
    static void SetCloseSound(std::function<void()> play) { closeSound = std::move(play); }

    QString UpdateName() const override { return GetHierarchyPath(); }

    Q_SIGNAL void visibleChanged();
    Q_SIGNAL void returnValueChanged();

protected:
    void SetVisible(bool on);
    void StopListening() { handleUserInputKeysWaitFrame = NOT_LISTENING; }
    // Close without the sound: stop listening, hide, and show the parent again.
    void CloseSilently();

private:
    int handleUserInputKeysWaitFrame = NOT_LISTENING;
    QPointer<EscHandlerWindow> parentWindow;
    bool visible = false;

    static inline std::function<void()> closeSound;
};

} // namespace Quibblix::Ui
