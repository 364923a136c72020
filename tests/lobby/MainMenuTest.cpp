/*
 * Checks the main menu from two sides. Plain tests feed tables of numbers to the static rules for
 * percentages, reminders and the blinking share button, with no scene involved. The MainMenuTest
 * cases log a made-up profile into the real scene, then click, press keys or refresh the session,
 * and look at the windows, the popups and the requests that reach a scripted server. Session,
 * Settings, ServerInfo and the skin are static state outside the menu, so a test usually sets them
 * before the step that reads them.
 */
#include "app/Settings.h"
#include "app/root/Session.h"
#include "common/UserSymbolInfo.h"
#include "game/GameRecords.h"
#include "net/session/ServerInfo.h"
#include "net/session/ServerTooltip.h"
#include "net/wire/Endpoints.h"
#include "lobby/MenuSceneTest.h"
#include "support/AccessibleNames.h"
#include "platform/UtcClock.h"
#include "ui/Skin.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using App::Settings;
using Common::UserProfile;
using Common::UserSymbolInfo;
using Common::Responses::BaseServerResponse;
using Common::Responses::ErrorCodes;
using Common::Responses::JoinPartyResponse;
using Lobby::MainMenu;
using Lobby::Profile;
using Root::Session;
using Reminder = MainMenu::Reminder;

// A share that rounds to nothing is still shown as 1 if it is big enough: 1 of 1000 is 0.1% and
// gives 1, while 1 of 100000 is 0.001% and stays 0. Exact halves go to the even neighbour: 1 of 8
// is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. 1 of 200 is 0.5, which would round to 0 but
// is lifted to 1.
TEST(ProfileTest, WonPercentagesRaiseATraceToOneAndRoundHalvesToEven)
{
    const struct {
        qint32 won, parties;
        int percent;
    } cases[] = {
        {0, 0, 0}, {1, 1000, 1}, {1, 200, 1}, {1, 100000, 0}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {10, 40, 25}, {7, 7, 100},
    };
    // The arguments are won first, then parties, the reverse of ProfileWith.
    for (const auto& c : cases)
        EXPECT_EQ(Profile::GetPartyWonPercentage(c.won, c.parties), c.percent) << c.won << " of " << c.parties;
}

// Builds the profile most tests start from. Parties come before wins, so ProfileWith(40, 10) means
// 10 won of 40. The name "Tester" matters, since later tests look for it in the panel and in the
// support mail.
UserProfile ProfileWith(qint32 parties, qint32 won, bool pressedRate = false, bool pressedShare = false)
{
    UserProfile profile;
    profile.UserName = u"Tester"_s;
    profile.SetPartyCount(parties);
    profile.SetPartyWonCount(won);
    profile.SetPressedRateApp(pressedRate);
    profile.SetPressedShareApp(pressedShare);
    return profile;
}

// Neighbouring rows mostly differ in one input, so a failure points at the condition that broke.
// The 40/10 row gives Rate; the same counts give None once the last reminder was at 40 parties,
// the last party was lost, or the user has rated. The share request does not need a won last
// party, as the 14-win row shows.
TEST(MainMenuRulesTest, TheReminderAfterAPartyFollowsTheCountsAndWhatTheUserDidAlready)
{
    const struct {
        const char* what;
        qint32 parties, won;
        bool pressedRate, pressedShare, lastWon;
        int partyCountAtLastReminder;
        Reminder expected;
    } cases[] = {
        {"10 won of 40, last won, never rated", 40, 10, false, false, true, 0, Reminder::Rate},
        {"the same party count again", 40, 10, false, false, true, 40, Reminder::None},
        {"the last party lost", 40, 10, false, false, false, 0, Reminder::None},
        {"rated already", 40, 10, true, false, true, 0, Reminder::None},
        {"no win yet", 40, 0, false, false, true, 0, Reminder::None},
        {"14 won, never shared", 30, 14, false, false, false, 0, Reminder::Share},
        {"35 won: rate comes first", 60, 35, false, false, true, 0, Reminder::Rate},
        {"35 won, rated: share", 60, 35, true, false, true, 0, Reminder::Share},
        {"shared, 53 won", 120, 53, true, true, false, 0, Reminder::Share},
        {"shared, 54 won", 120, 54, true, true, false, 0, Reminder::None},
        {"shared, 14 won is no listed count", 120, 14, true, true, false, 0, Reminder::None},
    };
    for (const auto& c : cases) {
        const UserProfile profile = ProfileWith(c.parties, c.won, c.pressedRate, c.pressedShare);
        // The rule is static and gets the last result and the last reminder's party count as
        // arguments, so no session or stored setting can influence these cases.
        EXPECT_EQ(MainMenu::ReminderFor(profile, c.lastWon, c.partyCountAtLastReminder), c.expected) << c.what;
    }
}

