/*
 * Checks the test harness itself: that TestDevice puts global state back, that stepped frames move
 * the pinned clock, that failed lookups name their target, and that a scene can be destroyed in
 * the middle of an animation. SceneFixtureTest gives the scene tests a pinned noon and a fixed
 * window size; SceneTeardownTest adds a fixture dictionary and waits for it to load before dealing
 * letters.
 */
#include "support/SceneFixture.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

const QDateTime NOON = QDateTime(QDate(2026, 12, 24), QTime(12, 0), Qt::UTC);

TEST(TestDeviceTest, EverythingItSetsIsPutBackAndNoSettingOutlivesIt)
{
    // Read before the device exists, to compare with after the inner block has destroyed it.
    const QString standardData = Platform::AppDataFolder::Path();
    const QLocale::Language systemLanguage = Platform::DeviceInfo::SystemLanguage();
    {
        TestDevice::Facts facts;
        facts.Device.SystemLanguage = QLocale::Hungarian;
        facts.UtcNow = NOON;
        facts.PackagedFolder = u"/nowhere"_s;
        TestDevice device(facts);
        EXPECT_EQ(Platform::AppDataFolder::Path(), device.DataFolder());
        EXPECT_EQ(Platform::DeviceInfo::SystemLanguage(), QLocale::Hungarian);
        // TestDevice resets the session after overriding the device facts, so the session's
        // language follows the Hungarian system language.
        EXPECT_EQ(Root::Session::Language(), Common::Languages::Magyar);
        EXPECT_EQ(Platform::UtcClock::Now(), NOON);
        EXPECT_FALSE(Root::PackagedResources::Exists(u"Dictionaries/dic.EN"_s));
        // Changed on purpose: the last check expects the default, true, once the device is gone.
        App::Settings::The().SavePassword = false;
    }
    EXPECT_EQ(Platform::AppDataFolder::Path(), standardData);
    EXPECT_EQ(Platform::DeviceInfo::SystemLanguage(), systemLanguage);
    EXPECT_FALSE(Platform::UtcClock::IsPinned());
    EXPECT_TRUE(Root::PackagedResources::Exists(u"Dictionaries/dic.EN"_s));
    EXPECT_TRUE(App::Settings::The().SavePassword);
}

class SceneFixtureTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.UtcNow = NOON;
        setup.WindowSize = QSize(400, 700);
        setup.ScreenshotFolder = u"harness"_s;
        return setup;
    }
};

TEST_F(SceneFixtureTest, FramesMoveThePinnedClockOnAndShotsLandUnderTheBuildFolder)
{
    EXPECT_EQ(window->size(), QSize(400, 700));
    fixture->Frames(1.0);
    // 60 frames of 17 rounded milliseconds make 1020 ms, not 1000. The exact match also shows that
    // starting the scene left the pinned clock alone.
    EXPECT_EQ(Platform::UtcClock::Now(), NOON.addMSecs(60 * 17));

    // A picture left by an earlier run would let the check below pass without anything being
    // saved.
    QFile::remove(ScreenshotPath(u"harness/start"_s));
    Screenshot(u"start"_s);
    EXPECT_TRUE(QFile::exists(ScreenshotPath(u"harness/start"_s)));
}

TEST_F(SceneFixtureTest, ALookupThatFindsNothingFailsWithTheNameItLookedFor)
{
    // The lookup throws instead of returning null, so reaching the line after it is the failure.
    try {
        Item(u"NoSuchItem"_s);
        ADD_FAILURE() << "found an item that does not exist";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no visible item NoSuchItem");
    }
    EXPECT_NE(ItemOf(scene->LoginWindow().ButtonLogin()), nullptr);
}

// A practice round's letter tiles are a repeater's delegates: the repeater hands them back for
// a later delete, and each tile animates its press.
class SceneTeardownTest : public SceneFixtureTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        // Keeps the clock, size and screenshot folder of the base class and swaps in only the
        // packaged texts.
        SceneFixture::Setup setup = SceneFixtureTest::Setup();
        setup.Device.PackagedFolder = FixturePath(u"game"_s);
        return setup;
    }
    void SetUp() override
    {
        SceneFixtureTest::SetUp();
        ASSERT_TRUE(fixture->WaitForDictionary());
    }
};

TEST_F(SceneTeardownTest, ASceneThatGoesMidAnimationTakesEveryItemAndTheNextSceneRuns)
{
    Click(ItemOf(scene->LoginWindow().ButtonOfflineGame()));
    Frame();
    // A QPointer turns null when its object is destroyed, so the tiles can still be asked about
    // after the scene has gone.
    QList<QPointer<QQuickItem>> dealt;
    for (QQuickItem* tile : fixture->View().VisibleItemsNamedFrom(u"ButtonLetter_"_s))
        dealt.append(tile);
    // With no tiles the loop after the teardown would check nothing and pass.
    ASSERT_FALSE(dealt.isEmpty());
    // A new deal hands the dealt tiles back to their repeater; typing presses and slides the new ones.
    GameScreen::OfflineGameController& game = scene->OfflineGameController();
    // Replaces the deal while the old tiles are still tracked in the list above.
    game.RefreshUIBecauseNewPartyState(*game.GetParty(), *game.GetUser(), u"3"_s);
    Frame();
    Type(u"star"_s);
    Press(Qt::Key_Return);
    // Destroys the scene right after the key presses, with no wait for their animations to finish.
    // From here on scene, window and game point to destroyed objects and must not be used.
    fixture.reset();
    for (const QPointer<QQuickItem>& tile : std::as_const(dealt))
        EXPECT_TRUE(tile.isNull()) << "a tile outlived its scene";

    // The animation timer would tick a tile that outlived its engine in the next scene's first events.
    SceneFixture next(Setup());
    ASSERT_TRUE(next.Start());
    // Runs the event loop in real time, so that a leftover animation tick would fire while the
    // second scene is alive.
    QTest::qWait(200);
}

} // namespace
} // namespace Quibblix::Test
