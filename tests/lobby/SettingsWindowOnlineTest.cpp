/*
 * Exercises the settings window end to end: symbol and colour, account changes, sounds, looks and
 * names for screen readers. A choice made in the window goes either into Settings or in a request
 * to the server, and the tests check it where it arrives: in the server's output, in a fresh login
 * by another client, or in a scene restarted from the saved file. The accounts are added before
 * the server starts, and the scene is pointed at that server before LogIn is used. Waiting goes
 * through Until, because the scene's frames do not run by themselves.
 */
#include "app/Settings.h"
#include "app/root/Session.h"
#include "common/UserSymbolInfo.h"
#include "game/LetterLayout.h"
#include "game/screen/LetterTile.h"
#include "net/session/ServerTooltip.h"
#include "net/wire/Endpoints.h"
#include "net/wire/WireCodec.h"
#include "server/support/HttpsTestClient.h"
#include "server/support/ServerProcess.h"
#include "support/AccessibleNames.h"
#include "support/LogCapture.h"
#include "support/QStringPrinting.h"
#include "support/SceneFixture.h"
#include "ui/Skin.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QMap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Quibblix::Test {
namespace {

using App::Settings;
using Common::Party;
using Common::UserSymbolInfo;
using Lobby::SettingsWindow;
using Root::Session;
using Tabs = SettingsWindow::Tabs;
namespace Responses = Common::Responses;

const QString PASSWORD = u"Secret-pass-123"_s;

// The real scene logged in through its login window to the real game server (short rounds, two
// bots), its frames run by hand; a restart makes a new scene from the settings file the last one
// wrote. What other clients see of an account is read by a second client of the server's own.
class SettingsWindowOnlineTest : public ::testing::Test {
protected:
    // Qt Quick Controls takes its style before the first QML using it is loaded, so this is set
    // once ahead of all the tests.
    static void SetUpTestSuite() { QQuickStyle::setStyle(u"Basic"_s); }

    void SetUp() override
    {
        // The command reads the password as a line from its input, hence the line break.
        for (const QString& name : {u"Anna"_s, u"Bruno"_s})
            ASSERT_TRUE(server.Command({u"add-user"_s, u"--name"_s, name}, PASSWORD + u"\n"_s));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        StartScene({});
    }
    // The scene pointer is cleared first because it points into the fixture. The server is a
    // member of the test and outlives both.
    void TearDown() override
    {
        scene = nullptr;
        fixture.reset();
    }

    // An empty settingsFile writes no file, so the scene starts as on a device without saved
    // settings.
    void StartScene(const QByteArray& settingsFile, QSize size = QSize(430, 800))
    {
        SceneFixture::Setup setup;
        setup.WindowSize = size;
        setup.ScreenshotFolder = u"settings"_s;
        // The new fixture is built before the assignment frees an old one. With one still alive,
        // the caller has to reset it first, as RestartScene does.
        fixture = std::make_unique<SceneFixture>(setup);
        if (!settingsFile.isEmpty()) {
            QFile file(fixture->Device().DataFile(Settings::FILE_NAME));
            // Comparing sizes also catches a partial write. The file is closed at the end of this
            // block, so its content is on disk before Start.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(settingsFile) == settingsFile.size());
        }
        ASSERT_TRUE(fixture->Start());
        ASSERT_TRUE(fixture->WaitForDictionary());
        scene = &fixture->Scene();
        settings = &scene->SettingsWindow();
        // Set after Start, so that these values win over those of a restored settings file.
        Settings::The().ServerUrl = u"https://127.0.0.1:%1/"_s.arg(server.Port());
        Settings::The().ServerHttpsSSLCertificateThumbprint = server.Thumbprint();
        // The first request for the server's info went to the default server.
        scene->ServerTooltip().HideImmediatelly();
        scene->LoginWindow().ReShow(nullptr);
    }
    // The scene ends as the app does, and a new one starts from the settings file it left.
    void RestartScene()
    {
        // Read while the old scene and its data folder still exist, so only choices saved by now
        // reach the new scene.
        QFile file(fixture->Device().DataFile(Settings::FILE_NAME));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        scene = nullptr;
        fixture.reset();
        StartScene(saved);
    }

