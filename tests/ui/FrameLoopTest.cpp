/*
 * Steps a frame loop by hand or on its own clock and checks what registered updatables receive. A
 * test typically builds a loop, registers Recorder objects, drives the loop with Step or RunFor,
 * and then reads the copied frames or the shared order list. Key events that Press sends to a
 * watched window are gathered by the loop and handed over in the Input of the next frame.
 * Registration comes before the first step wherever frames are counted, since a Recorder knows
 * just the frames it was called for.
 */
#include "support/LogCapture.h"
#include "ui/FrameLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantAnimation>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Qt::StringLiterals;

namespace {

// Records what it saw; optionally runs an action inside its update.
class Recorder : public FrameUpdatable {
public:
    explicit Recorder(QString name, QStringList* order = nullptr) : name(std::move(name)), order(order) {}

    // The frame and the name are stored before the action runs, so an action that throws, or that
    // changes the loop, still leaves its trace in both lists.
    void Update(const Frame& frame) override
    {
        frames.append(frame);
        if (order)
            order->append(name);
        if (action)
            action();
    }
    QString UpdateName() const override { return name; }

    QString name;
    // Borrowed from the test and may be null, in which case the frames are recorded without an
    // order. Several recorders share one list, which shows their relative order.
    QStringList* order;
    QList<Frame> frames;
    std::function<void()> action;
};

TEST(FrameLoopTest, SteppingAdvancesScaledAndUnscaledTimeAndCountsFrames)
{
    FrameLoop loop;
    Recorder recorder(u"r"_s);
    loop.Register(&recorder);

    loop.Step(0.5);
    loop.SetTimeScale(0.5);
    loop.Step(0.25);

    ASSERT_EQ(recorder.frames.size(), 2);
    const Frame& second = recorder.frames[1];
    EXPECT_EQ(recorder.frames[0].FrameCount, 1);
    EXPECT_EQ(second.FrameCount, 2);
    EXPECT_DOUBLE_EQ(second.UnscaledDeltaTime, 0.25);
    EXPECT_DOUBLE_EQ(second.DeltaTime, 0.125);
    EXPECT_DOUBLE_EQ(second.UnscaledTime, 0.75);
    // The scale touches only the time added after it was set: 0.5 at full scale plus 0.25 * 0.5
    // gives 0.625, while unscaled time reaches 0.75.
    EXPECT_DOUBLE_EQ(second.Time, 0.625);
    EXPECT_EQ(loop.Current().FrameCount, 2);
}

TEST(FrameLoopTest, UpdatesRunInRegistrationOrderOncePerFrame)
{
    FrameLoop loop;
    QStringList order;
    Recorder a(u"a"_s, &order), b(u"b"_s, &order), c(u"c"_s, &order);
    loop.Register(&b);
    loop.Register(&a);
    // Registering b again must neither move it behind a nor give it a second call, so the expected
    // order stays b, a.
    loop.Register(&b);
    loop.Register(&c);
    loop.Unregister(&c);
    loop.Step(0.1);
    EXPECT_EQ(order, (QStringList{u"b"_s, u"a"_s}));
    EXPECT_TRUE(loop.IsRegistered(&a));
    EXPECT_FALSE(loop.IsRegistered(&c));
}

TEST(FrameLoopTest, ChangesDuringAFrameAreSafe)
{
    FrameLoop loop;
    QStringList order;
    Recorder first(u"first"_s, &order), second(u"second"_s, &order), late(u"late"_s, &order);
    // Runs in the middle of a frame. The removal counts at once, so second is skipped although its
    // turn was still to come; the addition waits, so late first runs in the next frame.
    first.action = [&] {
        loop.Unregister(&second);
        loop.Register(&late);
    };
    loop.Register(&first);
    loop.Register(&second);

    loop.Step(0.1);
    EXPECT_EQ(order, (QStringList{u"first"_s}));
    first.action = nullptr;
    loop.Step(0.1);
    EXPECT_EQ(order, (QStringList{u"first"_s, u"first"_s, u"late"_s}));
}

TEST(FrameLoopTest, AnUpdatableDestroyedInAFrameLeavesTheLoop)
{
    FrameLoop loop;
    QStringList order;
    // On the heap so that killer can destroy it while its turn in the same frame is still pending.
    // Nobody calls Unregister, so destruction itself has to take it off the loop.
    auto* doomed = new Recorder(u"doomed"_s, &order);
    Recorder killer(u"killer"_s, &order);
    killer.action = [&] {
        delete doomed;
        // The action runs again in the second frame, where deleting a null pointer does nothing;
        // without this line it would delete the object twice.
        doomed = nullptr;
    };
    loop.Register(&killer);
    loop.Register(doomed);
    loop.Step(0.1);
    loop.Step(0.1);
    EXPECT_EQ(order, (QStringList{u"killer"_s, u"killer"_s}));
}

TEST(FrameLoopTest, AFailingUpdateIsLoggedAndTheOthersStillRun)
{
    Quibblix::Test::LogCapture log;
    FrameLoop loop;
    QStringList order;
    Recorder failing(u"failing"_s, &order), after(u"after"_s, &order);
    failing.action = [] { throw std::runtime_error("ERROR-1234"); };
    loop.Register(&failing);
    loop.Register(&after);
    loop.Step(0.1);
    loop.Step(0.1);
    // The failing updatable stays registered after throwing: its name comes back in the second
    // frame, and each of the two frames logs one error.
    EXPECT_EQ(order, (QStringList{u"failing"_s, u"after"_s, u"failing"_s, u"after"_s}));
    ASSERT_EQ(log.Errors().size(), 2);
    EXPECT_TRUE(log.Errors().front().contains(u"failing"_s));
    EXPECT_TRUE(log.Errors().front().contains(u"ERROR-1234"_s));
}

TEST(FrameLoopTest, AnUpdatableOutlivingItsLoopIsSafe)
{
    // Declared outside the inner block, so it is destroyed after the loop it was registered with.
    // That destruction at the end of the test is what is being tried; there is no value to
    // compare.
    Recorder recorder(u"r"_s);
    {
        FrameLoop loop;
        loop.Register(&recorder);
    }
    SUCCEED();
}

// Sends the press and its release straight to the window. sendEvent delivers before it returns, so
// the window needs no event loop and the keys are in place before the following Step.
void Press(QWindow& window, int key, const QString& text = {}, bool autoRepeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(&window, &release);
}

TEST(FrameLoopTest, KeysOfAWindowReachTheNextFrameOnly)
{
    QQuickWindow window;
    FrameLoop loop;
    loop.WatchKeysOf(&window);
    Recorder recorder(u"r"_s);
    loop.Register(&recorder);

    Press(window, Qt::Key_H, u"h"_s);
    Press(window, Qt::Key_Odiaeresis, u"ö"_s);
    Press(window, Qt::Key_Backspace, u"\b"_s);
    Press(window, Qt::Key_Space, u" "_s);
    Press(window, Qt::Key_Return, u"\r"_s);
    Press(window, Qt::Key_Tab, u"\t"_s);
    Press(window, Qt::Key_Escape, u"\x1b"_s);
    Press(window, Qt::Key_Menu);
    loop.Step(0.05);
    Press(window, Qt::Key_Back);
    // The last argument marks this Escape as an automatic repeat of a held key, which must not
    // count as a new press.
    Press(window, Qt::Key_Escape, u"\x1b"_s, true);
    loop.Step(0.05);
    loop.Step(0.05);

    ASSERT_EQ(recorder.frames.size(), 3);
    const FrameInput& first = recorder.frames[0].Input;
    // Return's carriage return arrives as a newline, and backspace stays as a character. Tab and
    // Escape add nothing, although their events carry text.
    EXPECT_EQ(first.Characters, u"hö\b \n"_s);
    EXPECT_TRUE(first.EscapeDown);
    EXPECT_TRUE(first.MenuDown);
    EXPECT_FALSE(first.BackDown);

    const FrameInput& second = recorder.frames[1].Input;
    EXPECT_TRUE(second.Characters.isEmpty());
    EXPECT_FALSE(second.EscapeDown) << "a held Escape is no new key-down";
    EXPECT_TRUE(second.BackDown);
    EXPECT_TRUE(second.EscapeOrBackDown());

    // Nothing was pressed between the second and third step, so flags left over from an earlier
    // frame would show here.
    const FrameInput& third = recorder.frames[2].Input;
    EXPECT_TRUE(third.Characters.isEmpty());
    EXPECT_FALSE(third.EscapeOrBackDown() || third.MenuDown);
}

TEST(FrameLoopTest, UnwatchedWindowsAreNotHeard)
{
    QQuickWindow window;
    FrameLoop loop;
    loop.WatchKeysOf(&window);
    loop.UnwatchKeysOf(&window);
    Press(window, Qt::Key_A, u"a"_s);
    loop.Step(0.05);
    EXPECT_TRUE(loop.Current().Input.Characters.isEmpty());
}

// Runs the loop on its clock, every n-th frame at 60 Hz, for the given wall-clock time.
void RunFor(FrameLoop& loop, int renderInterval, int ms)
{
    loop.SetTargetFrameRate(60);
    loop.SetRenderInterval(renderInterval);
    loop.Start();
    // A local event loop lets the clock's events through while the function waits; the single-shot
    // timer ends it. Stop then keeps further frames from arriving while the test reads its
    // results.
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
    loop.Stop();
}

TEST(FrameLoopTest, TheClockDrivesFramesWithRealTime)
{
    FrameLoop loop;
    Recorder recorder(u"r"_s);
    loop.Register(&recorder);
    RunFor(loop, 1, 300);

    // At a 17 ms period, 300 ms hold about 17 frames. The bounds are far wider so that a slow
    // machine passes too.
    ASSERT_GE(recorder.frames.size(), 3);
    const Frame& last = recorder.frames.back();
    EXPECT_GT(last.UnscaledTime, 0.1);
    EXPECT_LT(last.UnscaledTime, 5.0);
    EXPECT_EQ(last.FrameCount, recorder.frames.size());
}

TEST(FrameLoopTest, AnimationsStepWithTheClockDrivenFrames)
{
    FrameLoop loop;
    Recorder recorder(u"r"_s);
    loop.Register(&recorder);
    // Qt Quick's animations run on the same driver as this one.
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    // Ten seconds is far longer than the 400 ms run, so the animation is still under way when it
    // is checked. Every third frame at 60 Hz gives about eight frames.
    animation.setDuration(10000);
    int steps = 0;
    QObject::connect(&animation, &QVariantAnimation::valueChanged, [&] { ++steps; });
    animation.start();
    RunFor(loop, 3, 400);

    EXPECT_GE(steps, 2);
    EXPECT_LE(steps, recorder.frames.size() + 1) << "one step per frame at most, not one per display refresh";
    EXPECT_GT(animation.currentValue().toDouble(), 0.0);
}

TEST(FrameLoopTest, ThePeriodFollowsTheIntervalAndTheTargetRate)
{
    FrameLoop loop;
    int retunes = 0;
    QObject::connect(&loop, &FrameLoop::FrameRateChanged, [&] { ++retunes; });
    loop.SetTargetFrameRate(60);
    loop.SetRenderInterval(3);
    EXPECT_EQ(loop.FramePeriodMs(), 50);
    loop.SetRenderInterval(1);
    EXPECT_EQ(loop.FramePeriodMs(), 17);
    loop.SetRenderInterval(1);
    loop.SetTargetFrameRate(60);
    // The first rate and the two new intervals count as changes; repeating interval 1 and rate 60
    // must not. The periods are 3 * 1000 / 60 = 50 ms and 1000 / 60 = 16.7, rounded to 17.
    EXPECT_EQ(retunes, 3);
}

} // namespace
