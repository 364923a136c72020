/*
 * Checks how the window's rectangle is picked from the free area, the screens and a remembered
 * rectangle, and how that rectangle is saved to a file and read back. Fit works on its arguments
 * alone in these cases, so they form a table. Read yields nothing when the file holds no usable
 * rectangle, and Fit takes nothing remembered as a case of its own.
 */
#include "ui/WindowPlacement.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Quibblix::Ui::WindowPlacement;
using namespace Qt::StringLiterals;

namespace {

const QRect LAPTOP(0, 0, 1280, 800);
const QRect FULL_HD(0, 0, 1920, 1040); // below a task bar
const QRect SECOND(1920, 0, 1280, 1024);

TEST(WindowPlacementTest, TheWindowFitsTheScreenItOpensOn)
{
    struct Case {
        const char* what;
        QRect available;
        QList<QRect> screens;
        std::optional<QRect> remembered;
        QRect expected;
    };
    // With nothing remembered, the expected height is nine tenths of the free height, at most 960,
    // and the width 9/16 of that: 800 gives 720 by 405, centred at 437, 40. A remembered 400 wide
    // at x 1250 shows only 30 pixels and is centred; at x 1000 it is pushed back to 1280 - 400 =
    // 880.
    const Case cases[] = {
        {"a laptop: a portrait as tall as the free height allows", LAPTOP, {LAPTOP}, {}, {437, 40, 405, 720}},
        {"full HD", FULL_HD, {FULL_HD}, {}, {696, 52, 527, 936}},
        {"a large screen: the reference size", QRect(0, 0, 3840, 2160), {QRect(0, 0, 3840, 2160)}, {}, {1650, 600, 540, 960}},
        {"a narrow screen: as wide as it", QRect(0, 0, 300, 800), {QRect(0, 0, 300, 800)}, {}, {0, 133, 300, 533}},
        {"where it was left", LAPTOP, {LAPTOP}, QRect(100, 50, 500, 700), {100, 50, 500, 700}},
        {"left on the second screen", LAPTOP, {LAPTOP, SECOND}, QRect(2000, 100, 540, 900), {2000, 100, 540, 900}},
        {"that screen is gone: centred", LAPTOP, {LAPTOP}, QRect(2000, 100, 540, 700), {370, 50, 540, 700}},
        {"barely on the screen: centred", LAPTOP, {LAPTOP}, QRect(1250, 100, 400, 700), {440, 50, 400, 700}},
        {"larger than the screen now: shrunk onto it", LAPTOP, {LAPTOP}, QRect(200, 0, 540, 960), {200, 0, 540, 800}},
        {"hanging over an edge: moved in", LAPTOP, {LAPTOP}, QRect(1000, -30, 400, 700), {880, 0, 400, 700}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::Fit(c.available, c.screens, c.remembered), c.expected) << c.what;
}

TEST(WindowPlacementTest, ThePlaceIsRememberedInItsOwnFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Window.ini"_s);
    EXPECT_FALSE(WindowPlacement::Read(file)) << "nothing before the first run";
    WindowPlacement::Write(QRect(12, 34, 405, 720), file);
    EXPECT_EQ(WindowPlacement::Read(file), QRect(12, 34, 405, 720));

    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("[Window]\ngeometry=not a rectangle\n");
    broken.close();
    EXPECT_FALSE(WindowPlacement::Read(file));
    EXPECT_FALSE(WindowPlacement::Read(QString())) << "no data folder";
}

} // namespace
