/*
 * Drives the login window against a scripted server: the server info line, refused and failed
 * logins, the switch to the test server, and what opens after a successful login. An answer is
 * scripted for a path first, then the form is used as a player would, and frames run until the
 * window, the log or the request list shows the result. The classes at the end change the settings
 * before the scene starts, to log in with a typed password or with a stored hash. Session and
 * App::Settings are shared with the window and are read directly to see what a login left behind.
 */
#include "lobby/LoginWindow.h"
#include "net/wire/Endpoints.h"
#include "platform/UrlOpener.h"
#include "lobby/OnlineLobbyTest.h"
#include "ui/Skin.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Common::Responses::ErrorCodes;
using Common::Responses::LoginResponse;
using Common::Responses::ServerInfoResponse;
using Lobby::LoginWindow;
using Root::Session;

const QString LOGIN = u"Login"_s;

class LoginWindowOnlineViewTest : public OnlineLobbyTest {
protected:
    void SetUp() override
    {
        OnlineLobbyTest::SetUp();
        login = &scene->LoginWindow();
    }

    // The path depends on the session's language, so it is worked out at each call; a stored one
    // would be wrong after a language switch.
    QString ServerInfoPath() const
    {
        return Wire::Endpoints::Path<Wire::Endpoints::GetServerInfo>(Session::Language(), scene->Root().ClientOS());
    }
    // Only the version varies between callers. The counts are fixed at 12 and 345, which the
    // expected text of the info line repeats.
    void ScriptServerInfo(const QString& latestVersion)
    {
        ServerInfoResponse info;
        info.ServerTimeUTC = QDateTime(QDate(2026, 12, 26), QTime(4, 0), Qt::UTC);
        info.ClientVersionLatest = latestVersion;
        info.LanguageUserOnlineCount = 12;
        info.LanguageUserRegisteredCount = 345;
        Answer(ServerInfoPath(), info);
    }
    // The two flags choose what the client must ask for next: a new password, or a symbol when the
    // profile still has the default one. The hash differs from the stored one used below, so a
    // test can tell which of the two it sees.
    static LoginResponse LoggedIn(bool passwordMustChange, bool defaultSymbol)
    {
        LoginResponse response;
        response.SessionID = u"S-42"_s;
        response.PasswordHash = u"HASH-NEW"_s;
        Common::UserProfile profile(QDateTime(QDate(2026, 12, 26), QTime(4, 0), Qt::UTC));
        profile.UserName = u"Anna"_s;
        if (!defaultSymbol)
            profile.SetSymbolInfo(Common::UserSymbolInfo(QChar(200), 0.2f, 0.4f, 0.6f));
        profile.SetPasswordMustChange(passwordMustChange);
        response.UserProfile = profile;
        return response;
    }
    void TypeLogin(const QString& name, const QString& password)
    {
        Click(ItemOf(login->UserNameInputField()));
        Type(name);
        Click(ItemOf(login->PasswordInputField()));
        Type(password);
    }
    // Exactly one matching error is wanted, so a line that was logged twice fails as well as a
    // missing one.
    bool LoggedLine(const QString& text) const { return LogCapture::Errors().filter(text).size() == 1; }

    LoginWindow* login = nullptr;
};

TEST_F(LoginWindowOnlineViewTest, TheServerInfoShowsTheCountsAndANewerVersionMakesTheStoreLinkGlow)
{
    struct Case {
        QString latest;
        bool newer;
    };
    // The app is 1.9: compared as text, "1.10" would order before it.
    const Case cases[] = {{u"1.10"_s, true}, {u"1.9"_s, false}, {u"1.8.5"_s, false}, {u""_s, false}, {u"2.0"_s, true}};
    // The versions are compared part by part as numbers: 1.10 is newer than 1.9 because 10 is more
    // than 9, and 1.8.5 is older although it has more parts. An empty version means no hint.
    for (const Case& c : cases) {
        ScriptServerInfo(c.latest);
        // Taken before the window is shown again, so the wait below needs a new request.
        const qsizetype asked = RequestsOf(ServerInfoPath()).size();
        login->ReShow(nullptr);
        // The old counts disappear at once and return only with the new answer.
        EXPECT_FALSE(login->ServerInfoText()->Visible());
        ASSERT_TRUE(RequestsReach(ServerInfoPath(), asked + 1));
        // Earlier requests may still be answered meanwhile: this case's answer is the one with its version.
        ASSERT_TRUE(FramesUntil([&] { return login->ServerInfoText()->Visible() && Net::ServerInfo::Values().ClientVersionLatest == c.latest; },
                                "the server info line"));
        EXPECT_EQ(login->ServerInfoText()->Text(), u"12 online · 345 registered"_s);
        EXPECT_EQ(login->TextLinkPlayStoreEffect()->Visible(), c.newer) << c.latest.toStdString();
        EXPECT_EQ(login->StoreLinkGlowing(), c.newer) << c.latest.toStdString();
        if (c.newer) {
            EXPECT_TRUE(Item(u"StoreLinkGlow"_s)->isVisible());
        }
    }
    ScriptServerInfo(u"1.10"_s);
    login->ReShow(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return login->ServerInfoText()->Visible(); }, "the server info line"));
    Screenshot(u"login-online-update-hint"_s);

    QList<QUrl> opened;
    // The handler holds a reference to the local list, so UseSystem must take it away before the
    // list goes out of scope.
    Platform::UrlOpener::SetHandler([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    Click(u"TextLinkPlayStoreEffect"_s);
    Platform::UrlOpener::UseSystem();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(scene->Root().AppUrlCurrent())});
}