// Sharing swaps one set of counts for another: 7 parties blink before sharing and not after, while
// 17 blink after it although 17 is no multiple of seven.
TEST(MainMenuRulesTest, TheShareButtonBlinksAtSevensUntilSharedThenAtTheListedCounts)
{
    const struct {
        qint32 parties;
        bool pressedShare, blinks;
    } cases[] = {
        {0, false, false}, {7, false, true}, {14, false, true}, {15, false, false},
        {17, true, true},  {7, true, false}, {434, true, true}, {435, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainMenu::ShareButtonShouldBlink(ProfileWith(c.parties, 0, false, c.pressedShare)), c.blinks)
            << c.parties << (c.pressedShare ? " shared" : " not shared");
}

// Adds the menu under test and two helpers for the scripted server to the shared menu fixture.
class MainMenuTest : public MenuSceneTest {
protected:
    void SetUp() override
    {
        MenuSceneTest::SetUp();
        menu = &scene->MainMenu();
    }

    // The paths the server was asked for, in order, without their leading "/".
    QStringList Asked() const
    {
        QStringList paths;
        for (const auto& request : server.Requests())
            paths.append(QString::fromUtf8(request.Target.mid(1)));
        return paths;
    }
    // Encodes a reply that carries just an error code, enough for requests whose result is success
    // or failure.
    static QByteArray Answer(ErrorCodes code)
    {
        BaseServerResponse response;
        response.ErrorCode = code;
        return Wire::Encode(response);
    }

    // Refers to the scene's own menu; null until SetUp has run.
    MainMenu* menu = nullptr;
};

// Works through one panel in stages: a complete profile, a symbol the font lacks, damaged symbol
// data, and last the moment before a language change.
TEST_F(MainMenuTest, TheProfilePanelShowsTheUsersRecordAndMarksWhatIsUnknown)
{
    UserProfile user = ProfileWith(40, 10);
    user.SetSymbolInfo(UserSymbolInfo(QChar(200), 1.0f, 0.0f, 0.0f));
    // This constant stands for a user without a rank, and the panel turns it into "?".
    user.SetRankPosition(Profile::NO_RANK_POSITION);
    user.SetCompletedAchievementCount(3);
    user.SetStarCount(120);
    user.SetStrength(1450);
    user.CountryCode = u"hu"_s;
    LogIn(user);

    Profile& panel = *menu->GetProfile();
    EXPECT_EQ(panel.TextUserName()->Text(), u"Tester"_s);
    EXPECT_EQ(panel.TextSymbol()->Text(), QString(QChar(200)));
    EXPECT_EQ(panel.TextSymbol()->Color(), u"#ff0000"_s);
    EXPECT_EQ(panel.TextRankPosition()->Text(), u"?"_s);
    EXPECT_EQ(panel.TextAchievementsAndStars()->Text(), u"3\u01D2+120\u2605"_s);
    // Parties come first, then wins, then the rounded share: 10 of 40 is 25%.
    EXPECT_EQ(panel.TextPartyWonCount()->Text(), u"40/10\u01D4(25%)"_s);
    EXPECT_EQ(panel.TextStrength()->Text(), u"1450\u270A"_s);
    // The profile holds "hu" in small letters; the panel has to raise it to capitals.
    EXPECT_EQ(panel.FlagSpriteAtlasSprite()->Text(), u"HU"_s);

    // A letter is no symbol of the symbol font: the default one stands in, in the skin's colour.
    user.SetSymbolInfo(UserSymbolInfo(QChar(u'A'), 0.0f, 1.0f, 0.0f));
    user.SetRankPosition(7);
    // The changes above were made to the test's own profile, so the panel is given it again before
    // its texts are compared.
    panel.Show(user);
    EXPECT_EQ(panel.TextSymbol()->Text(), QString(QChar(UserSymbolInfo::DEFAULT_SYMBOL_CHAR)));
    EXPECT_EQ(panel.TextSymbol()->Color(), QString());
    EXPECT_EQ(panel.TextRankPosition()->Text(), u"7"_s);
    // A colour outside the symbol alphabet is a damaged record, not a crash.
    user.SymbolInfoData = QString(QChar(200)) + u"!!!"_s;
    panel.Show(user);
    EXPECT_EQ(panel.TextSymbol()->Text(), QString(QChar(UserSymbolInfo::DEFAULT_SYMBOL_CHAR)));

    // Emitted by hand, without a real language change. Rank and party count fall back to the
    // pending text, while the user name, which no language affects, stays.
    Q_EMIT Root::ProgramGlobal::LanguageEvents().BeforeLanguageChanged();
    EXPECT_EQ(panel.TextRankPosition()->Text(), Profile::PENDING_TEXT);
    EXPECT_EQ(panel.TextPartyWonCount()->Text(), Profile::PENDING_TEXT);
    EXPECT_EQ(panel.TextUserName()->Text(), u"Tester"_s);
}

// A screen reader can name every control of the menu, the profile panel and the corner menu.
TEST_F(MainMenuTest, AScreenReaderNamesEveryControl)
{
    const ScreenReaderPresent screenReader;
    LogIn(ProfileWith(40, 10));
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
}

// The language changes while the menu is still hidden, so a label refreshed only while visible
// would come up in the old language.
TEST_F(MainMenuTest, AWindowButtonShownAtLoginSpeaksTheLanguageChosenWhileItWasHidden)
{
    Session::SetLanguage(Common::Languages::Deutsch);
    LogIn(ProfileWith(3, 1));
    EXPECT_EQ(menu->ButtonPartyBrowser()->Label()->Text(), u"Partien"_s);
    // The language belongs to the session, not to the scene, so the test puts it back itself.
    Session::SetLanguage(Common::Languages::English);
}

// Takes one session through four refreshes. Each depends on the party count kept by the previous
// reminder, so the steps cannot be reordered freely.
TEST_F(MainMenuTest, ASessionRefreshShowsTheFirstReminderThatAppliesOnceForItsPartyCount)
{
    LogIn(ProfileWith(39, 9));
    EXPECT_EQ(menu->ShownPopup(), nullptr);

    // Back from a won party: 10 won of 40 calls for the rate request, before the unread news.
    Session::SetLastPartyWonByMe(true);
    UserProfile after = ProfileWith(40, 10);
    after.UnreadNews = QList<Common::News>(1);
    Session::RefreshFrom(std::optional<UserProfile>(after));
    EXPECT_EQ(menu->ShownPopup(), &menu->RateAppPopupWindow());
    // This stored count is what silences the next refresh: 40 parties again equals the count at
    // the last reminder.
    EXPECT_EQ(Settings::The().MainMenuPartyCount, 40);
    Screenshot(u"rate-request"_s);

    // The same profile again asks nothing: the unread news come.
    Session::RefreshFrom(std::optional<UserProfile>(after));
    EXPECT_EQ(menu->ShownPopup(), &scene->NewsPopupWindow());

    // 14 won of 42: the share request; the rate request needs a multiple of 5.
    Session::RefreshFrom(std::optional<UserProfile>(ProfileWith(42, 14)));
    EXPECT_EQ(menu->ShownPopup(), &menu->ShareAppPopupWindow());
    // 42 is a multiple of seven and would make the button blink on its own, but here the share
    // request is already on screen.
    EXPECT_FALSE(menu->ShareButtonBlinking());

    // With no reminder due, 49 parties make the share button blink.
    Session::RefreshFrom(std::optional<UserProfile>(ProfileWith(49, 16)));
    // 16 wins meets neither the rate rule nor the share rule, so no popup is due and no news waits
    // either.
    EXPECT_EQ(menu->ShownPopup(), nullptr);
    EXPECT_TRUE(menu->ShareButtonBlinking());
}

// Plain windows take the place of the two popups, so the order can be followed by looking at which
// one is visible: achievements before the rate request, and the rate request before the news.
TEST_F(MainMenuTest, TheNewsPopupAndTheAchievementsPopupComeInTheirPlacesOnceTheyExist)
{
    Ui::EscHandlerWindow achievements(scene->FrameLoop());
    Ui::EscHandlerWindow news(scene->FrameLoop());
    menu->NewlyCompletedAchievementsPopupWindow = &achievements;
    menu->NewsPopupWindow = &news;
    LogIn(ProfileWith(39, 9));
    EXPECT_FALSE(news.Visible());

    Session::SetLastPartyWonByMe(true);
    UserProfile rateAndNews = ProfileWith(40, 10);
    rateAndNews.UnreadNews = QList<Common::News>(1);
    Session::RefreshFrom(std::optional<UserProfile>(rateAndNews));
    EXPECT_EQ(menu->ShownPopup(), &menu->RateAppPopupWindow());
    EXPECT_FALSE(news.Visible());

    // The same profile at the same party count: the rate request is spent, so the news gets its
    // turn.
    Session::RefreshFrom(std::optional<UserProfile>(rateAndNews));
    EXPECT_EQ(menu->ShownPopup(), &news);

    // 15 wins after a won party would call for the rate request too. The new achievement has to
    // win over it.
    UserProfile achieved = ProfileWith(45, 15);
    achieved.NewlyCompletedAchievements = QList<Common::Achievements::AchievementProgressForUI>(1);
    Session::RefreshFrom(std::optional<UserProfile>(achieved));
    EXPECT_EQ(menu->ShownPopup(), &achievements);
    // The news was open from the refresh before, so the new popup must also have closed it.
    EXPECT_FALSE(news.Visible());
    EXPECT_FALSE(menu->RateAppPopupWindow().Visible());
}

// The window the menu is shown from decides what happens: coming from login it opens the news and
// asks the server nothing, coming from another window it leaves the news closed and asks for the
// server info.
TEST_F(MainMenuTest, ShownAfterLoginItOpensTheNewsAndShownFromElsewhereItAsksForTheServerInfo)
{
    Ui::EscHandlerWindow news(scene->FrameLoop());
    menu->NewsPopupWindow = &news;
    UserProfile withNews = ProfileWith(3, 1);
    withNews.UnreadNews = QList<Common::News>(1);
    LogIn(withNews);
    EXPECT_TRUE(news.Visible());
    // Gives a request time to go out, so that the empty list afterwards means something.
    FramesAndEvents(10);
    EXPECT_TRUE(server.Requests().isEmpty());

    news.Close();
    Ui::EscHandlerWindow registration(scene->FrameLoop());
    registration.Show(menu);
    menu->Show(&registration, &scene->LoginWindow());
    EXPECT_FALSE(news.Visible());
    ASSERT_TRUE(FramesUntilAsked(1, "the server info"));
    EXPECT_TRUE(server.Requests().front().Target.startsWith("/GetServerInfo/")) << server.Requests().front().Target.constData();
    // The parent is the second argument of Show, not the window the menu was opened from.
    EXPECT_EQ(menu->Parent(), &scene->LoginWindow());
}

TEST_F(MainMenuTest, TheMenuKeyOpensAndClosesTheCornerMenuWhichShowsOnlyWindowsThatExist)
{
    // Two of the corner's windows are taken out of the scene; their buttons stay hidden.
    Root::ProgramGlobal::References& configured = scene->Root().Configured;
    // Cleared before the login, so the menu never comes up with these windows configured.
    configured.RankingWindow = nullptr;
    configured.HintsWindow = nullptr;
    const QStringList missing = {u"ButtonRanking"_s, u"ButtonHints"_s};
    LogIn(ProfileWith(3, 1));
    Press(Qt::Key_Menu);
    ASSERT_TRUE(menu->CornerMenu().Visible());
    // The scene has a settings window; the other windows of the corner menu are still to come.
    for (const Ui::ButtonElement* button : menu->CornerMenu().WindowButtons())
        EXPECT_EQ(button->Visible(), !missing.contains(button->objectName())) << button->objectName().toStdString();
    EXPECT_TRUE(menu->CornerMenu().ButtonEmail()->Visible());
    EXPECT_TRUE(menu->ButtonPartyBrowser()->Visible());
    Screenshot(u"corner-menu"_s);

    Click(ItemOf(menu->CornerMenu().ButtonEmail()));
    ASSERT_EQ(opened.size(), 1);
    // The link is caught in a list instead of being opened, so the test can inspect it.
    EXPECT_EQ(opened.front().scheme(), u"mailto"_s);
    const QString mail = scene->LinksOut().SupportEmailLink();
    // Brackets and spaces have to be percent-encoded: "[Quibblix Multiplayer]" becomes
    // %5BQuibblix%20Multiplayer%5D.
    EXPECT_TRUE(mail.startsWith(u"mailto:"_s + Lobby::LinksOut::EmailSupport + u"?subject=%5BQuibblix%20Multiplayer%5D&body="_s))
        << mail.toStdString();
    EXPECT_TRUE(mail.contains(u"User%20name%20%3D%20Tester"_s)) << mail.toStdString();
    // In a mailto link a plus sign is a literal plus, not a space, so spaces written that way
    // would show up in the mail.
    EXPECT_FALSE(mail.contains(u'+'));

    Frames(0.1);
    Press(Qt::Key_Menu);
    EXPECT_FALSE(menu->CornerMenu().Visible());
    EXPECT_TRUE(menu->Visible());
}

// The counterpart of the missing windows: a configured one gets a visible button, hides both menus
// while it is open, and brings back the main menu when it closes.
TEST_F(MainMenuTest, AWindowThatExistsGetsItsButtonAndReturnsToTheMenu)
{
    Ui::EscHandlerWindow about(scene->FrameLoop());
    scene->Root().Configured.AboutWindow = &about;
    LogIn(ProfileWith(3, 1));
    Click(ItemOf(menu->ButtonCornerMenu()));
    ASSERT_TRUE(menu->CornerMenu().Visible());
    const auto& buttons = menu->CornerMenu().WindowButtons();
    // Searched by object name rather than position, so the test does not depend on the order of
    // the corner menu's buttons.
    const auto aboutButton = std::ranges::find(buttons, u"ButtonAbout"_s, &QObject::objectName);
    ASSERT_NE(aboutButton, buttons.end());
    EXPECT_TRUE((*aboutButton)->Visible());

    Click(ItemOf(*aboutButton));
    EXPECT_TRUE(about.Visible());
    EXPECT_FALSE(menu->Visible());
    EXPECT_FALSE(menu->CornerMenu().Visible());
    about.Close();
    EXPECT_TRUE(menu->Visible());
}

TEST_F(MainMenuTest, StatisticsGoAtTheFirstReturnAndThenOnlyAfterTheirInterval)
{
    // Scripted before the login, so the answer is ready whenever the first statistics go out.
    server.Script(u"SetClientStat/S-1"_s, {200, Answer(ErrorCodes::OK)});
    LogIn(ProfileWith(3, 1));
    Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::Oak);

    // Back from the game screen (a stand-in until the online one exists): the first return sends.
    Ui::EscHandlerWindow game(scene->FrameLoop());
    scene->Root().Configured.GameController = &game;
    // Opened from the menu, so that closing it counts as the return from a game.
    game.Show(menu);
    game.Close();
    EXPECT_TRUE(menu->Visible());
    ASSERT_TRUE(FramesUntilAsked(1, "the first statistics"));
    EXPECT_EQ(Asked(), QStringList{u"SetClientStat/S-1"_s});
    EXPECT_EQ(server.Requests().front().Verb, "PUT");
    ASSERT_TRUE(menu->MyStat());
    // The name comes from the skin set before the game, so the statistics describe the state at
    // the time of the return.
    EXPECT_EQ(menu->MyStat()->BackgroundPictureName, u"Oak"_s);

    // A second game within the interval: refreshed, not sent.
    const float firstTime = menu->MyStat()->Time;
    fixture->Frame(60);
    menu->RefreshMyStatAndSendItIfNeeded(false);
    FramesAndEvents(20);
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_GT(menu->MyStat()->Time, firstTime);

    // The interval counts from the last refresh, not from the last send.
    fixture->Frame(Net::ServerInfo::Values().StatisticsSendFrequencyMinutes * 60.0 - 30);
    menu->RefreshMyStatAndSendItIfNeeded(false);
    FramesAndEvents(20);
    EXPECT_EQ(server.Requests().size(), 1);
    // The refresh just made restarted the count, so a whole interval has to pass again; the extra
    // second takes it over the limit.
    fixture->Frame(Net::ServerInfo::Values().StatisticsSendFrequencyMinutes * 60.0 + 1);
    menu->RefreshMyStatAndSendItIfNeeded(false);
    EXPECT_TRUE(FramesUntilAsked(2, "the statistics after their interval"));
}

