/*
 * Drives a countdown clock with chosen moments instead of real time and checks its digits, colour,
 * warning mark and sounds. A case starts a countdown relative to the fixed Now and then calls
 * Update with a later moment; that call brings text, colour, mark and audio up to date together.
 * The played clips collect in the fixture's audio recorder, so a case can tell how often and in
 * which order they sounded.
 */
#include "GameRecords.h"
#include "game/Clock.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace GameRecords;
using namespace Quibblix::Game;
using namespace Qt::StringLiterals;

namespace {

// Rounds to whole milliseconds, so After(59.995) is exactly 59995 ms after Now and the limits at a
// hundredth of a second can be tested from both sides.
QDateTime After(double seconds) { return Now.addMSecs(qRound64(seconds * 1000.0)); }

const QColor RED{0xFF, 0x00, 0x00};

class ClockTest : public testing::Test {
protected:
    // The flag and the recorder stand before the clock because members are built in declaration
    // order and the clock is given both. Tests flip the flag later and expect the existing clock
    // to follow it.
    bool clockSoundOn = true;
    RecordedAudio audio;
    Quibblix::Game::Clock clock{audio, clockSoundOn};

    // Counts down to Now + seconds on a device whose clock agrees with the server's.
    void StartWithSecondsLeft(double seconds) { clock.StartCountDown(After(seconds), Now, Now); }
    // The clock as it is drawn when that many seconds are left.
    void ShowAt(double secondsLeft, double totalSeconds) { clock.Update(After(totalSeconds - secondsLeft)); }
};

// Allows 0.01 per channel, because a colour blended part of the way through a fade seldom lands
// exactly on the expected value.
void ExpectColorNear(const QColor& actual, const QColor& expected)
{
    EXPECT_NEAR(actual.redF(), expected.redF(), 0.01) << actual.name().toStdString();
    EXPECT_NEAR(actual.greenF(), expected.greenF(), 0.01) << actual.name().toStdString();
    EXPECT_NEAR(actual.blueF(), expected.blueF(), 0.01) << actual.name().toStdString();
}

} // namespace

TEST_F(ClockTest, ASecondIsShownUntilOnlyAHundredthOfItIsLeft)
{
    StartWithSecondsLeft(60);
    // The digits round up, but with a hundredth of a second taken off first: 10.02 s still reads
    // 11, while 10.005 s already reads 10.
    ShowAt(10.02, 60);
    EXPECT_EQ(clock.ClockText.Text(), u"0:11"_s);
    ShowAt(10.005, 60);
    EXPECT_EQ(clock.ClockText.Text(), u"0:10"_s);
    ShowAt(0.5, 60);
    EXPECT_EQ(clock.ClockText.Text(), u"0:01"_s);
    EXPECT_TRUE(clock.IsOn());
    ShowAt(0.005, 60);
    EXPECT_EQ(clock.ClockText.Text(), u"0:00"_s);
    EXPECT_FALSE(clock.IsOn()) << "reaching 0 stops it";
}

TEST_F(ClockTest, FollowsTheServerClockWithTheOffsetFixedAtStart)
{
    // The server is 5 s ahead of the device: its round end is 5 s nearer than the device thinks.
    clock.StartCountDown(After(65), Now, After(5));
    clock.Update(Now);
    EXPECT_EQ(clock.ClockText.Text(), u"1:00"_s);
    // Without the sync the server time given at the start is left out of the sum, so the full 65 s
    // remain and show as 1:05.
    clock.SyncToServerTime = false;
    clock.StartCountDown(After(65), Now, After(5));
    clock.Update(Now);
    EXPECT_EQ(clock.ClockText.Text(), u"1:05"_s);
}