TEST_F(LoginWindowOnlineViewTest, ALanguageSwitchKeepsWhatWasTypedAndHidesTheCountsUntilTheNextInfo)
{
    ScriptServerInfo(u"1.9"_s);
    ASSERT_TRUE(FramesUntil([&] { return login->ServerInfoText()->Visible(); }, "the server info line"));
    TypeLogin(u"Bence"_s, u"Titok-99"_s);

    Click(ItemOf(login->ButtonLanguage()));
    // The buttons stand in the order of the Languages values, so the language serves as the index.
    Click(ItemOf(scene->LanguagePopupWindow().LanguageButtons()[int(Languages::Deutsch)]));

    EXPECT_EQ(Session::Language(), Languages::Deutsch);
    EXPECT_EQ(login->UserNameInputField()->Text(), u"Bence"_s);
    EXPECT_EQ(login->PasswordInputField()->Text(), u"Titok-99"_s);
    // The counts belong to one language. The new language has its own path, for which nothing is
    // scripted here, so the line stays hidden.
    EXPECT_FALSE(login->ServerInfoText()->Visible());
}

TEST_F(LoginWindowOnlineViewTest, TwoTransportFailuresAreLoggedWithTheAttemptsLeftAndNoThirdIsMade)
{
    // A status of 500 counts as no answer at all, which makes the client try again; the refusals
    // in the next test are answers and are not repeated.
    server.Script(LOGIN, {.Status = 500});
    TypeLogin(u"Anna"_s, u"s3cret"_s);
    Click(ItemOf(login->ButtonLogin()));

    // The first failure is logged with 1 attempt left and the second with 0. Waiting for the later
    // line means that the earlier one must be there already.
    ASSERT_TRUE(FramesUntil([&] { return LoggedLine(u"No response from server. Trying again 0 times..."_s); },
                            "the second failure"));
    EXPECT_TRUE(LoggedLine(u"No response from server. Trying again 1 times..."_s));
    // A second in which a third attempt would show itself.
    Frames(1.0);
    EXPECT_EQ(RequestsOf(LOGIN).size(), 2);
    EXPECT_TRUE(login->Visible());
    EXPECT_FALSE(Session::IsLoggedIn());
}

TEST_F(LoginWindowOnlineViewTest, EachRefusalShowsItsMessageUnderItsField)
{
    // Each row pairs a code with the getters of its message and its field, so the same steps serve
    // both refusals.
    struct Case {
        ErrorCodes code;
        I18n::TranslatedText* (LoginWindow::*message)();
        Ui::InputFieldElement* (LoginWindow::*field)();
    };
    const Case cases[] = {
        {ErrorCodes::AccessDenied, &LoginWindow::ErrorMessagePasswordWrong, &LoginWindow::PasswordInputField},
        {ErrorCodes::UserNotExists, &LoginWindow::ErrorMessageUserDoesNotExists, &LoginWindow::UserNameInputField},
    };
    // Typed once for all rounds: a refusal leaves the form filled in, so each further try needs
    // only the button.
    TypeLogin(u"Anna"_s, u"s3cret"_s);
    for (const Case& c : cases) {
        AnswerCode(LOGIN, c.code);
        Click(ItemOf(login->ButtonLogin()));
        ASSERT_TRUE(FramesUntil([&] { return (login->*c.message)()->Visible(); }, Common::Responses::ErrorCodeName(c.code).toStdString()));
        EXPECT_TRUE((login->*c.field)()->IsMarked());
        EXPECT_TRUE(login->Visible());
        EXPECT_FALSE(Session::IsLoggedIn());
    }

    // A code the form has no message for goes to the log, and the message of the refusal before it
    // must be gone too.
    AnswerCode(LOGIN, ErrorCodes::InvalidOperation);
    Click(ItemOf(login->ButtonLogin()));
    ASSERT_TRUE(FramesUntil([&] { return LoggedLine(u"InvalidOperation"_s); }, "the unexpected code logged"));
    EXPECT_FALSE(login->ErrorMessagePasswordWrong()->Visible());
    EXPECT_FALSE(login->ErrorMessageUserDoesNotExists()->Visible());
}

