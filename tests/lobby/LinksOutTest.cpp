/*
 * Checks what the app hands to the outside: escaped links, the store page, a shared text with a
 * screenshot, and the support mail. Opened addresses end up in a list instead of a browser, and
 * the clock is advanced rather than waited for. A trip to the store or a share puts the
 * ShareHelper over the screen; touching it counts as coming back, and the time between the two
 * decides whether the server is told.
 */
#include "lobby/MenuSceneTest.h"
#include "platform/AppDataFolder.h"
#include "platform/UtcClock.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::UserProfile;
using Lobby::LinksOut;
using Lobby::ShareHelper;
using Root::Session;

TEST(LinksOutEscapeTest, BlanksBecomePercentTwentyAndPlusSignsStayDistinct)
{
    // Square brackets are escaped along with the blank, so the text can stand as a mail subject
    // unchanged.
    EXPECT_EQ(LinksOut::EscapeURL(u"[Quibblix Multiplayer]"_s), u"%5BQuibblix%20Multiplayer%5D"_s);
    // A real plus becomes %2B, so it cannot be read as a blank by a reader that takes plus signs
    // for blanks. The line break becomes %0A.
    EXPECT_EQ(LinksOut::EscapeURL(u"a+b = c\nd"_s), u"a%2Bb%20%3D%20c%0Ad"_s);
    EXPECT_EQ(LinksOut::EscapeURL(QString()), QString());
}

// The links out of the main menu, for a user on a desktop.
class LinksOutTest : public MenuSceneTest {
protected:
    // Runs before the scene is built and changes only the device's own data on top of the base
    // setup. The support mail test looks for exactly these three values.
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup = MenuSceneTest::Setup();
        setup.Device.Device.DeviceModel = u"Test Box 3"_s;
        setup.Device.Device.OperatingSystem = u"Debian GNU/Linux 12"_s;
        setup.Device.Device.AppVersion = u"1.4.2"_s;
        return setup;
    }

    void SetUp() override
    {
        MenuSceneTest::SetUp();
        UserProfile profile;
        profile.UserName = u"Tester"_s;
        LogIn(profile);
    }

    // The clock moves first and the touch follows, because the touch is the moment at which the
    // time away is measured.
    void ComeBackAfter(qint64 milliseconds)
    {
        Platform::UtcClock::Advance(milliseconds);
        Click(scene->Host().ViewOf(scene->ShareHelper()));
    }
    // The profile the server sends back after a report, with the flags that tell what the user has
    // already done.
    static QByteArray ProfileAnswer(bool rated, bool shared)
    {
        UserProfile profile;
        profile.UserName = u"Tester"_s;
        profile.SetPressedRateApp(rated);
        profile.SetPressedShareApp(shared);
        return Wire::Encode(Common::Responses::UserProfileResponse(profile));
    }
};

TEST_F(LinksOutTest, ARatingCountsOnlyWhenTheUserStayedInTheStoreLongerThanFiveSeconds)
{
    server.Script(u"PressedRateApp/S-1"_s, {200, ProfileAnswer(true, false)});
    Lobby::MainMenu& menu = scene->MainMenu();
    ShareHelper& helper = scene->ShareHelper();

    // The first trip is too short and must leave no trace; the second shows that it did not use up
    // the chance to count.
    scene->LinksOut().ButtonRateApp_Clicked(&menu);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toString(), Root::ProgramGlobal::AppUrlOther);
    EXPECT_TRUE(helper.Visible());
    Screenshot(u"away-in-the-store"_s);
    ComeBackAfter(4000);
    EXPECT_FALSE(helper.Visible());
    EXPECT_TRUE(menu.Visible());
    // These rounds give an unwanted request time to appear before its absence is checked.
    FramesAndEvents(20);
    EXPECT_TRUE(server.Requests().isEmpty());

    scene->LinksOut().ButtonRateApp_Clicked(&menu);
    ComeBackAfter(6000);
    ASSERT_TRUE(FramesUntilAsked(1, "the rating reported"));
    EXPECT_EQ(server.Requests().front().Target, "/PressedRateApp/S-1");
    // Waits for the profile as well as the request, since the flag changes only when the answer
    // has been taken over.
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return Session::UserProfile().PressedRateApp();
    }, "the profile that says so"));

    // Back once is back: a second touch runs nothing more.
    helper.Blocker_Clicked();
    FramesAndEvents(10);
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(LinksOutTest, SettingsThatCannotBeWrittenKeepTheStoreClosed)
{
    // A plain file takes the place where a folder would be needed, so a settings path below it
    // cannot be written on any platform.
    const QString blocked = QDir(Platform::AppDataFolder::Path()).filePath(u"file"_s);
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    App::Settings::The().FullFilename = blocked + u"/Settings.xml"_s;
    // The settings are saved before the user is sent away. When that fails, neither the store nor
    // the helper may appear, and the menu stays usable.
    scene->LinksOut().ButtonRateApp_Clicked(&scene->MainMenu());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(scene->ShareHelper().Visible());
    EXPECT_TRUE(scene->MainMenu().Visible());
}

