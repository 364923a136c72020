/*
 * Finds items by walking the window's item tree, turns them into window positions and sends QTest
 * input there, then runs the caller's frame so that the controllers react. Each lookup walks the
 * tree afresh, so items rebuilt by a frame are found as they are now; pointers kept from before
 * may be stale. Screenshot instead waits in real time, because pictures and some animations do not
 * depend on stepped frames.
 */
#include "support/ViewDriver.h"
#include "support/TestPaths.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QtQuick/private/qquickwindow_p.h>
#include <algorithm>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

// Time for what Qt animates on its own clock, not the stepped frames: a tile's slide, a skin's
// colour fade.
constexpr int ANIMATIONS_SETTLE_MS = 400;

// Depth first, a parent before its children. childItems holds visual children, so timers and
// animations are not reached; Object looks for those.
void Collect(QQuickItem* item, QList<QQuickItem*>& found)
{
    found.append(item);
    for (QQuickItem* child : item->childItems())
        Collect(child, found);
}

} // namespace

ViewDriver::ViewDriver(QQuickWindow* window, std::function<void()> frame, QString screenshotFolder)
    : window(window), frame(std::move(frame)), screenshotFolder(std::move(screenshotFolder))
{
}

QList<QQuickItem*> ViewDriver::AllItems() const
{
    QList<QQuickItem*> found;
    Collect(window->contentItem(), found);
    return found;
}

// Returns an empty list when nothing matches, where Item throws.
QList<QQuickItem*> ViewDriver::VisibleItemsNamedFrom(const QString& prefix) const
{
    QList<QQuickItem*> found;
    for (QQuickItem* item : AllItems())
        if (item->isVisible() && item->objectName().startsWith(prefix))
            found.append(item);
    return found;
}

QQuickItem* ViewDriver::Item(const QString& name) const
{
    // isVisible also takes hidden parents into account. When several visible items share a name,
    // the first in tree order wins.
    for (QQuickItem* item : AllItems())
        if (item->objectName() == name && item->isVisible())
            return item;
    throw std::runtime_error("no visible item " + name.toStdString());
}

QQuickItem* ViewDriver::ItemOf(const QObject* element) const
{
    // Compares the pointer itself, so it must be the very object the view was given, not an equal
    // one.
    for (QQuickItem* item : AllItems())
        if (item->property("element").value<QObject*>() == element && item->isVisible())
            return item;
    throw std::runtime_error("no visible view of " + (element ? element->objectName().toStdString() : "a null element"));
}

QObject* ViewDriver::Object(const QString& name) const
{
    for (QQuickItem* item : AllItems())
        if (QObject* found = item->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return found;
    throw std::runtime_error("no object " + name.toStdString());
}

QPoint ViewDriver::Centre(const QQuickItem* item)
{
    // Lays out what changed since the last frame was drawn (a Column places a child shown a moment
    // ago only when it is polished), so that the point is where the next frame draws the item.
    if (QQuickWindow* window = item->window())
        QQuickWindowPrivate::get(window)->polishItems();
    // The centre in the item's own coordinates, (50, 20) for one of 100 by 40, is mapped to the
    // scene, whose coordinates the mouse events use.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void ViewDriver::Click(const QQuickItem* item) const
{
    ASSERT_NE(item, nullptr) << "click on no item";
    QTest::mouseClick(window, Qt::LeftButton, {}, Centre(item));
    Frame();
}

void ViewDriver::LongPress(const QQuickItem* item) const
{
    ASSERT_NE(item, nullptr) << "long press on no item";
    QTest::mousePress(window, Qt::LeftButton, {}, Centre(item));
    // Waits in real time, 200 ms beyond the platform's limit, because the hold timer does not
    // follow the stepped frames. The centre is worked out again for the release in case the item
    // has moved.
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
    QTest::mouseRelease(window, Qt::LeftButton, {}, Centre(item));
    Frame();
}

void ViewDriver::Focus(const QString& name) const
{
    Item(name)->forceActiveFocus(Qt::TabFocusReason);
    Frame();
}

void ViewDriver::Press(int key) const
{
    // Sent to the window, which passes it to the item with active focus.
    QTest::keyClick(window, Qt::Key(key));
    Frame();
}

void ViewDriver::Type(const QString& text) const
{
    for (const QChar c : text) {
        // The border is 128: "e" goes out as a key click, "é" (233) as text without a key code.
        // One frame follows the whole text, not each character.
        if (c.unicode() < 128)
            QTest::keyClick(window, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Frame();
}

bool ViewDriver::PicturesLoading() const
{
    const QList<QQuickItem*> items = AllItems();
    return std::any_of(items.begin(), items.end(), [](const QQuickItem* item) {
        // Read by class name and property, which needs no private image header; subclasses of
        // QQuickImage count as well.
        return item->inherits("QQuickImage") && item->property("status").toInt() == 2; // Image.Loading
    });
}

void ViewDriver::Screenshot(const QString& name) const
{
    QCoreApplication::processEvents();
    // A timeout is recorded as a failure, but the picture is still saved and can show what was
    // missing.
    EXPECT_TRUE(WaitUntil([this] { return !PicturesLoading(); }, "the pictures of " + name.toStdString()));
    QTest::qWait(ANIMATIONS_SETTLE_MS);
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    // Folder "harness" and name "start" give screenshots/harness/start.png; without a folder the
    // picture lies directly in screenshots.
    EXPECT_TRUE(image.save(ScreenshotPath(screenshotFolder.isEmpty() ? name : screenshotFolder + u'/' + name))) << name.toStdString();
}

} // namespace Quibblix::Test
