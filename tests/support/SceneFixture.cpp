/*
 * Builds the game scene on a device set up for one test and hands its time to that test. Start
 * shows the window and stops the scene's own frame loop; from then on Frame moves the pinned clock
 * and steps the loop. The ViewDriver gets Frame as its callback, so an input sent through it runs
 * a frame here too. SceneTest wraps one fixture per test and exposes the scene and window once
 * Start has succeeded.
 */
#include "support/SceneFixture.h"

#include "ui/Skin.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {

SceneFixture::SceneFixture(const Setup& setup) : device(setup.Device), windowSize(setup.WindowSize)
{
    // The initialiser list has already set up the device, so the scene is built over the test's
    // data folder, settings and clock.
    scene = std::make_unique<Scene::GameScene>();
    view = std::make_unique<ViewDriver>(scene->Window(), [this] { Frame(); }, setup.ScreenshotFolder);
}

SceneFixture::~SceneFixture()
{
    // The driver holds a plain pointer to the scene's window, so it goes first. The skin is static
    // state that outlives the scene; setting it back to 0 keeps a test's choice from reaching the
    // next one.
    view.reset();
    scene.reset();
    Ui::Skins::Skin::SetCurrentSkin(0);
}

::testing::AssertionResult SceneFixture::Start()
{
    scene->Start();
    scene->FrameLoop().Stop();
    // A default QSize is empty and leaves the window at the scene's own size.
    if (!windowSize.isEmpty())
        Window()->resize(windowSize);
    if (!QTest::qWaitForWindowExposed(Window()))
        return ::testing::AssertionFailure() << "the scene's window never showed";
    return ::testing::AssertionSuccess();
}

void SceneFixture::Frame(double seconds)
{
    // The clock moves before the step, so code run by the frame reads the new time. Rounding is
    // per frame: 1/60 s is 16.67 ms and counts as 17 ms.
    if (Platform::UtcClock::IsPinned())
        Platform::UtcClock::Advance(qRound64(seconds * 1000));
    scene->FrameLoop().Step(seconds);
}

void SceneFixture::Frames(double seconds)
{
    // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2. Zero or less runs none.
    for (int i = 0; i < qCeil(seconds / FRAME_SEC); ++i)
        Frame();
}

::testing::AssertionResult SceneFixture::WaitForDictionary()
{
    using States = Root::ProgramGlobal::DictionaryStates;
    Root::ProgramGlobal& root = scene->Root();
    // Any state but Loading ends the wait, so a failed load is reported with its own error and not
    // as a timeout.
    const auto loaded = WaitUntil([&root] { return root.CurrentDictionaryState() != States::Loading; }, "the dictionary to load");
    if (!loaded)
        return loaded;
    if (root.CurrentDictionaryState() != States::Ready)
        return ::testing::AssertionFailure() << "the dictionary did not load: " << root.DictionaryError().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SceneFixture::CloseFirstLoginWindows()
{
    for (Ui::EscHandlerWindow* window : {static_cast<Ui::EscHandlerWindow*>(&scene->SettingsWindow()),
                                         static_cast<Ui::EscHandlerWindow*>(&scene->AboutWindow())}) {
        if (!window->Visible())
            continue;
        // A window just shown waits a few frames before it hears Escape.
        Frames((Ui::EscHandlerWindow::RESHOW_WAIT_FRAMES + 1) * FRAME_SEC);
        // Press runs a frame after the key, so the check below sees the window after it has
        // handled Escape.
        view->Press(Qt::Key_Escape);
        if (window->Visible())
            return ::testing::AssertionFailure() << window->objectName().toStdString() << " stayed open";
    }
    return ::testing::AssertionSuccess();
}

void SceneTest::SetUpTestSuite()
{
    // Qt Quick Controls takes its style before the first QML that imports it loads, hence once per
    // suite, ahead of the first scene.
    QQuickStyle::setStyle(u"Basic"_s);
}

void SceneTest::SetUp()
{
    // Setup is virtual, so a derived test class describes its own device and window here.
    fixture = std::make_unique<SceneFixture>(Setup());
    ASSERT_TRUE(fixture->Start());
    scene = &fixture->Scene();
    window = fixture->Window();
}

void SceneTest::TearDown()
{
    // Both point into the fixture's scene. The reset is harmless when a test has already dropped
    // the fixture itself.
    scene = nullptr;
    window = nullptr;
    fixture.reset();
}

} // namespace Quibblix::Test