TEST_F(LoginWindowOnlineViewTest, AnOldClientIsToldAtOnceAndTheStoreLinkGlowsTwoSecondsLater)
{
    AnswerCode(LOGIN, ErrorCodes::ClientVersionTooOld);
    TypeLogin(u"Anna"_s, u"s3cret"_s);
    Click(ItemOf(login->ButtonLogin()));
    ASSERT_TRUE(FramesUntil([&] { return login->ErrorMessageClientVersionTooOld()->Visible(); }, "the old-client message"));
    EXPECT_TRUE(login->ErrorMessageClientVersionTooOld()->Text().contains(scene->Root().AppUrlCurrent()));

    // 1.9 seconds is still too early and 2.1 is late enough, which places the glow at about two
    // seconds after the message.
    Frames(1.9);
    EXPECT_FALSE(login->StoreLinkGlowing());
    Frames(0.2);
    EXPECT_TRUE(login->StoreLinkGlowing());
    Screenshot(u"login-client-too-old"_s);
}

TEST_F(LoginWindowOnlineViewTest, TheTestServerSwitchAcceptsOnlyHttpsAddresses)
{
    App::Settings& settings = App::Settings::The();
    // The header's press is held two seconds, longer than the platform's long press.
    login->ButtonHeader_LongClicked();
    Frame();
    ASSERT_TRUE(login->TestServerMode());
    EXPECT_EQ(settings.ServerUrl, LoginWindow::TEST_SERVER_URL);
    EXPECT_TRUE(login->TextWarningTestServer()->Visible());
    EXPECT_TRUE(Item(u"DebugModeToggle"_s)->isVisible());

    // Two have another scheme, one has none, and the last has no host. A refused address marks the
    // field and leaves the one in the settings as it was.
    for (const QString& refused : {u"http://192.0.2.7:7000/"_s, u"ftp://127.0.0.1/"_s, u"127.0.0.1:7000"_s, u"https://"_s}) {
        login->TestServerUrlInputField_OnEndEdit(refused);
        EXPECT_TRUE(login->TestServerUrlInputField()->IsMarked()) << refused.toStdString();
        EXPECT_EQ(settings.ServerUrl, LoginWindow::TEST_SERVER_URL) << refused.toStdString();
    }
    // The blanks around the address are cut off before it is checked and stored, and the mark of
    // the last refusal goes away.
    login->TestServerUrlInputField_OnEndEdit(u" https://127.0.0.1:7443/ "_s);
    EXPECT_FALSE(login->TestServerUrlInputField()->IsMarked());
    EXPECT_EQ(settings.ServerUrl, u"https://127.0.0.1:7443/"_s);
    EXPECT_TRUE(login->TestServerMode());

    Click(u"DebugModeToggle"_s);
    EXPECT_TRUE(scene->Root().IsDebug());
    Screenshot(u"login-test-server"_s);

    // Back to the normal server, the settings' default.
    login->ButtonHeader_LongClicked();
    // Compared with a newly made Settings object, so the test follows the default if that changes.
    EXPECT_EQ(settings.ServerUrl, App::Settings().ServerUrl);
    EXPECT_FALSE(login->TestServerMode());
    EXPECT_FALSE(login->TextWarningTestServer()->Visible());
}

// Runs the login with a skin already chosen in the settings, to show that the choice is still in
// force afterwards.
class LoginWindowTypedPasswordTest : public LoginWindowOnlineViewTest {
    void BeforeStart(App::Settings& file) override { file.SkinIndex = 3; }
};

