/*
 * Takes the popup through showing, fading, dragging and closing on a loop that is stepped by hand,
 * so that its state can be checked at chosen moments. The fixture sets the screen, the scale and
 * the pointer before anything is shown, since automatic placement depends on them, and shows a
 * caller window for the popup to return to. The tests then call the pointer methods directly and
 * read the position, the opacity and the governor's vote.
 */
#include "WindowTestSupport.h"
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"
#include "ui/AlphaPopupWindow.h"
#include "ui/InterfaceMetrics.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Quibblix::Test;

namespace {

constexpr QSizeF SCREEN{1080, 1920};
constexpr QSizeF POPUP{400, 200};

class AlphaPopupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings are static and outlast a test, and some tests move the pointer, so each
        // test sets them anew.
        InterfaceMetrics::SetScreenSize(SCREEN);
        InterfaceMetrics::SetLocalToWorldFactor(1.0);
        InterfaceMetrics::SetPointerPosition({540, 300});
        popup.SetSize(POPUP);
        caller.ShowPopup(nullptr);
    }
    // The sound is static too, and a test may have set one that refers to its own local counter,
    // which is gone once the test ends.
    void TearDown() override { EscHandlerWindow::SetCloseSound(nullptr); }

    void StepSeconds(double seconds)
    {
        // The small tolerance takes up rounding: ten additions of 0.1 give slightly less than 1.0,
        // so without it StepSeconds(1) would take an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            loop.Step(0.1);
    }

    LogCapture log; // the governor is one of several in this run
    // The order of these members matters: the governor and both windows are built from the loop,
    // so it must come first and be destroyed after them.
    SteppedLoop loop;
    FPSController governor{loop};
    EscHandlerWindow caller{loop};
    AlphaPopupWindow popup{loop, &governor};
};

TEST_F(AlphaPopupWindowTest, ShownAutomaticallyItFadesInStaysAndClosesByItselfAfterElevenSeconds)
{
    popup.ShowPopup(&caller);
    EXPECT_DOUBLE_EQ(popup.Opacity(), 0.0);
    // The steps add up to 0.3, 5.3, 9.5, 10.9 and 11.1 seconds, so the last two lie on either side
    // of the eleven-second mark.
    StepSeconds(0.3);
    EXPECT_NEAR(popup.Opacity(), 0.6, 0.0012);
    StepSeconds(5.0);
    EXPECT_DOUBLE_EQ(popup.Opacity(), 1.0);
    StepSeconds(4.2);
    EXPECT_NEAR(popup.Opacity(), 0.5, 0.0012); // 9.5 s: half way out
    StepSeconds(1.4);
    EXPECT_TRUE(popup.IsShown()); // 10.9 s
    StepSeconds(0.2);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(caller.IsShown());
    EXPECT_EQ(caller.HandleUserInputKeysWaitFrame(), EscHandlerWindow::RESHOW_WAIT_FRAMES);
}

TEST_F(AlphaPopupWindowTest, ShownWithoutAutomaticPositionItStaysFullyVisibleWhereItIs)
{
    popup.ShowPopup(&caller, true);
    const QPointF placed = popup.Position();
    popup.Close();
    // The first showing put the popup at (340, 550). Automatic placement for this new pointer
    // would move it to (100, 1350), so an unchanged position shows that none took place.
    InterfaceMetrics::SetPointerPosition({100, 1800});
    popup.ShowPopup(&caller, false);
    EXPECT_DOUBLE_EQ(popup.Opacity(), 1.0);
    // Far beyond the eleven seconds after which an automatic showing ends.
    StepSeconds(30);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_DOUBLE_EQ(popup.Opacity(), 1.0);
    EXPECT_EQ(popup.Position(), placed);
}

TEST_F(AlphaPopupWindowTest, ClosingIsSilentAndEscapeClosesIt)
{
    int sounds = 0;
    EscHandlerWindow::SetCloseSound([&sounds] { ++sounds; });
    popup.ShowPopup(&caller, false);
    loop.StepFrames();
    // A single Escape closes the popup only; the caller behind it stays.
    loop.PressEscapeAndStep();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(caller.IsShown());
    EXPECT_EQ(sounds, 0);
}

