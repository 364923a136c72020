/*
 * Steps a status line through its life frame by frame and checks its alpha, visibility, colour and
 * the call it names. TooltipAlpha carries the whole timing: it climbs from -DelaySec, shows
 * nothing until it passes 0, holds at MaxAlpha and then falls back to -DelaySec. The fixture's
 * loop drives the tooltip, so a test moves time itself with Step or SecondsUntil.
 */
#include "common/Error.h"
#include "net/session/ServerTooltip.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Net::ServerTooltip;

class ServerTooltipTest : public ::testing::Test {
protected:
    // Runs frames of 10 ms until the condition holds, and gives the seconds it took (-1 if never
    // within the limit).
    template <class Condition>
    double SecondsUntil(Condition condition, double limit = 20)
    {
        // The condition is tested before a frame runs, so one that already holds gives 0 and moves
        // no time.
        for (double t = 0; t <= limit; t += 0.01) {
            if (condition())
                return t;
            loop.Step(0.01);
        }
        return -1;
    }
    bool Visible() { return tooltip.TooltipBackground()->Visible() && tooltip.TooltipBackground()->Opacity() > 0; }

    // Must stay declared before the tooltip, which is built with it; members are destroyed in
    // reverse, so the tooltip goes first.
    Ui::FrameLoop loop;
    ServerTooltip tooltip{loop};
};

// The timings of the status line with its default values, from a state that has fully faded.
TEST_F(ServerTooltipTest, AShownTextFadesInAfterItsDelayHoldsAndFadesOutByItself)
{
    tooltip.Show(u"x"_s, ServerTooltip::Types::Warning, u"PP/s/1"_s);
    // A condition that never holds makes this a plain wait: 16 s outlasts the 14.5 s a text needs
    // from Show to the end of its fade.
    SecondsUntil([&] { return false; }, 16);
    ASSERT_FLOAT_EQ(tooltip.TooltipAlpha(), -tooltip.DelaySec) << "the start of the timings below";

    tooltip.Show(u"Waiting"_s, ServerTooltip::Types::Warning, u"PP/s/1"_s);
    EXPECT_EQ(tooltip.TooltipText()->Text(), u"Waiting"_s);
    EXPECT_EQ(tooltip.TooltipBackground()->Color(), tooltip.ColorWarning.name(QColor::HexArgb));
    EXPECT_NEAR(SecondsUntil([&] { return Visible(); }), 0.58, 0.02) << "an invisible delay first";
    // Each wait counts from the end of the one before, so the 0.58 s of delay is taken off the 1.5
    // s to full alpha.
    EXPECT_NEAR(SecondsUntil([&] { return tooltip.TooltipAlpha() >= tooltip.MaxAlpha; }), 1.5 - 0.58, 0.03);
    EXPECT_FLOAT_EQ(float(tooltip.TooltipBackground()->Opacity()), 0.8f);
    // The fade's ammunition runs out about 11.5 s after Show; it is invisible 13.4 s after it.
    const double fadeStart = SecondsUntil([&] { return tooltip.TooltipAlpha() < tooltip.MaxAlpha; });
    EXPECT_NEAR(1.5 + fadeStart, 11.5, 0.05);
    EXPECT_EQ(tooltip.CausedbyFunctionUrlWithParameters(), u"PP/s/1"_s);
    const double invisible = SecondsUntil([&] { return !Visible(); });
    EXPECT_NEAR(1.5 + fadeStart + invisible, 13.4, 0.05);
    EXPECT_TRUE(tooltip.CausedbyFunctionUrlWithParameters().isNull()) << "a faded text names no call";
    // The alpha goes on falling below 0 after the text has vanished, which takes another 1.1 s or
    // so.
    EXPECT_NEAR(1.5 + fadeStart + invisible + SecondsUntil([&] { return tooltip.TooltipAlpha() <= -tooltip.DelaySec; }), 14.5,
                0.05);
}

TEST_F(ServerTooltipTest, HidingAtOnceClearsTheCauseAndANewTextShowsWithoutTheDelay)
{
    tooltip.Show(u"Waiting"_s, ServerTooltip::Types::Warning, u"Login"_s);
    // 0.2 s lies within the 0.58 s delay, so this text is hidden before it was ever seen.
    loop.Step(0.2);
    tooltip.HideImmediatelly();
    EXPECT_FALSE(tooltip.TooltipBackground()->Visible());
    EXPECT_TRUE(tooltip.CausedbyFunctionUrlWithParameters().isNull());

    tooltip.Show(u"Sent"_s, ServerTooltip::Types::Normal, u"ResetPassword"_s);
    loop.Step(0.01);
    EXPECT_TRUE(Visible()) << "from 0 a text shows at once";
    // The same 1.5 - 0.58 = 0.92 s of fading in as above, only without the delay in front.
    EXPECT_NEAR(SecondsUntil([&] { return tooltip.TooltipAlpha() >= tooltip.MaxAlpha; }), 0.92, 0.03);

    tooltip.FadeOutTooltip();
    loop.Step(0.5);
    EXPECT_LT(tooltip.TooltipAlpha(), tooltip.MaxAlpha) << "fading out from the next frame";
    const float fading = tooltip.TooltipAlpha();
    tooltip.Show(u"Again"_s, ServerTooltip::Types::Error, u"JoinPartyAny"_s);
    loop.Step(0.1);
    EXPECT_GT(tooltip.TooltipAlpha(), fading) << "a new text fades back in from where it was";
    EXPECT_EQ(tooltip.TooltipBackground()->Color(), tooltip.ColorError.name(QColor::HexArgb));
}

TEST_F(ServerTooltipTest, ThereIsOneAndItKnowsOnlyItsThreeKinds)
{
    EXPECT_EQ(ServerTooltip::The(), &tooltip);
    EXPECT_THROW(ServerTooltip second(loop), Common::Error);
    EXPECT_THROW(tooltip.GetColor(ServerTooltip::Types(3)), Common::Error);
    // The constructor that threw must not have replaced or cleared the registered instance.
    EXPECT_EQ(ServerTooltip::The(), &tooltip);
}

} // namespace
} // namespace Quibblix::Test