TEST_F(ClockTest, AMarkedSecondFlashesInItsColourAndFadesBackWithinTheBlink)
{
    // Replaces the default marks with a single one. The nullopt leaves that second without a
    // sound, so the case is about colour alone.
    clock.EventList.Items = {{10, RED, std::nullopt}};
    StartWithSecondsLeft(60);
    // 0:10 is first shown when 10.01 s are left; the digits are red then, halfway back 0.3 s later,
    // normal 0.6 s later and for the rest of the second.
    ShowAt(10.009, 60);
    ExpectColorNear(clock.ClockColor(), RED);
    ShowAt(9.709, 60);
    ExpectColorNear(clock.ClockColor(), QColor::fromRgbF(1.0f, 0.5f, 0.5f));
    ShowAt(9.409, 60);
    ExpectColorNear(clock.ClockColor(), Qt::white);
    ShowAt(9.1, 60);
    ExpectColorNear(clock.ClockColor(), Qt::white);
    // An unmarked second keeps the normal colour.
    ShowAt(11.5, 60);
    ExpectColorNear(clock.ClockColor(), Qt::white);
}

TEST_F(ClockTest, AnEventInTheDefaultColourOnlySounds)
{
    clock.ColorDefault = QColor(0x20, 0x40, 0x60);
    // The event has the same colour as the resting digits, so there is nothing to flash, but its
    // sound must still be played.
    clock.EventList.Items = {{3, QColor(0x20, 0x40, 0x60), GameAudio::ClockTickAudio}};
    StartWithSecondsLeft(10);
    ShowAt(3.0, 10);
    EXPECT_EQ(clock.ClockColor(), clock.ColorDefault);
    EXPECT_EQ(audio.Played, std::vector{GameAudio::ClockTickAudio});
}

TEST_F(ClockTest, EachMarkedSecondSoundsOnceOverItsFrames)
{
    StartWithSecondsLeft(12);
    // Steps at 60 frames a second, so one shown second spans about 60 updates. Each marked second
    // may still add only one clip: 10 down to 6 give five ticks, then 5 down to 1 give five urgent
    // ones.
    for (double elapsed = 0; elapsed <= 12.0; elapsed += 1.0 / 60)
        clock.Update(After(elapsed));
    std::vector<GameAudio> expected(5, GameAudio::ClockTickAudio);
    expected.insert(expected.end(), 5, GameAudio::ClockTickUrgentAudio);
    EXPECT_EQ(audio.Played, expected) << "the last ten seconds tick, the last five sharper";
}

TEST_F(ClockTest, TheDefaultMarksColourTheLastTenSecondsAndRedTheLastFive)
{
    const auto& events = clock.EventList;
    for (int second = 1; second <= 10; ++second) {
        const auto* event = events.GetItemAt(second);
        // A second without a mark gives null, so the test has to stop here before the pointer is
        // used.
        ASSERT_NE(event, nullptr) << second;
        EXPECT_NE(event->Color, Qt::white);
        EXPECT_EQ(event->Audio, second <= 5 ? GameAudio::ClockTickUrgentAudio : GameAudio::ClockTickAudio);
    }
    EXPECT_EQ(events.GetItemAt(5)->Color, events.GetItemAt(1)->Color);
    EXPECT_NE(events.GetItemAt(5)->Color, events.GetItemAt(6)->Color);
    EXPECT_EQ(events.GetItemAt(11), nullptr);
    EXPECT_EQ(events.GetItemAt(0), nullptr);
}

