/*
 * Decides where the window opens and remembers where it was left. Restore reads the stored
 * rectangle and passes it with the screens' free areas to Fit, which keeps it, moves it or makes a
 * centred portrait one; Save stores the rectangle through Write. An empty file name turns reading
 * and writing off.
 */
#include "ui/WindowPlacement.h"

#include "platform/AppDataFolder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

namespace {

QSize Clamped(const QSize& size, const QRect& area)
{
    return size.boundedTo(area.size());
}

QRect Centred(const QSize& size, const QRect& area)
{
    QRect place(QPoint(), size);
    place.moveCenter(area.center());
    return place;
}

QSize Portrait(const QRect& area)
{
    // A free area 1040 high gives min(960, 936) = 936, and the width is 936 * 540 / 960 = 526.5,
    // rounded to 527.
    int height = std::min(WindowPlacement::PREFERRED_HEIGHT, int(area.height() * WindowPlacement::HEIGHT_SHARE));
    int width = qRound(height * double(WindowPlacement::PREFERRED_WIDTH) / WindowPlacement::PREFERRED_HEIGHT);
    // In an area 400 wide and 1000 high the width of 506 does not fit: it becomes 400 and the
    // height 711, which keeps the proportions.
    if (width > area.width()) {
        width = area.width();
        height = qRound(width * double(WindowPlacement::PREFERRED_HEIGHT) / WindowPlacement::PREFERRED_WIDTH);
    }
    return {width, height};
}

// The screen that shows most of the place, when one shows enough of it.
std::optional<QRect> ScreenOf(const QRect& place, const QList<QRect>& screens)
{
    std::optional<QRect> best;
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(place);
        const qint64 area = qint64(shown.width()) * shown.height();
        // The intersection with a screen the place does not touch is empty and fails the size
        // test. The strict comparison lets the first listed screen win a tie.
        if (shown.width() >= WindowPlacement::MIN_VISIBLE && shown.height() >= WindowPlacement::MIN_VISIBLE && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

QRect WindowPlacement::Fit(const QRect& available, const QList<QRect>& screens, const std::optional<QRect>& remembered)
{
    if (!remembered || remembered->isEmpty())
        return Centred(Portrait(available), available);
    const std::optional<QRect> screen = ScreenOf(*remembered, screens);
    if (!screen)
        return Centred(Clamped(remembered->size(), available), available);
    QRect place(remembered->topLeft(), Clamped(remembered->size(), *screen));
    // Wholly on its screen: a part hanging over an edge may be where no screen is.
    place.moveLeft(std::clamp(place.left(), screen->left(), screen->right() + 1 - place.width()));
    // QRect::bottom() is top + height - 1, hence the + 1. The size is already cut to the screen,
    // so the upper bound is not below the lower, as std::clamp requires. With free rows 0 to 1039
    // and a height of 936, a top of 500 becomes 104.
    place.moveTop(std::clamp(place.top(), screen->top(), screen->bottom() + 1 - place.height()));
    return place;
}

QString WindowPlacement::DefaultFile()
{
    const QString folder = Platform::AppDataFolder::Path();
    return folder.isEmpty() ? QString() : folder + u"/Window.ini"_s;
}

std::optional<QRect> WindowPlacement::Read(const QString& file)
{
    if (file.isEmpty())
        return std::nullopt;
    const QSettings state(file, QSettings::IniFormat);
    const QRect place = state.value(u"Window/geometry"_s).toRect();
    // A missing entry reads as a null rectangle, which is not valid.
    if (!place.isValid())
        return std::nullopt;
    return place;
}

void WindowPlacement::Write(const QRect& place, const QString& file)
{
    if (file.isEmpty())
        return;
    QSettings state(file, QSettings::IniFormat);
    state.setValue(u"Window/geometry"_s, place);
}

void WindowPlacement::Restore(QWindow& window, const QString& file)
{
    const QScreen* primary = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!primary)
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    window.setGeometry(Fit(primary->availableGeometry(), screens, Read(file)));
}

void WindowPlacement::Save(const QWindow& window, const QString& file)
{
    // In these states the geometry is not that of the normal window, so the last stored place is
    // kept.
    if (window.windowStates() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    Write(window.geometry(), file);
}

} // namespace Quibblix::Ui
