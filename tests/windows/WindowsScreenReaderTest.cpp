/*
 * Logs a player in to a game server process started for the test and checks that the windows
 * reached from the main menu give their controls names a screen reader can speak. The tests open a
 * window the way a player would, wait until its data has arrived, walk the item tree with Named
 * and close the window with Back. The long test is one session whose steps depend on their order:
 * hints earned midway pay for the watched word, and popups raised by one step must be gone before
 * the next click.
 */
#include "app/root/Session.h"
#include "game/screen/OnlineSceneTest.h"
#include "server/support/ServerProcess.h"
#include "support/AccessibleNames.h"
#include "support/QStringPrinting.h"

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

const QString READER_PASSWORD = u"Secret-pass-123"_s;

// The real scene logged in to the real game server, a screen reader present: every window of the
// corner menu, the wheel and the popups they open, each walked as it is shown, with its rows.
class WindowsScreenReaderTest : public OnlineSceneTest {
protected:
    SceneFixture::Setup SceneSetup() const override
    {
        // The wheel's day is the server's, which keeps the real time.
        SceneFixture::Setup setup;
        setup.Device.UtcNow = QDateTime::currentDateTimeUtc();
        return setup;
    }

    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        // The account is added before Start, and the port and thumbprint are read after it. A
        // failed ASSERT in SetUp keeps the test body from running, so no test clicks through a
        // scene that is not logged in.
        ASSERT_TRUE(server.AddUser(u"Anna"_s, READER_PASSWORD));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
        LogInAs(u"Anna"_s, READER_PASSWORD);
    }

    // Opens a window of the corner menu as the player does.
    void OpenFromCornerMenu(const QString& name)
    {
        // The menu is opened first and its buttons are then searched by object name. An unknown
        // name only records a failure and returns, so the caller goes on with no window opened.
        Click(ItemOf(scene->MainMenu().ButtonCornerMenu()));
        for (const Ui::ButtonElement* button : scene->MainMenu().CornerMenu().WindowButtons())
            if (button->objectName() == name)
                return Click(ItemOf(button));
        ADD_FAILURE() << "no corner button " << name.toStdString();
    }
    ::testing::AssertionResult Named(const std::string& what)
    {
        // The frames give the window time to appear, and the tooltip is hidden so that it takes no
        // part in the walk. The walk starts at the content item of the whole window, so it covers
        // whatever else is shown there, not just the part named by the text.
        Frames(0.2);
        scene->ServerTooltip().HideImmediatelly();
        return EveryControlIsNamed(fixture->Window()->contentItem(), what);
    }
    // Escape closes the window on top; the one below listens again 3 frames later.
    void Back(const Ui::EscHandlerWindow& shown)
    {
        // Escape goes to the topmost window, whichever one is passed in, so callers must pass that
        // one and close a popup before the window beneath it.
        Press(Qt::Key_Escape);
        EXPECT_TRUE(Until([&] { return !shown.Visible(); }, "the window closed"));
        Frames(0.1);
    }

    // Constructed with the fixture and therefore in place before SetUp runs. It is declared ahead
    // of the server, so it is destroyed after it.
    const ScreenReaderPresent screenReader;
    Tests::ServerProcess server;
};