TEST_F(AlphaPopupWindowTest, PlacementKeepsAwayFromTheEdgesAndGoesAboveATapInTheLowerHalf)
{
    struct Case {
        const char* name;
        QPointF anchor;
        double factor;
        QPointF centre;
    };
    // Half the popup is 200 wide and 100 high at factor 1; the margin to the sides is 100.
    const Case cases[] = {
        {"middle of the upper half: centred, below", {540, 300}, 1.0, {540, 300 + 250 + 100}},
        {"bottom edge: above the tap", {540, 1900}, 1.0, {540, 1900 - 250 - 100}},
        {"near the right edge: shifted left", {1000, 300}, 1.0, {1080 - 300, 650}},
        {"near the left edge: shifted right", {50, 1500}, 1.0, {300, 1500 - 350}},
        {"scaled by half", {1000, 1500}, 0.5, {1080 - 150, 1500 - 125 - 50}},
    };
    for (const Case& c : cases) {
        // Sideways the centre keeps (200 + 100) times the factor from the edge, so an x of 1000
        // becomes 780 at factor 1 and 930 at 0.5. Vertically it lies (250 + 100) times the factor
        // from the tap, below it in the upper half and above it in the lower: 300 gives 650 and
        // 1900 gives 1550.
        const QPointF centre = AlphaPopupWindow::CentreOnScreen(c.anchor, POPUP, SCREEN, c.factor);
        EXPECT_NEAR(centre.x(), c.centre.x(), 1e-9) << c.name;
        EXPECT_NEAR(centre.y(), c.centre.y(), 1e-9) << c.name;
    }

    // The same rule through the window itself. Position is the upper left corner, so half the
    // popup's size comes off the centre (540, 1550), and its lower edge at 1650 stays clear of the
    // tap.
    InterfaceMetrics::SetPointerPosition({540, 1900});
    popup.ShowPopup(&caller);
    EXPECT_EQ(popup.Position(), QPointF(540 - 200, 1550 - 100));
    EXPECT_LT(popup.Position().y() + POPUP.height(), 1900);
}

TEST_F(AlphaPopupWindowTest, AClickClosesItADragMovesItAtFullFrameRate)
{
    popup.ShowPopup(&caller, false);
    const QPointF start = popup.Position();
    // Shorter movements still count as a click, so the drag goes 40 beyond whatever distance the
    // platform sets.
    const double far = QGuiApplication::styleHints()->startDragDistance() + 40;

    popup.PointerPressed({600, 700});
    popup.PointerMoved({600 + far, 700});
    EXPECT_TRUE(popup.IsDragging());
    EXPECT_TRUE(governor.HasVoteForMaxFPS(&popup));
    EXPECT_EQ(popup.Position(), start + QPointF(far, 0));
    // The release is 20 lower than the last move, and that last stretch must be applied as well.
    popup.PointerReleased({600 + far, 720});
    EXPECT_EQ(popup.Position(), start + QPointF(far, 20));
    EXPECT_TRUE(popup.IsShown()); // the end of a drag is no click
    EXPECT_FALSE(governor.HasVoteForMaxFPS(&popup));
    EXPECT_EQ(popup.DragMode(), AlphaPopupWindow::DragModes::None);

    popup.CloseWhenClicked = false;
    popup.PointerPressed({600, 700});
    // One pixel of movement is still a click. The same gesture leaves the popup open here and
    // closes it below, so only CloseWhenClicked makes the difference.
    popup.PointerReleased({601, 700});
    EXPECT_TRUE(popup.IsShown());

    popup.CloseWhenClicked = true;
    popup.PointerPressed({600, 700});
    popup.PointerReleased({601, 700});
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(AlphaPopupWindowTest, ALongDragRenewsItsVoteAndClosingMidDragWithdrawsIt)
{
    popup.ShowPopup(&caller, false);
    popup.PointerPressed({100, 100});
    // Fifty moves at 0.1 s each: a vote that is cast once and lapses within 5 s would be gone by
    // the end unless it is renewed on the way.
    for (int i = 1; i <= 50; ++i) {
        popup.PointerMoved({100.0 + 20 * i, 100});
        loop.Step(0.1);
    }
    EXPECT_TRUE(governor.HasVoteForMaxFPS(&popup)); // 5 s into the drag
    // No release follows, so Close itself has to end the drag and take back the vote; otherwise
    // the governor would go on serving a window that is no longer shown.
    popup.Close();
    EXPECT_FALSE(governor.HasVoteForMaxFPS(&popup));
    EXPECT_EQ(popup.DragMode(), AlphaPopupWindow::DragModes::None);
}

TEST_F(AlphaPopupWindowTest, WithoutAGovernorItIsLoggedAndStillWorks)
{
    // Whatever the fixture's own objects have logged must go first, so that the single error
    // counted below belongs to the window made here.
    log.Lines().clear();
    AlphaPopupWindow lonely(loop, nullptr);
    ASSERT_EQ(log.Errors().size(), 1);
    EXPECT_TRUE(log.Errors()[0].startsWith(QStringLiteral("ERROR-1001  -  EnsureNotNull(params[0]) = null  in  ")));
    lonely.ShowPopup(&caller, false);
    // Dragging is what casts and withdraws votes, so this gesture takes the window through the
    // code that has to do without a governor.
    lonely.PointerPressed({0, 0});
    lonely.PointerMoved({100, 0});
    lonely.PointerReleased({100, 0});
    EXPECT_TRUE(lonely.IsShown());
}

} // namespace
