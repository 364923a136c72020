/*
 * Checks how the governor picks the render interval, the number of screen frames per drawn frame,
 * from the votes it holds. With a 60 Hz screen, interval 1 draws 60 frames a second, 2 draws 30
 * and 3, the rate without votes, draws 20. The tests add or remove votes, step the loop by a
 * chosen time and read the interval, which changes on the next step and not at the vote itself.
 * FPSVoter objects are then tested as voters, from C++ and from QML.
 */
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"
#include "ui/EngineObjects.h"
#include "ui/FPSController.h"
#include "ui/FPSVoter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using Quibblix::Platform::DeviceInfo;
using namespace Qt::StringLiterals;

namespace {

class FPSControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the screen at 60 Hz, so the expected intervals do not depend on the machine. The
        // step of zero length runs one frame with that rate without moving the time on.
        DeviceInfo::Override values;
        values.RefreshRate = 60.0;
        DeviceInfo::SetOverride(values);
        loop.Step(0.0);
    }
    void TearDown() override { DeviceInfo::ClearOverride(); }

    int IntervalAfter(double seconds)
    {
        loop.Step(seconds);
        return loop.RenderInterval();
    }

    // Only one governor is meant to exist; each test makes its own, which is logged.
    Quibblix::Test::LogCapture log;
    FrameLoop loop;
    // Declared after log and loop: the capture is already active when the governor's creation is
    // logged, and the loop outlives the governor that refers to it.
    FPSController governor{loop};
    // Voters are told apart by address, so the values of these two are never used.
    int voterA = 0, voterB = 0;
};

TEST_F(FPSControllerTest, AMaxVoteRunsAtFullRateUntilItExpires)
{
    EXPECT_EQ(IntervalAfter(0.1), 3);
    EXPECT_EQ(loop.TargetFrameRate(), 60);
    governor.AddFPSVote(&voterA, FPSVote::Max, 2.0f);
    // The vote lasts 2 seconds. The steps bring its age to 1.0, 1.95 and 2.05, so just the last
    // one finds it expired.
    EXPECT_EQ(IntervalAfter(1.0), 1);
    EXPECT_EQ(IntervalAfter(0.95), 1);
    EXPECT_EQ(IntervalAfter(0.1), 3);
    EXPECT_FALSE(governor.HasVoteForMaxFPS(&voterA));
}

TEST_F(FPSControllerTest, MaxOutranksHalfAndHalfOutranksThird)
{
    governor.AddFPSVote(&voterA, FPSVote::Half, FPSController::LONG_TIME_SEC);
    governor.AddFPSVote(&voterB, FPSVote::Max, FPSController::LONG_TIME_SEC);
    EXPECT_EQ(IntervalAfter(0.1), 1);
    governor.RemoveVotesOf(&voterB);
    EXPECT_EQ(IntervalAfter(0.1), 2);
    governor.RemoveVotesOf(&voterA);
    EXPECT_EQ(IntervalAfter(0.1), 3);
}

TEST_F(FPSControllerTest, AThirdVoteNeitherAddsNorRemoves)
{
    governor.AddFPSVote(&voterA, FPSVote::Third, 10.0f);
    EXPECT_EQ(IntervalAfter(0.1), 3);
    governor.AddFPSVote(&voterA, FPSVote::Max, 10.0f);
    // A vote for a third asks for what already applies without votes. It must not replace the
    // stronger vote that the same voter holds.
    governor.AddFPSVote(&voterA, FPSVote::Third, 10.0f);
    EXPECT_TRUE(governor.HasVoteForMaxFPS(&voterA));
    EXPECT_EQ(IntervalAfter(0.1), 1);
}

