/*
 * Plays whole user journeys through the real windows against a real server process: reading news,
 * hints and the marathon switch, and changing the language. Accounts and news are made by separate
 * operator runs on the server's data folder; StartServer then points the settings at the running
 * process, and LogIn goes through the login window. What the player sees is read from scene items,
 * what the server did from its request log. Replies come in while frames are stepped, so checks
 * that depend on one wait with Until.
 */
#include "app/Settings.h"
#include "app/root/Session.h"
#include "net/session/ServerInfo.h"
#include "server/support/ServerProcess.h"
#include "support/QStringPrinting.h"
#include "support/SceneFixture.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Root::Session;
namespace Endpoints = Wire::Endpoints;
namespace Responses = Common::Responses;

// Used twice: as the operator's input when the account is made, and in the password field at
// login.
const QString PASSWORD = u"Secret-pass-123"_s;

// The real scene logged in through its login window to the real game server, which runs in a
// process of its own on 127.0.0.1; news are posted and accounts made with the operator's commands.
class MetaWindowsOnServerTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = u"windows"_s;
        return setup;
    }

    // The server info is reset through a static call, so nothing learned in an earlier test
    // carries over. The clip player is replaced by one that only notes names, and the account is
    // made before the server runs.
    void SetUp() override
    {
        SceneTest::SetUp();
        Net::ServerInfo::Reset();
        scene->Root().SetClipPlayer([this](const QString& clip) { clips.append(clip); });
        ASSERT_TRUE(Operator({u"add-user"_s, u"--name"_s, u"Anna"_s}, PASSWORD + u"\n"_s));
    }

    // Runs the server program with one command on the data folder the server itself uses. The
    // result is true only if the run ended within ten seconds with exit code 0; a wait that
    // expires counts as failure.
    bool Operator(const QStringList& command, const QString& input = {})
    {
        QProcess process;
        process.start(QStringLiteral(QUIBBLIX_SERVER_EXE),
                      QStringList{u"--data"_s, QString::fromStdString(server.DataFolder().string())} + command);
        process.write(input.toUtf8());
        // Ends the input, so a command that reads to its end does not wait for more.
        process.closeWriteChannel();
        return process.waitForFinished(10'000) && process.exitCode() == 0;
    }
    // Called by each test itself, so that news can be posted first. Port and thumbprint are read
    // only after Start has succeeded, and the settings must hold them before the login.
    void StartServer()
    {
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        App::Settings::The().ServerUrl = u"https://127.0.0.1:%1/"_s.arg(server.Port());
        App::Settings::The().ServerHttpsSSLCertificateThumbprint = server.Thumbprint();
    }

    ::testing::AssertionResult Until(const std::function<bool()>& condition, const std::string& what)
    {
        // Steps a frame ahead of each look at the condition, so the scene keeps running during the
        // wait.
        return WaitUntil([&] {
            Frame();
            return condition();
        }, what);
    }
    // The server's request log: one line per request, with the endpoint's path template.
    qsizetype Answered(const QString& pathTemplate)
    {
        // The placeholders stay in braces, as in ReadNews/{session}, so one count covers requests
        // from different sessions. Requests without OK are left out.
        return server.Output().count(u" GET "_s + pathTemplate + u" OK "_s);
    }

    // Returns once the main menu is visible; other windows, such as the about window, may already
    // lie over it.
    void LogIn()
    {
        Lobby::LoginWindow& login = scene->LoginWindow();
        ASSERT_TRUE(login.Visible());
        login.UserNameInputField()->SetText(u"Anna"_s);
        login.PasswordInputField()->SetText(PASSWORD);
        Click(ItemOf(login.ButtonLogin()));
        ASSERT_TRUE(Until([&] { return scene->MainMenu().Visible(); }, "the main menu after the login"));
    }
    // A player with the default symbol finds the about window over the menu after a login.
    void CloseAboutWindow()
    {
        ASSERT_TRUE(scene->AboutWindow().Visible());
        ASSERT_TRUE(CloseFirstLoginWindows());
    }
    void LogOut()
    {
        Click(ItemOf(scene->MainMenu().ButtonLogout()));
        ASSERT_TRUE(scene->LoginWindow().Visible());
    }
    void OpenFromCornerMenu(const QString& buttonName)
    {
        Click(ItemOf(scene->MainMenu().ButtonCornerMenu()));
        for (const Ui::ButtonElement* button : scene->MainMenu().CornerMenu().WindowButtons())
            if (button->objectName() == buttonName)
                Click(ItemOf(button));
    }
    QString TextOf(const QString& itemName) const { return Item(itemName)->property("text").toString(); }

    Tests::ServerProcess server;
    // Names of the clips the scene asked to play; counting one name tells how often its popup
    // sounded.
    QStringList clips;
};