TEST_F(LinksOutTest, SharingHandsOverTheTextAndAJpegOfTheScreenAndCountsAfterEightSeconds)
{
    server.Script(u"PressedShareApp/S-1"_s, {200, ProfileAnswer(false, true)});
    Lobby::MainMenu& menu = scene->MainMenu();

    scene->LinksOut().ButtonShareApp_Clicked(&menu);
    // On a desktop: the text on the clipboard, the picture's folder opened.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Root::ProgramGlobal::AppUrlOther);
    const QString picture = QDir(Platform::AppDataFolder::Path()).filePath(ShareHelper::PICTURE_FILE_NAME);
    ASSERT_EQ(opened.size(), 1);
    // The folder is opened, not the picture itself, so the user can pick the file from there.
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(Platform::AppDataFolder::Path()));
    QImageReader reader(picture);
    // The format is read from the file's content, so a picture that merely has a matching name
    // would not pass.
    EXPECT_EQ(reader.format(), "jpeg");
    // The picture has the screen's real pixels: a window 400 wide at a ratio of 2 gives 800.
    EXPECT_EQ(reader.size(), window->size() * window->devicePixelRatio());
    // 7 seconds is long enough for a rating but not for a share; the 9 seconds below pass both
    // limits.
    ComeBackAfter(7000);
    FramesAndEvents(20);
    EXPECT_TRUE(server.Requests().isEmpty());

    scene->LinksOut().ButtonShareApp_Clicked(&menu);
    ComeBackAfter(9000);
    ASSERT_TRUE(FramesUntilAsked(1, "the share reported"));
    EXPECT_EQ(server.Requests().front().Target, "/PressedShareApp/S-1");
}

TEST_F(LinksOutTest, ThePhonesShareTextNamesBothStores)
{
    // The override makes the code take the phone's branch on the desktop that runs the test.
    Platform::DeviceInfo::Override android;
    android.Platform = Platform::PlatformKind::Android;
    Platform::DeviceInfo::SetOverride(android);
    const QString text = scene->LinksOut().ShareText();
    EXPECT_TRUE(text.startsWith(u"Download Quibblix Multiplayer from:"_s)) << text.toStdString();
    EXPECT_LT(text.indexOf(Root::ProgramGlobal::AppUrlAndroid), text.indexOf(Root::ProgramGlobal::AppUrlIOS));
    // The text names both stores, but the app's own link follows the platform.
    EXPECT_EQ(scene->Root().AppUrlCurrent(), Root::ProgramGlobal::AppUrlAndroid);
}

TEST_F(LinksOutTest, TheSupportMailCarriesTheUserAndTheDeviceWithNoPlusSigns)
{
    const QString link = scene->LinksOut().SupportEmailLink();
    EXPECT_TRUE(link.startsWith(u"mailto:"_s + LinksOut::EmailSupport + u"?subject=%5BQuibblix%20Multiplayer%5D&body="_s));
    // Everything after the first body marker is taken and decoded, so the lines can be compared as
    // the reader of the mail would see them.
    const QString body = QUrl::fromPercentEncoding(link.section(u"&body="_s, 1).toUtf8());
    EXPECT_TRUE(body.contains(u"User name = Tester\nApp Version = 1.4.2\nDevice = Test Box 3\nOS = Debian GNU/Linux 12\n"_s))
        << body.toStdString();
    // In a mailto link a plus is an ordinary character, so a blank written as a plus would show up
    // as a plus in the mail.
    EXPECT_FALSE(link.contains(u'+'));
    EXPECT_FALSE(link.contains(u' '));

    scene->LinksOut().ButtonWeb_Clicked();
    scene->MainMenu().ButtonMoreGames_Clicked();
    // Both buttons open their page directly, without the helper, and in the order they were
    // pressed.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), LinksOut::WebUrl);
    EXPECT_EQ(opened[1].toString(), LinksOut::DeveloperUrl);
}

} // namespace
} // namespace Quibblix::Test
