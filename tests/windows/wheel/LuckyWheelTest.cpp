/*
 * Drives the lucky wheel by hand: the frame loop is stepped in fixed slices of time, and a
 * recording audio layer notes what the wheel asks of it. The tests cover the sector under an
 * angle, a spin from start to computed end, the draw of the start speed, and a stop angle that
 * survives saving and loading. The wheel takes its start angle from the application settings and
 * leaves its end angle there, so the fixture resets that shared value before each test.
 */
#include "app/Settings.h"
#include "common/CommonHelper.h"
#include "support/TestPaths.h"
#include "ui/DefaultSkins.h"
#include "ui/FPSController.h"
#include "ui/FrameLoop.h"
#include "windows/wheel/LuckyWheel.h"
#include "windows/wheel/LuckyWheelAudio.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Windows::Wheel::LuckyWheel;

// What the wheel asked of the sound layer, in order.
struct RecordedAudio : Windows::Wheel::ILuckyWheelAudio {
    QStringList Played;
    QList<float> LoopVolumes;
    int LoopsStarted = 0;
    int LoopsStopped = 0;
    void PlayOnce(const QString& clip) override { Played.append(clip); }
    void StartLoop(const QString&) override { ++LoopsStarted; }
    void SetLoopVolume(const QString&, float volume) override { LoopVolumes.append(volume); }
    void StopLoop(const QString&) override { ++LoopsStopped; }
    qsizetype Count(const QString& clip) const { return Played.count(clip); }
};

class LuckyWheelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ui::Skins::CreateDefaultSkins(&skins);
        App::Settings::The().LuckyWheelAngle = 0;
        loop.Step(0.0);
        // As the window does when it opens: the resting wheel's sector has ticked already.
        wheel.SetRotationAngle(0);
        // The tick from the line above would otherwise be counted as part of the spin.
        audio.Played.clear();
    }

    QObject skins;
    // Members are built from top to bottom, so the loop, the frame-rate controller and the audio
    // exist before the wheel that is given them, and they outlive it on destruction.
    Ui::FrameLoop loop;
    Ui::FPSController fps{loop};
    RecordedAudio audio;
    LuckyWheel wheel{loop, &fps, &audio};
};