TEST_F(MetaWindowsOnServerTest, NewsAreShownOneByOneOnceAndMarkedReadOnceAfterTheLast)
{
    // The three items differ in what they test: a known icon, an escaped line break with no icon
    // named, and markup that must stay text. They are expected in the order of posting.
    ASSERT_TRUE(Operator({u"post-news"_s, u"--text"_s, u"The wheel turns twice today"_s, u"--sprite"_s, u"star"_s}));
    ASSERT_TRUE(Operator({u"post-news"_s, u"--text"_s, u"New words\\nin every language"_s}));
    ASSERT_TRUE(Operator({u"post-news"_s, u"--text"_s, u"<#FF0000>Red</color> <b>bold</b>"_s, u"--sprite"_s, u"gift"_s}));
    StartServer();
    LogIn();

    Windows::News::NewsPopupWindow& news = scene->NewsPopupWindow();
    ASSERT_TRUE(news.Visible());
    EXPECT_EQ(scene->AboutWindow().Parent(), &news) << "the about window lies over the news";
    CloseAboutWindow();
    ASSERT_TRUE(news.Visible());
    EXPECT_EQ(TextOf(u"NewsText"_s), u"The wheel turns twice today"_s);
    EXPECT_EQ(TextOf(u"StartDateText"_s), u"today"_s);
    EXPECT_EQ(news.IconSpriteAtlasSprite()->Source(), u"qrc:/windows/news/icons/star.svg"_s);
    Frames(0.3);
    Screenshot(u"news-on-server"_s);

    Click(ItemOf(news.ButtonOK()));
    EXPECT_EQ(TextOf(u"NewsText"_s), u"New words\nin every language"_s);
    EXPECT_EQ(news.IconSpriteAtlasSprite()->Source(), u"qrc:/windows/news/icons/info.svg"_s);
    Click(ItemOf(news.ButtonOK()));
    EXPECT_EQ(TextOf(u"NewsText"_s), u"<#FF0000>Red</color> <b>bold</b>"_s);
    EXPECT_EQ(Item(u"NewsText"_s)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(Answered(u"ReadNews/{session}"_s), 0) << "read only after the last";
    // The third OK is the last: it closes the popup and sends a single report for the whole
    // series.
    Click(ItemOf(news.ButtonOK()));
    EXPECT_FALSE(news.Visible());
    EXPECT_TRUE(scene->MainMenu().Visible());
    EXPECT_EQ(clips.count(Windows::News::NewsPopupWindow::POPUP_AUDIO), 3);
    ASSERT_TRUE(Until([&] { return Answered(u"ReadNews/{session}"_s) == 1; }, "the news reported read"));

    LogOut();
    LogIn();
    CloseAboutWindow();
    // Half a second of frames gives the news time to reappear or be reported again; the counts
    // below must stay as they were.
    Frames(0.5);
    EXPECT_FALSE(news.Visible()) << "read news come back";
    EXPECT_EQ(Answered(u"ReadNews/{session}"_s), 1);
    EXPECT_EQ(clips.count(Windows::News::NewsPopupWindow::POPUP_AUDIO), 3);
}

TEST_F(MetaWindowsOnServerTest, TheMarathonSwitchFollowsTheProfileAndTheHintsWindowShowsTheCount)
{
    StartServer();
    LogIn();
    CloseAboutWindow();
    // Rating the app completes an achievement, which pays hints into the next profile.
    Net::WordServiceAgent& agent = scene->ServiceAgent();
    // Set whether or not the call succeeded, so that the wait ends. The response can be null and
    // is tested before its error code is read.
    bool answered = false;
    agent.Call<Endpoints::PressedRateApp>({}, &scene->MainMenu(), [&](const Responses::UserProfileResponse* response) {
        answered = true;
        if (response && response->ErrorCode == Responses::ErrorCodes::OK)
            Session::RefreshFrom(response->UserProfile);
    }, Session::ID());
    ASSERT_TRUE(Until([&] { return answered; }, "the rate press"));
    // Taken from the refreshed profile, so the texts below are compared with what the server paid
    // out, not with a fixed number.
    const qint32 hints = Session::UserProfile().HintCount;
    EXPECT_GT(hints, 0);
    // The achievement pops up over the menu, and its last card leads on to the achievement window.
    EXPECT_TRUE(scene->NewAchievementPopupWindow().Visible());
    const auto achievementsShown = [&] {
        return scene->NewAchievementPopupWindow().Visible() || scene->AchievementWindow().Visible();
    };
    // Stops after four Escapes, so a window that will not close fails the assertion below instead
    // of looping forever.
    for (int escapes = 0; escapes < 4 && achievementsShown(); ++escapes) {
        Press(Qt::Key_Escape);
        Frames(0.3);
    }
    ASSERT_FALSE(achievementsShown());

    OpenFromCornerMenu(u"ButtonHints"_s);
    ASSERT_TRUE(scene->HintsWindow().Visible());
    EXPECT_EQ(TextOf(u"TextCurrentHintCount"_s), u"Your hints: %1"_s.arg(hints));
    Click(ItemOf(scene->HintsWindow().ButtonBack()));

    Windows::Marathon::MarathonRunnerWindow& marathon = scene->MarathonRunnerWindow();
    OpenFromCornerMenu(u"ButtonMarathonRunner"_s);
    ASSERT_TRUE(marathon.Visible());
    EXPECT_FALSE(Item(u"MarathonRunnerToggleSwitch"_s)->property("checked").toBool());
    EXPECT_EQ(TextOf(u"TextCurrentHintCount"_s), u"Your hints: %1"_s.arg(hints));
    Click(u"MarathonRunnerToggleSwitch"_s);
    // The log shows that the server answered; the profile changes only when the client has handled
    // the reply, so that gets a wait of its own.
    ASSERT_TRUE(Until([&] { return Answered(u"SetAutoMarathonRunner/{session}/{on}"_s) == 1; }, "the switch sent"));
    ASSERT_TRUE(Until([&] { return Session::UserProfile().LastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage(); },
                      "the profile takes the new value"));
    EXPECT_TRUE(Item(u"MarathonRunnerToggleSwitch"_s)->property("checked").toBool());
    Screenshot(u"marathon-runner-on-server"_s);

    // The server keeps it: the next login's profile has it on.
    Click(ItemOf(marathon.ButtonBack()));
    LogOut();
    // Turns the value off in the client's profile after the logout, so the true found after the
    // next login must come from the server.
    Session::EditProfileQuietly([](Common::UserProfile& profile) {
        profile.SetLastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage(false);
    });
    LogIn();
    CloseAboutWindow();
    EXPECT_TRUE(Session::UserProfile().LastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage());
    OpenFromCornerMenu(u"ButtonMarathonRunner"_s);
    EXPECT_TRUE(Item(u"MarathonRunnerToggleSwitch"_s)->property("checked").toBool());

    // A flip the server never hears of leaves the switch where the profile has it.
    server.Kill();
    // A killed server logs nothing, so the client's own call counter shows that the attempt was
    // made and is over.
    const qint32 callsBefore = agent.CallCount;
    Click(u"MarathonRunnerToggleSwitch"_s);
    ASSERT_TRUE(Until([&] { return agent.CallCount > callsBefore; }, "the failed call"));
    Frame();
    EXPECT_TRUE(Item(u"MarathonRunnerToggleSwitch"_s)->property("checked").toBool());
    EXPECT_TRUE(Session::UserProfile().LastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage());
}

TEST_F(MetaWindowsOnServerTest, TheLanguagePopupSwitchesTheLoginWindowTheMainMenuAndTheServer)
{
    StartServer();
    Lobby::LoginWindow& login = scene->LoginWindow();
    Windows::Info::LanguagePopupWindow& languages = scene->LanguagePopupWindow();
    // Buttons are picked by the enum's number, so their order must follow that of Languages.
    const auto choose = [&](Languages language) { Click(ItemOf(languages.LanguageButtons()[int(language)])); };

    Click(ItemOf(login.ButtonLanguage()));
    ASSERT_TRUE(languages.Visible());
    Screenshot(u"language-popup-on-login"_s);
    choose(Languages::Deutsch);
    EXPECT_FALSE(languages.Visible());
    EXPECT_EQ(login.ButtonLogin()->Label()->Text(), u"Anmelden"_s);
    EXPECT_EQ(login.ButtonLanguage()->Label()->Text(), u"Sprache: DEUTSCH"_s);
    EXPECT_EQ(Answered(u"ChangeLanguage/{session}/{language}"_s), 0) << "nobody is logged in";

    LogIn();
    CloseAboutWindow();
    Lobby::MainMenu& menu = scene->MainMenu();
    EXPECT_EQ(menu.ButtonJoinPartyAny()->Label()->Text(), u"Spielen!"_s);
    EXPECT_EQ(Session::UserProfile().Language, Languages::Deutsch) << "the login carried the language";

    Click(ItemOf(menu.ButtonLanguage()));
    ASSERT_TRUE(languages.Visible());
    choose(Languages::Espanol);
    EXPECT_FALSE(languages.Visible());
    EXPECT_EQ(menu.ButtonJoinPartyAny()->Label()->Text(), u"¡Jugar!"_s);
    EXPECT_EQ(menu.ButtonLanguage()->Label()->Text(), u"Idioma: ESPAÑOL"_s);
    // The labels change at once, but the profile only with the server's reply, hence a wait here
    // and none above.
    ASSERT_TRUE(Until([&] { return Session::UserProfile().Language == Languages::Espanol; }, "the profile of the new language"));
    ASSERT_TRUE(Until([&] { return Answered(u"ChangeLanguage/{session}/{language}"_s) == 1; }, "the server told"));
    Frames(0.3);
    Screenshot(u"main-menu-after-language-popup"_s);

    // The language in use again: the popup only closes.
    Click(ItemOf(menu.ButtonLanguage()));
    choose(Languages::Espanol);
    EXPECT_FALSE(languages.Visible());
    // Leaves time for a needless request to reach the log; the 1 is from the switch to Spanish
    // before.
    Frames(0.5);
    EXPECT_EQ(Answered(u"ChangeLanguage/{session}/{language}"_s), 1);
    EXPECT_TRUE(menu.Visible());
}

} // namespace
} // namespace Quibblix::Test
