#pragma once

#include <QObject>
#include <optional>

class QWindow;

namespace Quibblix::Ui {

// Keeps the click that opens a window from pressing anything in it. The second click of a double
// click, or a quick second tap, would land on the window the first one opened (a letter of the new
// round, a button of the popup): a press that comes within the double-click interval of the last
// press before a window was shown is swallowed, with the rest of its sequence (the double click,
// the drag, the release). Presses are compared by their own time stamps, so a window shown by a
// timer or a server answer long after the last press takes the next press as usual.
class PressGuard : public QObject {
public:
    // Watches the presses of the window (the one window of the interface).
    explicit PressGuard(QWindow& window);

    // A window of the interface has just been shown.
    void WindowShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the press at the time stamp belongs to the click that opened a window.
    bool Guarded(quint64 timestamp) const;

    std::optional<quint64> lastPress;
    std::optional<quint64> guardedUntil;
    bool swallowing = false;
};

} // namespace Quibblix::Ui