TEST_F(LoginWindowTypedPasswordTest, ATypedPasswordLogsInSavesTheSettingsAndOpensTheMenuWithTheSymbolChoice)
{
    // No password change is demanded, but the symbol is still the default one, so the settings
    // window has to open on its symbol tab.
    Answer(LOGIN, LoggedIn(false, true));
    TypeLogin(u"Anna"_s, u"s3cret"_s);
    Click(ItemOf(login->ButtonLogin()));
    ASSERT_TRUE(FramesUntil([&] { return mainMenu.Visible(); }, "the main menu"));

    // A typed password travels as P, and no H may go with it. With a stored hash it is the other
    // way round.
    const QJsonObject sent = Json(RequestsOf(LOGIN).constFirst().Body);
    EXPECT_EQ(sent.value(u"N"_s).toString(), u"Anna"_s);
    EXPECT_EQ(sent.value(u"P"_s).toString(), u"s3cret"_s);
    EXPECT_FALSE(sent.contains(u"H"_s));
    EXPECT_EQ(sent.value(u"V"_s).toString(), u"1.9"_s);
    EXPECT_EQ(Session::ID(), u"S-42"_s);
    EXPECT_EQ(Session::PasswordHash(), u"HASH-NEW"_s);
    EXPECT_EQ(Ui::Skins::Skin::Current()->Name(), Ui::Skins::SkinName::Brown);
    EXPECT_FALSE(login->Visible());
    const Lobby::SettingsWindow& accountSettings = scene->SettingsWindow();
    EXPECT_TRUE(accountSettings.Visible());
    EXPECT_EQ(accountSettings.Active(), Lobby::SettingsWindow::Tabs::Symbol);
    // Over the about window, which lies over the menu: one Escape closes one of them.
    EXPECT_EQ(accountSettings.Parent(), &scene->AboutWindow());
    EXPECT_EQ(scene->AboutWindow().Parent(), &mainMenu);

    // The settings file was written with the new hash: a fresh read finds it.
    Session::SetPasswordHash(QString());
    scene->Root().LoadSettings();
    EXPECT_EQ(Session::PasswordHash(), u"HASH-NEW"_s);
}

// Starts with a saved password: the name and hash are in the session before the window is built,
// which is when it fills its fields.
class LoginWindowStoredHashTest : public LoginWindowOnlineViewTest {
    void BeforeStart(App::Settings& file) override
    {
        file.SavePassword = true;
        Session::SetUserNamePasswordHashLanguage(u"Anna"_s, u"HASH-OLD"_s, Languages::English);
    }
};

TEST_F(LoginWindowStoredHashTest, TheStoredHashStandsInForThePasswordAndADemandedChangeOpensThePasswordPopup)
{
    EXPECT_EQ(login->UserNameInputField()->Text(), u"Anna"_s);
    EXPECT_EQ(login->PasswordInputField()->Text(), LoginWindow::DUMMY_PASSWORD);
    EXPECT_TRUE(login->PasswordMasked());
    Screenshot(u"login-stored-password"_s);

    // Both a password change and a default symbol are due here, and the password comes first.
    Answer(LOGIN, LoggedIn(true, true));
    Click(ItemOf(login->ButtonLogin()));
    ASSERT_TRUE(FramesUntil([&] { return mainMenu.Visible(); }, "the main menu"));

    const QJsonObject sent = Json(RequestsOf(LOGIN).constFirst().Body);
    EXPECT_EQ(sent.value(u"H"_s).toString(), u"HASH-OLD"_s);
    EXPECT_FALSE(sent.contains(u"P"_s));
    Lobby::SettingsWindow& accountSettings = scene->SettingsWindow();
    EXPECT_TRUE(accountSettings.Visible());
    EXPECT_EQ(accountSettings.Active(), Lobby::SettingsWindow::Tabs::Password);
    EXPECT_TRUE(accountSettings.HasTemporaryOldPassword());
    EXPECT_TRUE(accountSettings.OldPasswordInputField()->Text().isEmpty()) << "the stored hash is no password to hand on";
    EXPECT_TRUE(accountSettings.OldPasswordFolder()->Visible());
}

TEST_F(LoginWindowStoredHashTest, WithoutAStoredHashTheStandInTextSendsNothing)
{
    Session::SetPasswordHash(QString());
    login->PasswordInputField()->SetText(LoginWindow::DUMMY_PASSWORD);
    Click(ItemOf(login->ButtonLogin()));
    // Half a second in which a request would show up if one were made.
    Frames(0.5);
    EXPECT_TRUE(RequestsOf(LOGIN).isEmpty());
    EXPECT_TRUE(LoggedLine(u"ERROR-3890"_s));
}

} // namespace
} // namespace Quibblix::Test