TEST(LuckyWheelSectors, TheSectorUnderThePointerAtAnyAngle)
{
    // There are 16 sectors of 22.5 degrees, with sector 0 centred on angle 0 and numbers rising as
    // the angle falls. An edge lies at 11.25: that angle is still sector 0, and 11.2501 is sector
    // 15. Whole turns drop out: -540 is 24 sectors, and 24 - 16 = 8.
    const struct {
        double Angle;
        int Sector;
    } cases[] = {
        {0, 0},     {-22.5, 1},  {11.25, 0}, {11.2501, 15}, {20, 15},   {-11.2501, 1},
        {-540, 8},  {360, 0},    {-360, 0},   {180, 8},     {3600.5, 0}, {-1500, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LuckyWheel::SectorAt(c.Angle), c.Sector) << c.Angle;
}

TEST_F(LuckyWheelTest, ASpinSlowsDownToItsComputedEndAndReportsTheSectorShownThere)
{
    // Equal bounds fix the start speed at 180, which makes the result predictable: the wheel turns
    // 180 * 180 / 60 = 540 degrees towards negative angles, from 0 to -540.
    wheel.startAngleVelocityMin = wheel.startAngleVelocityMax = 180;
    QSignalSpy ended(&wheel, &LuckyWheel::OnSelectedItemChanged);

    wheel.StartRotation();
    EXPECT_TRUE(fps.HasVoteForMaxFPS(&wheel)) << "full frame rate while it spins";
    EXPECT_DOUBLE_EQ(wheel.ResultAngle, -540.0);
    EXPECT_EQ(wheel.ResultSelectedIndex, 8);
    QList<int> sectors;
    // Notes the sector at each change of angle. A frame turns the wheel by at most 180 / 60 = 3
    // degrees, far less than a sector, so none is skipped and the first entry is still sector 0.
    QObject::connect(&wheel, &LuckyWheel::angleChanged, [&] { sectors.append(wheel.SelectedIndex()); });
    // The limit of 3600 frames is a minute of wheel time; a wheel that never stops fails the
    // assertion below instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && wheel.IsRotating(); ++frame)
        loop.Step(1.0 / 60);

    ASSERT_FALSE(wheel.IsRotating());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_DOUBLE_EQ(wheel.Angle(), -540.0) << "the last frame lands on the end, not a frame short of it";
    EXPECT_EQ(wheel.SelectedIndex(), wheel.ResultSelectedIndex);
    // The stored angle is brought back within one turn: -540 + 720 = 180, which is the same sector
    // 8.
    EXPECT_FLOAT_EQ(App::Settings::The().LuckyWheelAngle, 180.0f);
    EXPECT_EQ(LuckyWheel::SectorAt(App::Settings::The().LuckyWheelAngle), 8);
    EXPECT_FALSE(fps.HasVoteForMaxFPS(&wheel)) << "the vote is withdrawn at the stop";

    int changes = 0;
    for (qsizetype i = 1; i < sectors.size(); ++i)
        changes += sectors[i] != sectors[i - 1];
    // 540 degrees from the middle of sector 0 to the middle of sector 8: 24 sector edges.
    EXPECT_EQ(changes, 24);
    EXPECT_EQ(audio.Count(LuckyWheel::TickAudio), changes) << "a tick for every sector that comes under the pointer";
    EXPECT_EQ(audio.Count(LuckyWheel::HitAudio), 1);
    EXPECT_EQ(audio.LoopsStarted, 1);
    EXPECT_EQ(audio.LoopsStopped, 1);
    ASSERT_FALSE(audio.LoopVolumes.isEmpty());
    EXPECT_NEAR(audio.LoopVolumes.first(), 1.0f, 0.01f) << "at the lowest start speed the loop starts at full volume";
    // The loop fades as the wheel slows, but only down to this floor.
    EXPECT_FLOAT_EQ(*std::min_element(audio.LoopVolumes.begin(), audio.LoopVolumes.end()), LuckyWheel::MIN_LOOP_AUDIO_VOLUME);
}

TEST_F(LuckyWheelTest, TheStartSpeedIsDrawnBetweenTheBoundsAndAFastSpinPlaysLoud)
{
    // A fixed seed makes the 20 drawn speeds the same on every run.
    Common::CommonHelper::Seed(7);
    for (int spin = 0; spin < 20; ++spin) {
        // Set again in each round, because stopping the wheel writes its end angle over it.
        App::Settings::The().LuckyWheelAngle = 33.0f;
        wheel.StartRotation();
        EXPECT_GE(wheel.StartAngleVelocity, 180.0);
        EXPECT_LT(wheel.StartAngleVelocity, 300.0);
        EXPECT_DOUBLE_EQ(wheel.StartAngle, 33.0);
        const double turned = wheel.StartAngle - wheel.ResultAngle;
        // The distance follows from the speed, for example 240 * 240 / 60 = 960 degrees. The
        // tolerance is there because the end may be nudged away from a sector edge.
        EXPECT_NEAR(turned, wheel.StartAngleVelocity * wheel.StartAngleVelocity / 60.0, LuckyWheel::EDGE_MARGIN_DEGREES);
        loop.Step(1.0 / 60);
        // Steady slowing over that distance is 30 degrees per second each second, or 0.5 in one
        // frame. A start at 180.2 would already be below 180 after this step and so below full
        // volume; above 181 it cannot be.
        if (wheel.StartAngleVelocity > 181) {
            EXPECT_FLOAT_EQ(audio.LoopVolumes.last(), 1.0f) << "faster than the lowest start speed: full volume";
        }
        wheel.Stop(false);
    }
    // Bounds given the wrong way round: the lower one.
    wheel.startAngleVelocityMin = 250;
    // The minimum is now 250 and the maximum 200, and the speed used is the minimum field's 250,
    // not the smaller number.
    wheel.startAngleVelocityMax = 200;
    wheel.StartRotation();
    EXPECT_DOUBLE_EQ(wheel.StartAngleVelocity, 250.0);
}

// The angle goes to the settings file in truncated thousandths: an end a hair from an edge must
// come back on the same sector.
TEST_F(LuckyWheelTest, AStopNearASectorEdgeReopensOnTheSectorThatWasReported)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Settings.xml"_s);
    // Each of these is an odd multiple of 11.25 and so lies exactly between two sectors, some of
    // them more than half a turn or several turns away from 0.
    for (double edge : {11.25, -11.25, -191.25, -348.75, -1451.25}) {
        // Offsets below a thousandth are the ones truncation loses: 11.2504 is in sector 15, but
        // stored as 11.250 it would come back as sector 0.
        for (double off : {-0.0004, -0.0000001, 0.0, 0.0000001, 0.0004}) {
            const double end = LuckyWheel::KeptOffSectorEdges(edge + off);
            EXPECT_LE(std::abs(end - (edge + off)), LuckyWheel::EDGE_MARGIN_DEGREES);
            // The end is set by hand, and Stop passes it to the settings without a spin.
            wheel.ResultAngle = end;
            wheel.Stop(false);
            App::Settings::The().Save(file);
            // A second settings object reads the file, so the compared angle has really been
            // through the saved text.
            App::Settings reread;
            reread.LoadFrom(file);
            EXPECT_EQ(LuckyWheel::SectorAt(reread.LuckyWheelAngle), LuckyWheel::SectorAt(end)) << edge + off;
        }
    }
}

} // namespace
} // namespace Quibblix::Test