TEST_F(WindowsScreenReaderTest, EveryWindowOfTheMenuNamesItsControlsAndRows)
{
    // The menu is itself a window to walk here. It has to be closed again afterwards, because
    // OpenFromCornerMenu starts with its own click on the same button.
    Click(ItemOf(scene->MainMenu().ButtonCornerMenu()));
    EXPECT_TRUE(Named("the corner menu"));
    Back(scene->MainMenu().CornerMenu());

    const std::pair<QString, const Ui::EscHandlerWindow*> infoWindows[] = {
        {u"ButtonMarathonRunner"_s, &scene->MarathonRunnerWindow()},
        {u"ButtonHints"_s, &scene->HintsWindow()},
        {u"ButtonAbout"_s, &scene->AboutWindow()}};
    for (const auto& [name, window] : infoWindows) {
        OpenFromCornerMenu(name);
        EXPECT_TRUE(Named(name.toStdString()));
        Back(*window);
    }

    OpenFromCornerMenu(u"ButtonAchievements"_s);
    // A list without rows has nothing unnamed in it, so walking too early would pass without
    // checking a single card.
    ASSERT_TRUE(Until([&] { return !scene->AchievementWindow().Cards().isEmpty(); }, "the achievements"));
    EXPECT_TRUE(Named("the achievements"));
    scene->AchievementWindow().ActivateTab(1);
    EXPECT_TRUE(Named("the achievements' second tab"));
    Back(scene->AchievementWindow());

    OpenFromCornerMenu(u"ButtonRanking"_s);
    Windows::Ranking::RankingWindow& ranking = scene->RankingWindow();
    ASSERT_TRUE(Until([&] { return ranking.RankingList()->Count() > 0; }, "the leaderboard"));
    EXPECT_TRUE(Named("the leaderboard"));
    // Choosing a row opens the profile above the leaderboard, which is why the two are closed in
    // that order below.
    ranking.RankingList()->Choose(0);
    ASSERT_TRUE(Until([&] { return ranking.ProfileAlphaPopupWindow().Visible(); }, "a player's profile"));
    EXPECT_TRUE(Named("a player's profile"));
    Back(ranking.ProfileAlphaPopupWindow());
    Back(ranking);

    Windows::UnknownWords::UnknownWordsWindow& unknown = scene->UnknownWordsWindow();
    // Added before the window opens, so that the recent words have a row 0 to choose further down.
    unknown.AddUnknownWord(Languages::English, u"QWERTZ"_s);
    OpenFromCornerMenu(u"ButtonUnknownWords"_s);
    Frames(0.2);
    // The typed letters fill the dictionary list, so both lists have rows when the window is
    // walked.
    Type(u"zebr"_s);
    ASSERT_TRUE(Until([&] { return unknown.DictionaryWordMultiList()->Items().size() > 0; }, "the dictionary's words"));
    EXPECT_TRUE(Named("the unknown words"));
    // The popup is expected within this call, so its visibility is asserted without a wait.
    unknown.RecentWordMultiList()->Choose(0);
    ASSERT_TRUE(unknown.SubmitPopupWindow().Visible());
    EXPECT_TRUE(Named("the proposal of a word"));
    Back(unknown.SubmitPopupWindow());
    Back(unknown);

    // Shares pay achievement levels, and levels pay the hints that watching costs.
    while (Session::UserProfile().HintCount < 2) {
        const auto shared = Await<Responses::UserProfileResponse>([&](auto callback) {
            scene->ServiceAgent().Call<Endpoints::PressedShareApp>({}, &scene->MainMenu(), callback, Session::ID());
        });
        // Ends the test on a failed call or an error code, which would otherwise leave the loop
        // asking again with the hint count still below 2.
        ASSERT_TRUE(shared && shared->ErrorCode == Responses::ErrorCodes::OK);
        // The loop's condition reads the session's profile, so the one the server returned is
        // handed to the session before the next round.
        Session::RefreshFrom(shared->UserProfile);
    }
    // The levels reached pop up, and the popup goes on to the achievements.
    Frames(0.2);
    // The popup comes first in the list because closing it can bring up the achievements. Each
    // window is closed for as long as it is visible, so a popup that shows again for a further
    // level is closed too, and a window that never appeared is skipped. The casts give both
    // pointers the one type the list needs.
    for (const Ui::EscHandlerWindow* shown : {static_cast<const Ui::EscHandlerWindow*>(&scene->NewAchievementPopupWindow()),
                                              static_cast<const Ui::EscHandlerWindow*>(&scene->AchievementWindow())})
        while (shown->Visible())
            Back(*shown);
    OpenFromCornerMenu(u"ButtonWatchedWords"_s);
    Windows::WatchedWords::WatchedWordsWindow& watched = scene->WatchedWordsWindow();
    watched.WordInputField()->SetText(u"OX"_s);
    watched.ButtonAdd_Clicked();
    ASSERT_TRUE(Until([&] { return watched.WatchedWordList()->Items().size() == 1; }, "the watched word"));
    EXPECT_TRUE(Named("the watched words"));
    // The 0 is the row's index. The name must include the row's word, since a plain "Remove" on
    // every row would not tell a listener which word goes.
    const QQuickItem* remove = Item(u"ButtonRemove0"_s);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(AccessibleName(remove), u"Remove OX"_s);
    Back(watched);

    Click(ItemOf(scene->MainMenu().ButtonLanguage()));
    EXPECT_TRUE(Named("the language popup"));
    Back(scene->LanguagePopupWindow());

    Click(ItemOf(scene->MainMenu().ButtonLuckyWheel()));
    Windows::Wheel::LuckyWheelWindow& wheel = scene->LuckyWheelWindow();
    using States = Windows::Wheel::LuckyWheelWindow::States;
    ASSERT_TRUE(Until([&] { return wheel.State() == States::Standby; }, "the wheel's sectors"));
    EXPECT_TRUE(Named("the lucky wheel"));
    // The slowest spin stops soonest.
    wheel.Wheel()->startAngleVelocityMax = wheel.Wheel()->startAngleVelocityMin;
    Click(ItemOf(wheel.ButtonStart()));
    ASSERT_TRUE(Until([&] { return !wheel.Wheel()->IsRotating(); }, "the wheel's stop", 40s));
    EXPECT_TRUE(Named("the lucky wheel after a spin"));
    wheel.Close();
    // The first spin completes an achievement's level.
    ASSERT_TRUE(Until([&] { return scene->NewAchievementPopupWindow().Visible(); }, "the new-achievement popup"));
    EXPECT_TRUE(Named("the new-achievement popup"));
}

TEST_F(WindowsScreenReaderTest, TheNewsPopupNamesItsControls)
{
    // The news is put into a copy of the current profile and fed through the session's own
    // refresh, so the popup appears without the server having any news to send.
    Common::UserProfile withNews = Session::UserProfile();
    withNews.UnreadNews = QList<Common::News>{{0, u"gift"_s, u"A gift on the wheel today."_s}};
    Session::RefreshFrom(std::optional<Common::UserProfile>(withNews));
    ASSERT_TRUE(Until([&] { return scene->NewsPopupWindow().Visible(); }, "the news"));
    EXPECT_TRUE(Named("the news"));
}

} // namespace
} // namespace Quibblix::Test
