#pragma once

// The one place the view tests take the game scene from.
#include "client/scene/GameScene.h"

#include "support/LogCapture.h"
#include "support/TestDevice.h"
#include "support/TestPaths.h"
#include "support/ViewDriver.h"
#include "support/Waits.h"

#include <QSize>
#include <gtest/gtest.h>
#include <memory>

namespace Quibblix::Test {

// The harness of the view tests. The pieces, each usable alone:
// - TestDevice (TestDevice.h): data folder, device facts, UTC clock, packaged texts, session and
//   settings, set for one test and put back after it; PackagedFolder, packaged texts of a test's own.
// - ViewDriver (ViewDriver.h): items by object name or by the element they show; click, long
//   press, focus, keys, typing, each followed by one frame; screenshots under build/screenshots.
// - Waits (Waits.h): WaitUntil a condition, WaitForSignal on a QSignalSpy, each with a time limit
//   that fails the test naming what was awaited, in place of polling with qWait.
// - SceneFixture, here: the real game scene on a TestDevice, shown offscreen, its frame loop
//   stopped so that the test runs every frame by hand (Frame, Frames) and a pinned UTC clock moves
//   on by each frame's time; SceneTest is the gtest fixture over it.
//
// A practice round on the fixture dictionary (the words of TRAINERS), stepped by hand:
//
//     class GameScreenViewTest : public SceneTest {
//         SceneFixture::Setup Setup() const override
//         {
//             SceneFixture::Setup setup;
//             setup.Device.UtcNow = QDateTime(QDate(2026, 12, 23), QTime(20, 0), Qt::UTC);
//             setup.Device.PackagedFolder = FixturePath(u"game"_s);
//             setup.WindowSize = QSize(430, 800);
//             setup.ScreenshotFolder = u"game"_s;
//             return setup;
//         }
//         void SetUp() override
//         {
//             SceneTest::SetUp();
//             ASSERT_TRUE(fixture->WaitForDictionary());
//         }
//     };
//     TEST_F(GameScreenViewTest, ...)
//     {
//         Click(ItemOf(scene->LoginWindow().ButtonOfflineGame()));
//         Type(u"star"_s);
//         Press(Qt::Key_Return);
//         Frames(2.1);
//         Screenshot(u"round"_s);
//     }
class SceneFixture {
public:
    struct Setup {
        TestDevice::Facts Device;
        QSize WindowSize;
        QString ScreenshotFolder;
    };

    static constexpr double FRAME_SEC = 1.0 / 60;

    explicit SceneFixture(const Setup& setup);
    ~SceneFixture();

    // Starts the scene and waits until its window is on screen.
    ::testing::AssertionResult Start();

    Scene::GameScene& Scene() { return *scene; }
    QQuickWindow* Window() { return scene->Window(); }
    ViewDriver& View() { return *view; }
    TestDevice& Device() { return device; }

    void Frame(double seconds = FRAME_SEC);
    // As many whole frames as cover the time.
    void Frames(double seconds);

    ::testing::AssertionResult WaitForDictionary();

    // An account without a symbol logs in to the main menu under the about window and the choice
    // of a symbol over it; Escape closes them one by one, as a player would, for a test that is
    // about what comes after. False when one of them stayed open.
    ::testing::AssertionResult CloseFirstLoginWindows();

private:
    LogCapture log;
    TestDevice device;
    std::unique_ptr<Scene::GameScene> scene;
    std::unique_ptr<ViewDriver> view;
    QSize windowSize;
};

// A gtest fixture over a SceneFixture, with the driver's calls at hand.
class SceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    virtual SceneFixture::Setup Setup() const { return {}; }

    ::testing::AssertionResult CloseFirstLoginWindows() const { return fixture->CloseFirstLoginWindows(); }
    QQuickItem* Item(const QString& name) const { return fixture->View().Item(name); }
    QQuickItem* ItemOf(const QObject* element) const { return fixture->View().ItemOf(element); }
    void Click(const QString& name) const { fixture->View().Click(name); }
    void Click(const QQuickItem* item) const { fixture->View().Click(item); }
    void LongPress(const QQuickItem* item) const { fixture->View().LongPress(item); }
    void Press(int key) const { fixture->View().Press(key); }
    void Type(const QString& text) const { fixture->View().Type(text); }
    void Screenshot(const QString& name) const { fixture->View().Screenshot(name); }
    void Frame() const { fixture->Frame(); }
    void Frames(double seconds) const { fixture->Frames(seconds); }

    std::unique_ptr<SceneFixture> fixture;
    // Set once the scene has started.
    Scene::GameScene* scene = nullptr;
    QQuickWindow* window = nullptr;
};

} // namespace Quibblix::Test
