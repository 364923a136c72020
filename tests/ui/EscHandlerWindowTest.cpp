/*
 * Checks how windows stack, close on Escape or the back key, and hand control back to the window
 * below. ShowPopup leaves the caller visible, while Show hides it until the new window closes. Key
 * presses are fed in through the SteppedLoop, one frame at a time, because a window that gets
 * control back ignores them for a few frames. The last test covers pausing, which spreads from a
 * window to the components under it.
 */
#include "WindowTestSupport.h"
#include "support/LogCapture.h"
#include "ui/EscHandlerWindow.h"

#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Quibblix::Test;

namespace {

class EscHandlerWindowTest : public ::testing::Test {
protected:
    // The close sound is shared by all windows, and one test installs a lambda that refers to its
    // own local counter. It must be removed before another test closes a window.
    void TearDown() override { EscHandlerWindow::SetCloseSound(nullptr); }

    SteppedLoop loop;
    EscHandlerWindow menu{loop};
    EscHandlerWindow popup{loop};
    EscHandlerWindow settings{loop};
};

TEST_F(EscHandlerWindowTest, EscapeWithAPopupClosesOnlyThePopupAndTheWindowBelowWaitsThreeFrames)
{
    menu.ShowPopup(nullptr);
    popup.ShowPopup(&menu);
    loop.StepFrames();

    loop.PressEscapeAndStep();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(menu.IsShown());
    // The full wait is still ahead after the frame that closed the popup, so the key press that
    // closed it cannot close the menu too.
    EXPECT_EQ(menu.HandleUserInputKeysWaitFrame(), EscHandlerWindow::RESHOW_WAIT_FRAMES);

    // Presses made during the wait are dropped, not saved up. With a wait of three, the presses in
    // frames 0, 1 and 2 do nothing and the fourth closes the menu.
    for (int frame = 0; frame < EscHandlerWindow::RESHOW_WAIT_FRAMES; ++frame) {
        loop.PressEscapeAndStep();
        EXPECT_TRUE(menu.IsShown()) << "frame " << frame;
    }
    loop.PressEscapeAndStep();
    EXPECT_FALSE(menu.IsShown());
}

TEST_F(EscHandlerWindowTest, ShowReplacesTheCallerAndClosingBringsItBack)
{
    menu.ShowPopup(nullptr);
    settings.Show(&menu);
    EXPECT_FALSE(menu.IsShown());
    EXPECT_TRUE(settings.IsShown());
    EXPECT_EQ(settings.Parent(), &menu);
    EXPECT_EQ(menu.HandleUserInputKeysWaitFrame(), EscHandlerWindow::NOT_LISTENING);

    settings.Close();
    EXPECT_TRUE(menu.IsShown());
    EXPECT_FALSE(settings.IsShown());
    EXPECT_EQ(settings.HandleUserInputKeysWaitFrame(), EscHandlerWindow::NOT_LISTENING);
}

TEST_F(EscHandlerWindowTest, AWindowOpenedWithANewParentReturnsToThatParent)
{
    settings.ShowPopup(nullptr);
    menu.ShowPopup(nullptr);
    // Opens in place of menu but names settings as the window to return to, so closing the popup
    // leaves menu hidden.
    popup.Show(&menu, &settings);
    popup.Close();
    EXPECT_FALSE(menu.IsShown());
    EXPECT_TRUE(settings.IsShown());

    // Without a new parent the caller is the one to return to.
    popup.ShowPopup(&menu, nullptr);
    EXPECT_EQ(popup.Parent(), &menu);
}

TEST_F(EscHandlerWindowTest, OnlyTheTopOfAStackOfThreeReactsAndEachCloseTakesOneLevel)
{
    menu.ShowPopup(nullptr);
    settings.ShowPopup(&menu);
    popup.ShowPopup(&settings);
    loop.StepFrames();

    loop.PressEscapeAndStep();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(settings.IsShown());
    EXPECT_TRUE(menu.IsShown());

    // Lets the wait of settings run out without a key; otherwise the next press would be ignored.
    loop.StepFrames(EscHandlerWindow::RESHOW_WAIT_FRAMES);
    loop.PressEscapeAndStep();
    EXPECT_FALSE(settings.IsShown());
    EXPECT_TRUE(menu.IsShown());
}

TEST_F(EscHandlerWindowTest, ClosingPlaysTheCloseSoundOnceAndHiddenWindowsLeaveTheFrameLoop)
{
    int sounds = 0;
    EscHandlerWindow::SetCloseSound([&sounds] { ++sounds; });
    menu.ShowPopup(nullptr);
    EXPECT_TRUE(loop.IsRegistered(&menu));
    menu.Close();
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(loop.IsRegistered(&menu));

    // A close sound that fails is logged; the window still closes.
    LogCapture log;
    // The error must not leave Close, or the window would be stuck open because of a sound.
    EscHandlerWindow::SetCloseSound([] { throw std::runtime_error("no audio"); });
    menu.ShowPopup(nullptr);
    menu.Close();
    EXPECT_FALSE(menu.IsShown());
    ASSERT_EQ(log.Errors().size(), 1);
    EXPECT_TRUE(log.Errors()[0].contains(QStringLiteral("no audio")));
}

TEST_F(EscHandlerWindowTest, BackKeyClosesLikeEscapeAndOtherKeysDoNot)
{
    menu.ShowPopup(nullptr);
    loop.PressAndStep(Qt::Key_A, QStringLiteral("a"));
    loop.PressAndStep(Qt::Key_Menu);
    EXPECT_TRUE(menu.IsShown());

    loop.PressAndStep(Qt::Key_Back);
    EXPECT_FALSE(menu.IsShown());
}

TEST_F(EscHandlerWindowTest, PausingAWindowPausesEveryPauseableComponentBelowIt)
{
    auto* clock = new PauseableComponent(loop, &menu);
    // The hand sits under the clock and so two levels below the menu, which shows that pausing
    // reaches deeper than direct children.
    auto* hand = new PauseableComponent(loop, clock);
    menu.SetIsPlaying(false);
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_FALSE(clock->IsPlaying());
    EXPECT_FALSE(hand->IsPlaying());

    // The state travels downwards only: resuming the clock resumes the hand, while the menu above
    // stays paused.
    clock->SetIsPlaying(true);
    EXPECT_TRUE(hand->IsPlaying());
    EXPECT_FALSE(menu.IsPlaying());
}

} // namespace