// Compared as text, "1.10" would sort before "1.9"; compared part by part, 10 is greater than 9. A
// longer version beats its own beginning, as 2.0.1 does 2.0, and a server that names no latest
// version shows no link.
TEST_F(MainMenuTest, ANewerVersionOnTheServerShowsTheStoreLinkComparedAsVersionsNotAsTexts)
{
    LogIn(ProfileWith(3, 1));
    const struct {
        QString app, latest;
        bool shown;
    } cases[] = {
        {u"1.9"_s, u"1.10"_s, true}, {u"1.10"_s, u"1.9"_s, false}, {u"1.4.2"_s, u"1.4.2"_s, false},
        {u"2.0"_s, u"2.0.1"_s, true}, {u"1.4.2"_s, QString(), false},
    };
    for (const auto& c : cases) {
        Platform::DeviceInfo::Override device;
        device.AppVersion = c.app;
        // The app's version is replaced before the server info arrives, because the refresh is
        // what leads the menu to compare the two.
        Platform::DeviceInfo::SetOverride(device);
        Common::Responses::ServerInfoResponse info;
        info.ErrorCode = ErrorCodes::OK;
        info.ServerTimeUTC = Platform::UtcClock::Now();
        info.ClientVersionLatest = c.latest;
        info.StatisticsSendFrequencyMinutes = 10;
        Net::ServerInfo::RefreshFrom(info, 0);
        const I18n::TranslatedText& link = *menu->TextLinkPlayStoreEffect();
        EXPECT_EQ(link.Visible(), c.shown) << c.app.toStdString() << " against " << c.latest.toStdString();
        if (c.shown) {
            EXPECT_TRUE(link.Text().endsWith(Root::ProgramGlobal::AppUrlOther)) << link.Text().toStdString();
        }
    }
}