    ::testing::AssertionResult Until(const std::function<bool()>& condition, const std::string& what,
                                     std::chrono::milliseconds limit = WAIT_LIMIT)
    {
        // Each poll draws a frame before it asks, so the condition sees the state after that
        // frame. Without the frame the scene would stand still and the wait would run into its
        // limit.
        return WaitUntil([&] {
            fixture->Frame();
            return condition();
        }, what, limit);
    }

    // Through the login window, as the player does.
    ::testing::AssertionResult LogIn(const QString& name, const QString& password)
    {
        Lobby::LoginWindow& login = scene->LoginWindow();
        login.UserNameInputField()->SetText(name);
        login.PasswordInputField()->SetText(password);
        View().Click(View().ItemOf(login.ButtonLogin()));
        // Waiting for either outcome lets a wrong password end the wait at once rather than at the
        // time limit. The && binds tighter than the ?:, so success needs both an answer and the
        // main menu; a refused login returns a failure that EXPECT_FALSE can use.
        return Until([&] { return scene->MainMenu().Visible() || login.ErrorMessagePasswordWrong()->Visible(); }, "the login's answer")
                   && scene->MainMenu().Visible()
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << name.toStdString() << " could not log in";
    }
    // Windows that a first login opens would lie over the button, so they are closed first. A
    // failed ASSERT in a helper like this leaves only the helper; the test goes on after the call.
    void LogOut()
    {
        ASSERT_TRUE(fixture->CloseFirstLoginWindows());
        View().Click(View().ItemOf(scene->MainMenu().ButtonLogout()));
        ASSERT_TRUE(scene->LoginWindow().Visible());
    }
    // Through the main menu's corner menu.
    void OpenSettings()
    {
        ASSERT_TRUE(fixture->CloseFirstLoginWindows());
        View().Click(View().ItemOf(scene->MainMenu().ButtonCornerMenu()));
        // Found by object name, so the menu's order does not matter. If no button matches, the
        // check below fails.
        for (Ui::ButtonElement* button : scene->MainMenu().CornerMenu().WindowButtons())
            if (button->objectName() == u"ButtonSettings"_s)
                View().Click(View().ItemOf(button));
        ASSERT_TRUE(settings->Visible());
    }

    // The account as a second client logging in sees it.
    Common::UserProfile ProfileOnServer(const QString& name, const QString& password)
    {
        // A new client logs in on each call, so the answer comes from the server and not from the
        // scene's session. It also proves that the password works.
        Tests::HttpsTestClient client(server.Port(), server.Certificate());
        const Common::Requests::LoginRequest login(name, password, {}, Common::Languages::English, Common::ClientOSs::Unknown,
                                                   QStringLiteral(QUIBBLIX_VERSION_FOR_TESTS));
        const auto reply = client.Call("PUT", "/Login", Wire::Encode(login).toStdString());
        // ASSERT cannot be used in a function that returns a value. After a failure an empty
        // profile comes back, and the caller's comparisons can still run.
        EXPECT_TRUE(reply && reply->Status == 200);
        const auto answer = reply ? Wire::Decode<Responses::LoginResponse>(QByteArray::fromStdString(reply->Body)) : std::nullopt;
        EXPECT_TRUE(answer && answer->ErrorCode == Responses::ErrorCodes::OK) << name.toStdString();
        return answer && answer->UserProfile ? *answer->UserProfile : Common::UserProfile();
    }

    // As a click on the tab would; the tab's items take their places as the window draws.
    void ShowTab(int tab)
    {
        settings->ActivateTab(tab);
        fixture->Frame();
        // Lets the event loop run, which drawing one frame alone does not ensure.
        QTest::qWait(50);
    }

