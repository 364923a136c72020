#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QWindow;

namespace Quibblix::Ui {

// Where the interface's window opens on a desktop: where and as large as it was left in the last
// run, kept inside a screen; without a remembered place, or when that place is on no screen any
// more, centred on the screen as a portrait window as tall as the screen's free area allows, and
// at most as large as the layout's reference size. The place is kept in a small file of its own.
class WindowPlacement {
public:
    static constexpr int PREFERRED_WIDTH = 540;
    static constexpr int PREFERRED_HEIGHT = 960;
    // Share of the free height the window takes, leaving room for its title bar.
    static constexpr double HEIGHT_SHARE = 0.9;
    // A remembered place counts as on a screen when this much of the window is on it.
    static constexpr int MIN_VISIBLE = 64;

    // The window's rectangle: `available` is the free area of the screen it opens on, `screens`
    // the free areas of all screens.
    static QRect Fit(const QRect& available, const QList<QRect>& screens, const std::optional<QRect>& remembered);

    // "Window.ini" in the per-app data folder; empty, and nothing is remembered, without one.
    static QString DefaultFile();
    static std::optional<QRect> Read(const QString& file);
    static void Write(const QRect& place, const QString& file);

    // Places the window before it is shown, and remembers where it is.
    static void Restore(QWindow& window, const QString& file);
    static void Save(const QWindow& window, const QString& file);
};

} // namespace Quibblix::Ui