TEST_F(FPSControllerTest, VotingAgainReplacesTheExpiry)
{
    governor.AddFPSVote(&voterA, FPSVote::Max, 1.0f);
    loop.Step(0.8);
    // The second vote is made at 0.8 and so ends at 1.8. At 1.3 the first would have expired but
    // the rate holds; at 1.9 it has dropped.
    governor.AddFPSVote(&voterA, FPSVote::Max, 1.0f);
    EXPECT_EQ(IntervalAfter(0.5), 1) << "the later vote holds past the first one's expiry";
    EXPECT_EQ(IntervalAfter(0.6), 3);

    governor.AddFPSVote(&voterA, FPSVote::Max, 10.0f);
    governor.AddFPSVote(&voterA, FPSVote::Max, 0.5f);
    EXPECT_EQ(IntervalAfter(0.6), 3) << "a shorter second vote shortens the first";
}

TEST_F(FPSControllerTest, VotesOfOneVoterLeaveOthersAlone)
{
    governor.RemoveVotesOf(&voterB);
    governor.AddFPSVote(&voterA, FPSVote::Half, 10.0f);
    // One voter can hold a half and a max vote at the same time, and RemoveVotesOf must take back
    // both.
    governor.AddFPSVote(&voterA, FPSVote::Max, 10.0f);
    governor.AddFPSVote(&voterB, FPSVote::Half, 10.0f);
    governor.RemoveVotesOf(&voterA);
    EXPECT_FALSE(governor.HasVoteForMaxFPS(&voterA));
    EXPECT_FALSE(governor.HasVoteForHalfFPS(&voterA));
    EXPECT_TRUE(governor.HasVoteForHalfFPS(&voterB));
    EXPECT_EQ(IntervalAfter(0.1), 2);
}

TEST_F(FPSControllerTest, SlowScreensAlwaysRenderEveryFrame)
{
    struct Case {
        double refreshRate;
        int interval;
    };
    // The limit lies at 40 Hz, which itself already gets the interval of 3: 39.9 draws every
    // frame, 40.0 every third.
    for (const Case c : {Case{30.0, 1}, Case{39.9, 1}, Case{40.0, 3}, Case{120.0, 3}}) {
        DeviceInfo::Override values;
        values.RefreshRate = c.refreshRate;
        DeviceInfo::SetOverride(values);
        EXPECT_EQ(IntervalAfter(0.1), c.interval) << c.refreshRate << " Hz";
    }
}

TEST_F(FPSControllerTest, OtherModesLeaveTheRateToTheScreen)
{
    governor.Mode = FPSController::ControlFPSMode::UseScreenRefreshRate;
    EXPECT_EQ(IntervalAfter(0.1), 0);
    EXPECT_EQ(loop.TargetFrameRate(), 60);
    DeviceInfo::Override slow;
    slow.RefreshRate = 20.0;
    DeviceInfo::SetOverride(slow);
    loop.Step(0.1);
    // The target does not follow a slow screen all the way down: 20 Hz still gives 25.
    EXPECT_EQ(loop.TargetFrameRate(), 25);

    governor.Mode = FPSController::ControlFPSMode::None;
    EXPECT_EQ(IntervalAfter(0.1), 0);
    EXPECT_EQ(loop.TargetFrameRate(), -1);
}

TEST_F(FPSControllerTest, TheTimerIsRetunedOnlyWhenTheRateChanges)
{
    int retunes = 0;
    QObject::connect(&loop, &FrameLoop::FrameRateChanged, [&] { ++retunes; });
    // Thirty steps of 0.05 make 1.5 seconds. In the second loop that is longer than the vote of 1
    // second, so both its start and its end fall inside.
    for (int i = 0; i < 30; ++i)
        loop.Step(0.05);
    EXPECT_EQ(retunes, 0);
    governor.AddFPSVote(&voterA, FPSVote::Max, 1.0f);
    for (int i = 0; i < 30; ++i)
        loop.Step(0.05);
    EXPECT_EQ(retunes, 2) << "up once when the vote came, down once when it expired";
    // Back at interval 3, the 20 frames a second give 1000 / 20 = 50 ms.
    EXPECT_EQ(loop.FramePeriodMs(), 50);
}