// The warning must not rest on colour alone: the mark stays for the whole marked second, long
// after the flash has faded, and leaves with the end.
TEST_F(ClockTest, TheWarningMarkStaysThroughTheMarkedSecondsAndLeavesAtTheEnd)
{
    StartWithSecondsLeft(60);
    struct Case {
        double secondsLeft;
        bool marked;
    };
    // 10.5 s left reads 0:11, which has no mark. 9.1 s still reads 0:10, although its flash is
    // over by then, and 0.005 s reads 0:00, where the mark must be gone.
    for (const Case c : {Case{10.5, false}, Case{9.9, true}, Case{9.1, true}, Case{0.5, true}, Case{0.005, false}}) {
        ShowAt(c.secondsLeft, 60);
        EXPECT_EQ(clock.ClockWarning.Visible(), c.marked) << c.secondsLeft << " s left, shown as " << clock.ClockText.Text().toStdString();
    }
    StartWithSecondsLeft(5);
    ShowAt(4.5, 5);
    EXPECT_TRUE(clock.ClockWarning.Visible());
    clock.Stop();
    // Four seconds would be left at this moment, which is a marked second, so only the stop can
    // have taken the mark away.
    clock.Update(After(1));
    EXPECT_FALSE(clock.ClockWarning.Visible()) << "a stopped clock warns no more";
}

TEST_F(ClockTest, WithTheClockSoundOffNothingPlaysAndSwitchingOnDoesNotReplayTheSecond)
{
    clockSoundOn = false;
    StartWithSecondsLeft(10);
    ShowAt(5.0, 10);
    EXPECT_TRUE(audio.Played.empty());
    clockSoundOn = true;
    // 4.5 s left still reads 0:05, the second that passed in silence. 3.9 s reads 0:04, the first
    // second to begin with the sound on.
    ShowAt(4.5, 10);
    EXPECT_TRUE(audio.Played.empty()) << "second 5 counts as played";
    ShowAt(3.9, 10);
    EXPECT_EQ(audio.Played, std::vector{GameAudio::ClockTickUrgentAudio});
}

TEST_F(ClockTest, ARestartForgetsThePlayedSounds)
{
    StartWithSecondsLeft(3);
    ShowAt(2.5, 3);
    StartWithSecondsLeft(3);
    ShowAt(2.5, 3);
    // 2.5 s left reads 0:03, so each run sounds the mark of second 3. Without the reset at the
    // start the second run would stay silent.
    EXPECT_EQ(audio.Played, std::vector<GameAudio>(2, GameAudio::ClockTickUrgentAudio));
}

TEST_F(ClockTest, ACountdownToAPastTimeShowsZeroAndStops)
{
    StartWithSecondsLeft(90);
    clock.Update(Now);
    EXPECT_EQ(clock.ClockText.Text(), u"1:30"_s);
    clock.StartCountDown(After(-5), Now, Now);
    clock.Update(Now);
    EXPECT_EQ(clock.ClockText.Text(), u"0:00"_s);
    EXPECT_FALSE(clock.IsOn());
}

TEST_F(ClockTest, MoreThanThreeHoursShowsUnknown)
{
    // Five seconds over three hours, just beyond what the clock will show as digits.
    StartWithSecondsLeft(3 * 3600 + 5);
    clock.Update(Now);
    EXPECT_EQ(clock.ClockText.Text(), u"?:??"_s);
}

TEST_F(ClockTest, TheStoppedClockFlashesAtTheEndAndThenShowsNormalZero)
{
    StartWithSecondsLeft(1);
    // The stop comes before the end, but the end time set at the start is kept: updates still
    // measure against After(1), and the flash begins there.
    clock.Stop();
    clock.Update(After(1));
    EXPECT_EQ(clock.ClockText.Text(), u"0:00"_s);
    ExpectColorNear(clock.ClockColor(), clock.LastBlinkColor);
    clock.Update(After(1.3));
    // 0.3 s after the end the colour is halfway from the flash to white: red is (0.8 + 1) / 2 =
    // 0.9 and green (0.533 + 1) / 2, about 0.77.
    ExpectColorNear(clock.ClockColor(), QColor::fromRgbF((0.8f + 1) / 2, (0.533f + 1) / 2, 1.0f));
    clock.Update(After(1.7));
    ExpectColorNear(clock.ClockColor(), Qt::white);
    // Stopped well before the end.
    clock.Update(After(0.5));
    ExpectColorNear(clock.ClockColor(), Qt::white);
}