    ViewDriver& View() { return fixture->View(); }
    void Screenshot(const QString& name) { View().Screenshot(name); }

    // The short times let a test see a round end and another begin within its waits of 30 and 40
    // s.
    Tests::ServerProcess server{uR"([parties]
round_time_sec = 10
rounds = 2
warm_up_shorter_by_sec = 4
round_ended_time_sec = 2
min_pause_sec = 0
[bots]
count = 2
join_after_sec = 0
)"_s};
    std::unique_ptr<SceneFixture> fixture;
    // Points into the fixture, as settings does. StartScene sets both anew, so copies or elements
    // kept from before a restart are invalid.
    Scene::GameScene* scene = nullptr;
    SettingsWindow* settings = nullptr;
};

TEST_F(SettingsWindowOnlineTest, ANewPlayerChoosesASymbolAndAColourThatTheServerKeeps)
{
    ASSERT_TRUE(LogIn(u"Bruno"_s, PASSWORD));
    ASSERT_TRUE(settings->Visible()) << "a first symbol is asked for after the login";
    EXPECT_EQ(settings->Active(), Tabs::Symbol);
    EXPECT_TRUE(settings->SymbolSelectorPanel()->Visible());
    Screenshot(u"symbol-grid"_s);

    // The same index picks the button and, below, its character, which holds as long as the
    // buttons follow SymbolOrder().
    Ui::ButtonElement* chosen = settings->SymbolButtons()[20];
    View().Click(View().ItemOf(chosen));
    EXPECT_TRUE(settings->ColorSelectorPanel()->Visible());
    const QChar symbol(SettingsWindow::SymbolOrder()[20]);
    // The line in the server's output shows that the request was handled, so the profile can be
    // read without a race.
    ASSERT_TRUE(Until([&] { return server.Output().contains(u" PUT UpdateUser/{session} OK "_s); }, "the symbol sent"))
        << server.Output().toStdString();
    EXPECT_EQ(ProfileOnServer(u"Bruno"_s, PASSWORD).SymbolInfo().Symbol(), symbol) << "sent at once";

    // A click into the picker's square, then closing: one update with the colour.
    QQuickItem* picker = View().Item(u"ColorPicker"_s);
    ASSERT_NE(picker, nullptr);
    // The point lies at 0.9 of the width and 0.6 * 0.1 = 0.06 of the width down: for a picker 200
    // wide that is (180, 12), near the top right.
    QTest::mouseClick(fixture->Window(), Qt::LeftButton, {},
                      picker->mapToScene(QPointF(picker->width() * 0.9, picker->width() * 0.6 * 0.1)).toPoint());
    fixture->Frame();
    // The colour is still pending here. Unlike the symbol, it is sent only when the window closes.
    EXPECT_TRUE(settings->IsSymbolChanged());
    // Kept from before the closing, to be compared with what the server stored.
    const QString shownColor = settings->SymbolText()->Color();
    Screenshot(u"symbol-colour"_s);
    // Escape closes the popup alone: the main menu under it, which would log out, waits.
    View().Press(Qt::Key_Escape);
    fixture->Frame();
    EXPECT_FALSE(settings->Visible());
    EXPECT_TRUE(scene->MainMenu().Visible());
    EXPECT_TRUE(Session::IsLoggedIn());
    // One update came from the click on the symbol, the second from closing with a new colour.
    ASSERT_TRUE(Until([&] { return server.Output().count(u" PUT UpdateUser/{session} OK "_s) == 2; }, "the colour sent"));

    const UserSymbolInfo stored = ProfileOnServer(u"Bruno"_s, PASSWORD).SymbolInfo();
    EXPECT_EQ(stored.Symbol(), symbol);
    const QColor shown(shownColor);
    // The shown colour is encoded the same way as the stored one, so both have been through the
    // same rounding.
    EXPECT_EQ(stored.Data, UserSymbolInfo(symbol, shown.redF(), shown.greenF(), shown.blueF()).Data) << shownColor.toStdString();
    // mid(1) skips the first character, so the difference has to lie in the rest of the data.
    EXPECT_NE(stored.Data.mid(1), UserSymbolInfo::CreateDefault().Data.mid(1)) << "the colour changed";
}

TEST_F(SettingsWindowOnlineTest, AnAccountChangeNeedsTheRightPasswordAndTheNewOneLogsIn)
{
    ASSERT_TRUE(LogIn(u"Anna"_s, PASSWORD));
    ASSERT_TRUE(settings->Visible());
    ShowTab(int(Tabs::Password));
    settings->EmailInputField()->SetText(u"  anna@example.org "_s);
    // Only the old password is wrong; the client cannot know that, so the refusal has to come from
    // the server.
    settings->OldPasswordInputField()->SetText(u"Wrong-pass-999"_s);
    View().Click(View().ItemOf(settings->ButtonBeginEdit()));
    settings->NewPasswordInputField()->SetText(u"Fresh-pass-456"_s);
    View().Click(View().ItemOf(settings->ButtonSaveAccount()));
    ASSERT_TRUE(Until([&] { return settings->ErrorMessageBadOldPassword()->Visible(); }, "the refusal"));
    EXPECT_TRUE(settings->OldPasswordFolder()->Visible()) << "back to the old password";
    EXPECT_TRUE(settings->OldPasswordInputField()->IsMarked());
    // The blanks typed around the address are gone from the field itself.
    EXPECT_EQ(settings->EmailInputField()->Text(), u"anna@example.org"_s);
    Screenshot(u"account-old-password-wrong"_s);

    settings->OldPasswordInputField()->SetText(PASSWORD);
    View().Click(View().ItemOf(settings->ButtonBeginEdit()));
    // The refusal must not cost the player the new password already typed.
    EXPECT_EQ(settings->NewPasswordInputField()->Text(), u"Fresh-pass-456"_s);
    Screenshot(u"account-new-password"_s);
    View().Click(View().ItemOf(settings->ButtonSaveAccount()));
    ASSERT_TRUE(Until([&] { return !settings->Visible(); }, "the window closing after the change"));
    EXPECT_EQ(Net::ServerTooltip::The()->TooltipText()->Text(), I18n::Trans::Get(I18n::Trans::Misc::SavedSuccessfully));
    EXPECT_EQ(Session::UserProfile().Email, u"anna@example.org"_s);
    EXPECT_TRUE(Session::PasswordHash().isEmpty()) << "the stored hash was of the old password";

    LogOut();
    // The failed attempt leaves the login window open, which the next login then uses.
    EXPECT_FALSE(LogIn(u"Anna"_s, PASSWORD)) << "the old password is gone";
    ASSERT_TRUE(LogIn(u"Anna"_s, u"Fresh-pass-456"_s));
    EXPECT_EQ(Session::UserProfile().Email, u"anna@example.org"_s);

    // No new password keeps the current one; no address removes it. A password the sign
    // revealed is hidden again at the next opening.
    if (settings->Visible())
        settings->Close();
    OpenSettings();
    ShowTab(int(Tabs::Password));
    QQuickItem* oldField = View().ItemOf(settings->OldPasswordInputField());
    QTest::mouseClick(fixture->Window(), Qt::LeftButton, {},
                      oldField->mapToScene(QPointF(oldField->width() - 20, 24)).toPoint());
    fixture->Frame();
    // Without a field that was really revealed, the check after reopening would prove nothing.
    ASSERT_FALSE(settings->OldPasswordMasked()) << "the reveal sign";
    settings->Close();
    OpenSettings();
    ShowTab(int(Tabs::Password));
    EXPECT_FALSE(View().ItemOf(settings->OldPasswordInputField())->property("revealed").toBool());
    settings->EmailInputField()->SetText(QString());
    // The new password is left alone, so this save changes the address only.
    settings->OldPasswordInputField()->SetText(u"Fresh-pass-456"_s);
    View().Click(View().ItemOf(settings->ButtonSaveAccount()));
    ASSERT_TRUE(Until([&] { return !settings->Visible(); }, "the second change"));
    // Logging in with the same password shows that it was kept, while the profile shows the
    // address removed.
    const Common::UserProfile stored = ProfileOnServer(u"Anna"_s, u"Fresh-pass-456"_s);
    EXPECT_TRUE(stored.Email.isEmpty()) << stored.Email.toStdString();
}

TEST_F(SettingsWindowOnlineTest, EachRefusalOfTheServerMarksTheFieldItConcernsOrIsLogged)
{
    ASSERT_TRUE(server.Command({u"add-user"_s, u"--name"_s, u"Carla"_s, u"--email"_s, u"carla@example.org"_s}, PASSWORD + u"\n"_s));
    ASSERT_TRUE(LogIn(u"Anna"_s, PASSWORD));
    // The account tab is chosen explicitly, as the login may have opened the window on another
    // one.
    ShowTab(int(Tabs::Password));
    // What the client lets through and the server refuses: its limits and what other accounts hold.
    const struct {
        const char* what;
        QString name, email, newPassword;
        // The pointers are taken once for all cases, which is fine because the scene is not
        // restarted in this test.
        I18n::TranslatedText* message;
        Ui::InputFieldElement* field;
    } cases[] = {
        {"a taken name", u"Bruno"_s, {}, {}, settings->ErrorMessageUserNameExists(), settings->UserNameInputField()},
        {"a name longer than the server keeps", u"Annabella-Maria-Theresa"_s, {}, {}, settings->ErrorMessageUserNameBad(),
         settings->UserNameInputField()},
        {"another account's address", u"Anna"_s, u"carla@example.org"_s, {}, settings->ErrorMessageEmailBad(),
         settings->EmailInputField()},
        {"a password longer than the server takes", u"Anna"_s, {}, u"Aa1!"_s.repeated(33), settings->ErrorMessageNewPasswordWeak(),
         settings->NewPasswordInputField()},
    };
    // Every input is set again in each pass, so only the value under test is wrong. The long name
    // has 23 characters, the long password 4 * 33 = 132.
    for (const auto& c : cases) {
        settings->UserNameInputField()->SetText(c.name);
        settings->EmailInputField()->SetText(c.email);
        settings->OldPasswordInputField()->SetText(PASSWORD);
        settings->NewPasswordInputField()->SetText(c.newPassword);
        View().Click(View().ItemOf(settings->ButtonSaveAccount()));
        EXPECT_TRUE(Until([&] { return c.message->Visible(); }, c.what)) << c.what;
        EXPECT_TRUE(c.field->IsMarked()) << c.what;
        // Both sides are truth values: the new password's folder is open exactly when its field is
        // the refused one, and closed for the other three cases.
        EXPECT_EQ(settings->NewPasswordFolder()->Visible(), c.field == settings->NewPasswordInputField()) << c.what;
    }
    // The login with the old password also shows that the refused new one was not stored.
    EXPECT_EQ(ProfileOnServer(u"Anna"_s, PASSWORD).UserName, u"Anna"_s) << "nothing changed";

    // The server goes away: no answer, which is logged, and the window stays.
    server.Kill();
    // Valid values again, so the missing answer is the only thing that can stop this save.
    settings->UserNameInputField()->SetText(u"Anna"_s);
    settings->NewPasswordInputField()->SetText(QString());
    View().Click(View().ItemOf(settings->ButtonSaveAccount()));
    EXPECT_TRUE(Until([] { return LogCapture::Errors().contains(u"No response from server"_s); }, "the missing answer logged"));
    EXPECT_TRUE(settings->Visible());
    EXPECT_TRUE(settings->OldPasswordFolder()->Visible());
}

TEST_F(SettingsWindowOnlineTest, TheTemporaryPasswordOfAResetIsReplacedFromTheLoginFlow)
{
    const auto said = server.Command({u"reset-password"_s, u"--name"_s, u"Bruno"_s});
    ASSERT_TRUE(said);
    // The password is the last word of the command's output. Trimming comes first because a
    // trailing line break would otherwise stick to it.
    const QString temporary = said->trimmed().section(u' ', -1);
    // Guards the parsing: a last word of another length would mean that something other than the
    // password was picked up.
    ASSERT_EQ(temporary.size(), 12) << said->toStdString();

    ASSERT_TRUE(LogIn(u"Bruno"_s, temporary));
    ASSERT_TRUE(settings->Visible()) << "the server demands a new password";
    // A first login would open the symbol tab, as it does for this account in another test; the
    // temporary password takes precedence.
    EXPECT_EQ(settings->Active(), Tabs::Password);
    EXPECT_TRUE(settings->TextChangeTemporaryPassword()->Visible());
    EXPECT_TRUE(settings->NewPasswordFolder()->Visible());
    Screenshot(u"account-temporary-password"_s);
    // No old password is entered here: the login with the temporary one was enough.
    settings->NewPasswordInputField()->SetText(u"Own-pass-777"_s);
    View().Click(View().ItemOf(settings->ButtonSaveAccount()));
    ASSERT_TRUE(Until([&] { return !settings->Visible(); }, "the new password taken"));
    EXPECT_TRUE(scene->MainMenu().Visible());
    // The mark on the account must be cleared too, or the next login would demand a change again.
    EXPECT_FALSE(ProfileOnServer(u"Bruno"_s, u"Own-pass-777"_s).PasswordMustChange());
}

TEST_F(SettingsWindowOnlineTest, LocalChoicesTakeEffectAndSurviveARestart)
{
    ASSERT_TRUE(LogIn(u"Anna"_s, PASSWORD));
    // The login of a new account leaves the window open for the symbol. It is closed so that
    // OpenSettings can use the main menu beneath.
    settings->Close();
    OpenSettings();
    ShowTab(int(Tabs::Sound));
    View().Click(View().ItemOf(settings->SoundAllToggleSwitch()));
    // Switching everything off makes the single sounds read as off as well. Switched on again, the
    // clock alone is then turned off.
    EXPECT_FALSE(Settings::The().Sounds.All());
    EXPECT_FALSE(Settings::The().Sounds.Clock);
    Screenshot(u"sound-all-off"_s);
    View().Click(View().ItemOf(settings->SoundAllToggleSwitch()));
    View().Click(View().ItemOf(settings->ClockToggleSwitch()));
    settings->VolumeSlider()->Move(3);
    EXPECT_TRUE(Settings::The().Sounds.All());
    EXPECT_FALSE(Settings::The().Sounds.Clock);
    // The slider's steps count tens, so position 3 gives volume 30; the restart below has to turn
    // 30 back into 3.
    EXPECT_EQ(Settings::The().Sounds.Volume(), 30);

    ShowTab(int(Tabs::Skin));
    // The main menu under the popup recolours with the slider.
    const QPoint besidePanel(4, fixture->Window()->height() - 4);
    // A pixel at the bottom left, outside the panel: in a window 800 high it is (4, 796). It is
    // read before the slider moves, to compare with the recoloured menu.
    const QColor before = fixture->Window()->grabWindow().pixelColor(besidePanel);
    settings->SkinIndexSlider()->Move(4);
    fixture->Frame();
    EXPECT_NE(fixture->Window()->grabWindow().pixelColor(besidePanel), before);
    EXPECT_EQ(Ui::Skins::Skin::Current()->Name(), Ui::Skins::SkinName::Maldives);
    settings->LetterLayoutRadioButtonGroup()->Choose(int(Common::LetterLayouts::Grid));
    View().Click(View().ItemOf(settings->HideNastyWordsToggleSwitch()));
    EXPECT_FALSE(Settings::The().HideNastyWords);
    Screenshot(u"looks-changed"_s);
    View().Click(View().ItemOf(settings->ButtonClose()));

    RestartScene();
    // Taken only after the restart, so these are the values the new scene loaded from the file.
    const Settings& restored = Settings::The();
    EXPECT_TRUE(restored.Sounds.All());
    EXPECT_FALSE(restored.Sounds.Clock);
    // A sound that was not touched is still on, so the file did not simply switch off the single
    // sounds.
    EXPECT_TRUE(restored.Sounds.ButtonLetter);
    EXPECT_EQ(restored.Sounds.Volume(), 30);
    EXPECT_EQ(restored.SkinIndex, 4);
    EXPECT_EQ(restored.LetterLayout, Common::LetterLayouts::Grid);
    EXPECT_FALSE(restored.HideNastyWords);
    ASSERT_TRUE(LogIn(u"Anna"_s, PASSWORD));
    EXPECT_EQ(Ui::Skins::Skin::Current()->Name(), Ui::Skins::SkinName::Maldives) << "the skin after the login";
    if (settings->Visible())
        settings->Close();
    OpenSettings();
    ShowTab(int(Tabs::Sound));
    // From here on the controls are checked, not the stored values: the window has to show what
    // was restored.
    EXPECT_EQ(settings->VolumeSlider()->Value(), 3);
    EXPECT_FALSE(settings->ClockToggleSwitch()->Checked());
    ShowTab(int(Tabs::Skin));
    EXPECT_EQ(settings->SkinIndexSlider()->Value(), 4);
    EXPECT_EQ(settings->LetterLayoutRadioButtonGroup()->CurrentIndex(), int(Common::LetterLayouts::Grid));
    EXPECT_FALSE(settings->HideNastyWordsToggleSwitch()->Checked());
}

// The round's letter tiles: how many there are, and the most that share a row.
struct TileRows {
    int Tiles = 0;
    int Rows = 0;
    int Widest = 0;
};
// Counts the shown tiles per rounded centre height, so tiles that differ by a fraction of a pixel
// still share a row. Five tiles at height 100 and two at 140 give Tiles 7, Rows 2, Widest 5.
// Without shown tiles all three are 0.
TileRows RowsOf(const GameScreen::GameController& game)
{
    QMap<int, int> rows;
    for (const auto& tile : game.LetterTiles())
        if (tile->Shown())
            ++rows[qRound(tile->CentreY())];
    TileRows found{0, int(rows.size()), 0};
    for (const int count : rows) {
        found.Tiles += count;
        found.Widest = std::max(found.Widest, count);
    }
    return found;
}

TEST_F(SettingsWindowOnlineTest, OverTheGameTheSkinRecoloursAtOnceAndTheLayoutFollowsInTheNextRound)
{
    // A letter area too narrow for a round's letters in one row: a line wraps at its width.
    fixture->Window()->resize(1000, 620);
    // The window is resized before the login, so the round is laid out at the narrow width from
    // its beginning.
    ASSERT_TRUE(LogIn(u"Anna"_s, PASSWORD));
    ASSERT_TRUE(fixture->CloseFirstLoginWindows());
    // Set before joining, so the first round seen already uses the line.
    Settings::The().LetterLayout = Common::LetterLayouts::Line;
    View().Click(View().ItemOf(scene->MainMenu().ButtonJoinPartyAny()));
    GameScreen::OnlineGameController& game = scene->GameController();
    const auto playing = [&](int round) {
        // There may be no party yet right after the click, so the pointer is tested on each call.
        const Party* party = game.GetParty();
        return party && party->State() == Party::States::RoundPlaying && party->RoundIndex() == round;
    };
    ASSERT_TRUE(Until([&] { return playing(0) || playing(1); }, "a round", 30s));
    // Joining may land in either round, so the index is read once a round is being played.
    const int round = game.GetParty()->RoundIndex();
    fixture->Frames(0.5);
    const TileRows line = RowsOf(game);
    // More tiles than the widest row means at least two rows, so the first was filled up and
    // Widest is the number of columns that fit.
    ASSERT_GT(line.Tiles, line.Widest) << "the line wraps, which tells the area's width";
    // Division rounded up: 12 tiles with 9 to a row give (12 + 9 - 1) / 9 = 2 rows.
    EXPECT_EQ(line.Rows, (line.Tiles + line.Widest - 1) / line.Widest) << "a line: full rows";

    View().Press(Qt::Key_Menu);
    ASSERT_TRUE(settings->Visible()) << "the menu key opens the settings over the game";
    ShowTab(int(Tabs::Skin));
    // front() on an empty list would be undefined, hence ASSERT and not EXPECT.
    ASSERT_FALSE(game.LetterTiles().empty());
    const QColor tileBefore = game.LetterTiles().front()->BackgroundColor();
    settings->SkinIndexSlider()->Move(8);
    // No frame is run in between: moving the slider recolours the tiles within the call.
    EXPECT_NE(game.LetterTiles().front()->BackgroundColor(), tileBefore) << "the game under the popup recoloured";
    settings->LetterLayoutRadioButtonGroup()->Choose(int(Common::LetterLayouts::Grid));
    Screenshot(u"over-the-game"_s);
    settings->Close();
    EXPECT_TRUE(game.Visible());

    ASSERT_TRUE(Until([&] { return playing(round + 1); }, "the next round", 40s));
    fixture->Frames(0.5);
    const TileRows grid = RowsOf(game);
    // The columns measured in the line round serve as the area's width. The expected grid
    // therefore comes from the layout function itself and fits however many letters this round
    // has.
    const Game::Int2 expected = Game::LetterLayout::GetBestGridForLetters(Common::LetterLayouts::Grid, {line.Widest, 10}, grid.Tiles);
    EXPECT_EQ(grid.Widest, expected.x) << grid.Tiles << " letters";
    EXPECT_EQ(grid.Rows, expected.y) << grid.Tiles << " letters";
    Screenshot(u"next-round-grid"_s);
}

TEST_F(SettingsWindowOnlineTest, AScreenReaderNamesEveryControlOfEveryTab)
{
    // Created before the login, so the window's items are made and shown with the screen reader
    // already present.
    const ScreenReaderPresent screenReader;
    ASSERT_TRUE(LogIn(u"Anna"_s, PASSWORD));
    for (int tab = 0; tab < 4; ++tab) {
        ShowTab(tab);
        EXPECT_TRUE(EveryControlIsNamed(fixture->Window()->contentItem())) << "tab " << tab;
    }
}

TEST_F(SettingsWindowOnlineTest, EveryTabInEverySkinAndInASmallWindow)
{
    ASSERT_TRUE(LogIn(u"Anna"_s, PASSWORD));
    // Indexed with the number given to ShowTab, so this order has to follow that of the tabs.
    const QString tabs[] = {u"sound"_s, u"looks"_s, u"account"_s, u"symbol"_s};
    for (Ui::Skins::Skin* skin : Ui::Skins::Skin::All()) {
        // Set directly and not through the slider, so every skin in the list is covered whatever
        // the slider's range.
        Ui::Skins::Skin::SetCurrentSkin(skin->Name());
        for (int tab = 0; tab < 4; ++tab) {
            ShowTab(tab);
            Screenshot(u"%1-%2"_s.arg(tabs[tab], Ui::Skins::SkinNameText(skin->Name())));
        }
    }
    fixture->Window()->resize(360, 640);
    // The loop above ends on the last skin; the small pictures are all taken in the skin with
    // index 0.
    Ui::Skins::Skin::SetCurrentSkin(0);
    for (int tab = 0; tab < 4; ++tab) {
        ShowTab(tab);
        // Gives the layout time to settle at the new size before the picture is taken.
        fixture->Frames(0.1);
        Screenshot(u"%1-360x640"_s.arg(tabs[tab]));
    }
}

} // namespace
} // namespace Quibblix::Test