TEST_F(FPSControllerTest, TheMeasuredRateIsTheLastFramesRate)
{
    // One frame of 0.025 seconds gives 1 / 0.025 = 40 frames a second.
    loop.Step(0.025);
    EXPECT_DOUBLE_EQ(governor.CurrentFPS(), 40.0);
    EXPECT_EQ(governor.ReadoutText(), u"FPS: 40"_s);
    EXPECT_EQ(governor.ReadoutColor(), FPSController::GetPFSColor(40.0));
}

TEST_F(FPSControllerTest, RateColoursChangeAt23And43)
{
    EXPECT_EQ(FPSController::GetPFSColor(22.9), QColor(255, 0, 0));
    // Each limit belongs to the band above it: 23 is already yellow and 43 already green.
    EXPECT_EQ(FPSController::GetPFSColor(23), QColor(255, 235, 4));
    EXPECT_EQ(FPSController::GetPFSColor(42.9), QColor(255, 235, 4));
    EXPECT_EQ(FPSController::GetPFSColor(43), QColor(0, 255, 0));
}

TEST_F(FPSControllerTest, AVoterVotesWhileShown)
{
    FPSVoter voter;
    voter.SetShown(true);
    EXPECT_EQ(IntervalAfter(0.1), 3) << "no governor configured: nothing happens";
    voter.SetController(&governor);
    EXPECT_EQ(IntervalAfter(0.1), 1) << "an already shown voter votes when it gets its governor";
    voter.SetFpsVote(FPSVote::Half);
    EXPECT_EQ(IntervalAfter(0.1), 2);
    voter.SetShown(false);
    EXPECT_EQ(IntervalAfter(0.1), 3);
    voter.SetShown(true);
    EXPECT_EQ(IntervalAfter(1000.0), 2) << "a shown voter's vote lasts";
}

TEST_F(FPSControllerTest, ADestroyedVoterWithdraws)
{
    {
        // The inner block ends the voter's life before the governor's. Its vote has to go with it,
        // or the rate would stay high for a voter that no longer exists.
        FPSVoter voter;
        voter.SetController(&governor);
        voter.SetShown(true);
        EXPECT_EQ(IntervalAfter(0.1), 1);
    }
    EXPECT_EQ(IntervalAfter(0.1), 3);
}

TEST_F(FPSControllerTest, AViewVotesWhileItsItemIsShown)
{
    QQmlEngine engine;
    // The governor is provided before the view is created, so the FPSVoter inside can find it
    // without being given one by the test.
    EngineObjects::Provide(engine, governor);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Quibblix.Ui
        Item {
            Rectangle { id: wheel; objectName: "Wheel"; visible: false }
            FPSVoter { fpsVote: FPSVote.Half; shown: wheel.visible }
        })", QUrl::fromLocalFile(u"/memory/Voting.qml"_s));
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    EXPECT_EQ(IntervalAfter(0.1), 3);
    // Changing the property from outside updates the binding on shown, which makes the voter cast
    // its vote; hiding the wheel again withdraws it.
    view->findChild<QObject*>(u"Wheel"_s)->setProperty("visible", true);
    EXPECT_EQ(IntervalAfter(0.1), 2);
    view->findChild<QObject*>(u"Wheel"_s)->setProperty("visible", false);
    EXPECT_EQ(IntervalAfter(0.1), 3);
}

TEST(FPSControllerCreationTest, ASecondGovernorIsLoggedAndStillWorks)
{
    Quibblix::Test::LogCapture log;
    FrameLoop loop;
    FPSController first(loop);
    // Counted after the first governor exists, so the difference shows what the second one alone
    // has logged.
    const auto errorsBefore = log.Errors().size();
    FPSController second(loop);
    EXPECT_EQ(log.Errors().size(), errorsBefore + 1);
    int voter = 0;
    // With its mode set to None the first governor asks for no rate of its own, so the interval of
    // 1 must come from the second one's vote.
    first.Mode = FPSController::ControlFPSMode::None;
    second.AddFPSVote(&voter, FPSVote::Max, 1.0f);
    loop.Step(0.1);
    EXPECT_EQ(loop.RenderInterval(), 1);
}

} // namespace
