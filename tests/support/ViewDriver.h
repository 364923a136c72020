#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace Quibblix::Test {

// Drives real views in a window as a player would: finds items by object name or by the
// element (controller object) they show, clicks, holds, types and presses keys, then lets one
// frame run so that the controllers see the input; saves screenshots under the build folder
// (screenshots/<folder>/<name>.png). A lookup that finds nothing throws, which fails the test
// with the name that was looked for.
class ViewDriver {
public:
    // frame runs one frame of whatever drives the views (a stepped frame loop, a stepped clock).
    ViewDriver(QQuickWindow* window, std::function<void()> frame, QString screenshotFolder);

    QQuickWindow* Window() const { return window; }
    void Frame() const { frame(); }

    // Every item of the window, the hidden ones too, parents before their children.
    QList<QQuickItem*> AllItems() const;
    QList<QQuickItem*> VisibleItemsNamedFrom(const QString& prefix) const;
    QQuickItem* Item(const QString& name) const;
    // The visible item whose "element" property is the given element.
    QQuickItem* ItemOf(const QObject* element) const;
    // A non-visual object of a view (an animation, a timer) by its object name.
    QObject* Object(const QString& name) const;

    static QPoint Centre(const QQuickItem* item);

    void Click(const QString& name) const { Click(Item(name)); }
    void Click(const QQuickItem* item) const;
    // Held past the platform's press-and-hold time.
    void LongPress(const QQuickItem* item) const;
    void Focus(const QString& name) const;
    void Press(int key) const;
    // Characters outside Latin-1 arrive as text without a key code, as an on-screen keyboard sends them.
    void Type(const QString& text) const;

    // Waits for the pictures still loading and for the animations that run on Qt's own clock
    // (slides, colour fades), then saves the window.
    void Screenshot(const QString& name) const;

private:
    bool PicturesLoading() const;

    QQuickWindow* window;
    std::function<void()> frame;
    QString screenshotFolder;
};

} // namespace Quibblix::Test
