#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;

namespace Quibblix::Ui {

// What the keyboard did between two frames. Backspace arrives as the character 8 and Enter or
// Return as a line feed, in their place among the typed characters, so that a word typed
// quickly and corrected keeps its order.
struct FrameInput {
    QString Characters;
    bool EscapeDown = false;
    bool BackDown = false;
    bool MenuDown = false;

    // Desktops have no back key: Escape plays its part.
    bool EscapeOrBackDown() const { return EscapeDown || BackDown; }
};

// Collects key presses from the windows it watches until the next frame takes them. It only
// watches: the keys still reach the focused item, so text fields keep working.
class FrameInputCollector : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Watch(QObject* window) { window->installEventFilter(this); }
    void Unwatch(QObject* window) { window->removeEventFilter(this); }

    void HandleKeyPress(const QKeyEvent& event);
    FrameInput Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameInput pending;
};

} // namespace Quibblix::Ui