// Logout must not hang on the statistics: whether they succeed, fail or get no answer, the logout
// request still follows, and in that order.
TEST_F(MainMenuTest, LogoutSendsTheStatisticsThenLogoutWithTheOldSessionWhateverTheStatisticsGet)
{
    const struct {
        const char* what;
        ScriptedHttpsServer::Answer statisticsAnswer;
    } cases[] = {
        {"OK", {200, Answer(ErrorCodes::OK)}},
        {"a server error", {200, Answer(ErrorCodes::ServerError)}},
        {"a DOS answer", {200, Answer(ErrorCodes::DOSAttackDetected)}},
        {"an empty body", {200, {}}},
        {"HTTP 500", {500, {}}},
        {"no answer within the limit", {200, {}, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so the recorded requests belong to this pass alone.
        ScriptedHttpsServer fresh;
        UseServer(fresh);
        fresh.Script(u"SetClientStat/S-1"_s, c.statisticsAnswer);
        fresh.Script(u"Logout/S-1"_s, {200, Answer(ErrorCodes::OK)});
        // The pass before ended logged out, so each one logs in again.
        LogIn(ProfileWith(3, 1));

        Click(ItemOf(menu->ButtonLogout()));
        // Logged out at once, back on the login window, before any answer.
        EXPECT_FALSE(Session::IsLoggedIn());
        EXPECT_FALSE(menu->Visible());
        EXPECT_TRUE(scene->LoginWindow().Visible());

        // The login window asks for the server's info as it shows again; that call is not counted.
        const auto accountCalls = [&fresh] {
            QList<ScriptedHttpsServer::Received> calls;
            for (const auto& request : fresh.Requests())
                if (!request.Target.startsWith("/GetServerInfo/"))
                    calls.append(request);
            return calls;
        };
        // The limit is generous because of the last case, where the statistics request has to give
        // up before the logout request is sent.
        ASSERT_TRUE(WaitUntil([&] {
            Frame();
            return accountCalls().size() >= 2;
        }, "the logout request", std::chrono::seconds(15)));
        const auto calls = accountCalls();
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0].Target, "/SetClientStat/S-1");
        EXPECT_EQ(calls[0].Verb, "PUT");
        // The session had already ended on the client when this was sent, so its id must have been
        // kept for the request.
        EXPECT_EQ(calls[1].Target, "/Logout/S-1");
        EXPECT_EQ(calls[1].Verb, "GET");
    }
}

