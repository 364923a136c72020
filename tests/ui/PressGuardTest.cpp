#include "WindowTestSupport.h"
#include "support/TestPaths.h"
#include "ui/EscHandlerWindow.h"
#include "ui/FPSController.h"
#include "ui/WindowHost.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Quibblix::Test;
using namespace Qt::StringLiterals;

namespace {

// A screen under a popup that closes when clicked, both real views in one host, offscreen. The
// popup is opened over the screen with Show, so closing it shows the screen anew, as a click on
// a menu opens the next screen.
class PressGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QUrl view = QUrl::fromLocalFile(FixturePath(u"ui/PressTarget.qml"_s));
        host.AddWindow(screen, view);
        host.AddWindow(popup, view);
        host.Window().resize(400, 600);
        host.Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.Window()));
        screen.ShowPopup(nullptr);
        popup.Show(&screen);
        host.ViewOf(popup)->setProperty("closesWhenClicked", true);
        ASSERT_FALSE(screen.Visible());
    }

    int ScreenPresses() { return host.ViewOf(screen)->property("presses").toInt(); }

    const QPoint middle{200, 300};
    SteppedLoop loop;
    FPSController governor{loop};
    WindowHost host{loop, &governor};
    EscHandlerWindow screen{loop};
    EscHandlerWindow popup{loop};
};

TEST_F(PressGuardTest, TheSecondClickOfADoubleClickDoesNotPressTheWindowItOpened)
{
    QTest::mouseDClick(&host.Window(), Qt::LeftButton, {}, middle);
    EXPECT_FALSE(popup.Visible());
    ASSERT_TRUE(screen.Visible());
    EXPECT_EQ(ScreenPresses(), 0);

    QTest::mouseClick(&host.Window(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(ScreenPresses(), 1) << "a click after the double-click interval is the window's own";
}

TEST_F(PressGuardTest, AWindowShownLongAfterTheLastPressTakesTheNextOne)
{
    host.ViewOf(popup)->setProperty("closesWhenClicked", false);
    QTest::mouseClick(&host.Window(), Qt::LeftButton, {}, middle);
    // Shown later, by a timer or a server's answer.
    popup.Close();
    ASSERT_TRUE(screen.Visible());
    QTest::mouseClick(&host.Window(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(ScreenPresses(), 1);
}

} // namespace
