#pragma once

// The one place the view tests take the game scene from.
#include "app/scene/GameScene.h"

#include "support/LogCapture.h"
#include "support/TestDevice.h"
#include "support/ViewDriver.h"
#include "support/Waits.h"

#include <QSize>
#include <gtest/gtest.h>
#include <memory>

namespace Quibblix::Test {

// The harness of the view tests: the real game scene, started on a TestDevice and shown
// offscreen, with its frame loop stopped so that the test runs every frame by hand (and moves a
// pinned UTC clock on by each frame's time), and a ViewDriver on its window.
//
//     class LoginWindowViewTest : public SceneTest {
//         SceneFixture::Setup Setup() const override
//         {
//             SceneFixture::Setup setup;
//             setup.ScreenshotFolder = u"login"_s;
//             return setup;
//         }
//     };
//     TEST_F(LoginWindowViewTest, ...) { Click(ItemOf(scene->LoginWindow().ButtonLogin())); ... }
//
// Setup chooses the device (language, a pinned clock, packaged texts such as the fixture
// dictionaries in tests/fixtures/game), the window's size and the screenshot folder. Waits on
// signals and conditions come from Waits.h, with a time limit that fails the test.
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