// Unlike Escape on the login window, this asks no question: the session has ended as soon as the
// key press returns.
TEST_F(MainMenuTest, EscapeLogsOutToo)
{
    server.Script(u"SetClientStat/S-1"_s, {200, Answer(ErrorCodes::OK)});
    server.Script(u"Logout/S-1"_s, {200, Answer(ErrorCodes::OK)});
    LogIn(ProfileWith(3, 1));
    Frames(0.1);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Session::IsLoggedIn());
    EXPECT_TRUE(scene->LoginWindow().Visible());
    EXPECT_TRUE(FramesUntilAsked(2, "the logout request"));
}

// The same button meets a refusal first and a success second. The refusal leaves the menu open
// with a message; the success replaces it with the game screen.
TEST_F(MainMenuTest, JoiningAnyPartyAsksInTheSessionsLanguageAndOpensTheGameScreen)
{
    LogIn(ProfileWith(3, 1));
    // The last part of the path is the language's enum value, so the request depends on the
    // session's language at the click.
    const QString path = u"JoinPartyAny/S-1/%1"_s.arg(int(Session::Language()));

    JoinPartyResponse maintenance;
    maintenance.ErrorCode = ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled;
    server.Script(path, {200, Wire::Encode(maintenance)});
    Click(ItemOf(menu->ButtonJoinPartyAny()));
    ASSERT_TRUE(FramesUntilAsked(1, "the join request"));
    Net::ServerTooltip& tooltip = scene->ServerTooltip();
    // The tooltip names the call that caused it, without the session or language in the path.
    // Waiting for that name makes sure the message belongs to this request.
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return tooltip.CausedbyFunctionUrlWithParameters() == u"JoinPartyAny"_s;
    }, "the maintenance message"));
    EXPECT_EQ(tooltip.TooltipText()->Text(), I18n::Trans::Get(I18n::Trans::Game::CantJoinPartyBecauseServerMaintenanceScheduled));
    EXPECT_TRUE(menu->Visible());

    JoinPartyResponse joined;
    joined.ErrorCode = ErrorCodes::OK;
    joined.Party = GameRecords::Online(Common::Party::States::RoundPlaying, 0, 3, {GameRecords::UserSpec{u"Tester"_s}});
    joined.ServerTimeUTC = QDateTime(QDate(2026, 12, 26), QTime(10, 0, 30), Qt::UTC);
    server.Script(path, {200, Wire::Encode(joined)});
    Click(ItemOf(menu->ButtonJoinPartyAny()));
    ASSERT_TRUE(WaitUntil([&] {
        Frame();
        return scene->GameController().Visible();
    }, "the game screen"));
    EXPECT_FALSE(menu->Visible());
    // The join answer also carries the server's time, which sets the client's estimate. A small
    // difference is allowed, since the clock runs on between the answer and this check.
    EXPECT_LT(qAbs(Net::ServerInfo::GetServerTimeUTCEstimated().secsTo(joined.ServerTimeUTC)), 2);
}

// Fills each part of the profile panel with a believable value, so the pictures show the layout
// under load.
TEST_F(MainMenuTest, ScreenshotsOfTheMenuInTwoSkins)
{
    UserProfile user = ProfileWith(128, 47);
    user.SetSymbolInfo(UserSymbolInfo(QChar(205), 0.9f, 0.4f, 0.1f));
    user.SetRankPosition(12);
    user.SetCompletedAchievementCount(9);
    user.SetStarCount(2310);
    user.SetStrength(1620);
    user.HintCount = 4;
    user.CountryCode = u"DE"_s;
    LogIn(user);
    // Asks the drawn item, not the controller, so the picture is taken only if the button is
    // really on screen.
    ASSERT_TRUE(ItemOf(menu->ButtonJoinPartyAny())->isVisible());
    EXPECT_TRUE(ItemOf(menu->ButtonLogout())->isVisible());
    EXPECT_FALSE(menu->ButtonLuckyWheel()->Visible());
    Screenshot(u"main-menu"_s);
    Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::Snow);
    Frame();
    Screenshot(u"main-menu-Snow"_s);
}

} // namespace
} // namespace Quibblix::Test
