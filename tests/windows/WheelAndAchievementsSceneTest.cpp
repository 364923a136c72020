/*
 * Plays the lucky wheel, the achievements and a party in the client's scene against a server
 * process, with clicks and keys, frame by frame. The fixture adds an account, starts the server
 * and keeps pointers to the windows; each scene test then logs in first. Results are checked from
 * two sides: the session's profile and the settings on the client, and the number of requests in
 * the server's log. The server runs on real time while the client's clock is moved by hand, so
 * time can jump for the client alone. The countdown text is tested separately, without a scene.
 */
#include "app/Settings.h"
#include "app/root/Session.h"
#include "common/AnagramDictionary.h"
#include "game/screen/OnlineSceneTest.h"
#include "i18n/Trans.h"
#include "platform/DeviceInfo.h"
#include "platform/UtcClock.h"
#include "server/support/ServerProcess.h"
#include "ui/Skin.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::AchievementTransKeys;
using Common::LuckItem;
using Common::Party;
using Root::Session;
using Windows::Achievements::AchievementCard;
using Windows::Wheel::LuckyWheel;
using Windows::Wheel::LuckyWheelWindow;
using States = LuckyWheelWindow::States;
namespace Endpoints = Wire::Endpoints;
namespace Responses = Common::Responses;

const QString PASSWORD = u"Secret-pass-123"_s;

// The real scene logged in to the real game server, with short parties and two bots: the lucky
// wheel and the achievements from the main menu to the next party, frame by frame.
class WheelAndAchievementsSceneTest : public OnlineSceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup = OnlineSceneTest::Setup();
        setup.ScreenshotFolder = u"windows"_s;
        return setup;
    }
    SceneFixture::Setup SceneSetup() const override
    {
        SceneFixture::Setup setup;
        // The server keeps the real time; the client's clock starts there and is moved by hand.
        setup.Device.UtcNow = QDateTime::currentDateTimeUtc();
        return setup;
    }

    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(server.AddUser(u"Anna"_s, PASSWORD));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
        menu = &scene->MainMenu();
        wheelWindow = &scene->LuckyWheelWindow();
        achievements = &scene->AchievementWindow();
        popup = &scene->NewAchievementPopupWindow();
        // The word lists are kept for the run: each test starts without them.
        AchievementCard::ClearCache();
    }

    // As the login window does: the session from the answer, then the main menu.
    void LogIn()
    {
        // The answer is copied inside the callback, which gets a pointer. A null answer also
        // counts as answered, so a failed call ends the wait at once and the next assertion stops
        // the login.
        std::optional<Responses::LoginResponse> login;
        bool answered = false;
        scene->ServiceAgent().Call<Endpoints::Login>(
            {}, &scene->LoginWindow(),
            Common::Requests::LoginRequest(u"Anna"_s, PASSWORD, {}, Common::Languages::English, scene->Root().ClientOS(),
                                           Platform::DeviceInfo::AppVersion()),
            [&](const Responses::LoginResponse* response) {
                answered = true;
                if (response)
                    login = *response;
            });
        ASSERT_TRUE(Until([&] { return answered; }, "the login's answer"));
        ASSERT_TRUE(login && login->ErrorCode == Responses::ErrorCodes::OK);
        Session::RefreshFrom(*login);
        scene->LoginWindow().Hide();
        menu->Show(&scene->LoginWindow());
        Frame();
    }

    // Counts over the whole output since the server's start, so callers compare with an earlier
    // count or look for a first request. The log lags behind the client, hence they wait with
    // Until before they expect an exact number. The slash the callers put after an endpoint's name
    // keeps longer names out.
    qsizetype Requests(const QString& endpoint) { return server.Output().count(u" GET "_s + endpoint); }

    // The start speed within the wheel's bounds whose spin ends on a letter or a multiplier.
    static std::optional<float> SpeedEndingOnAnExtraItem(const LuckyWheel& wheel)
    {
        // Speeds are tried in steps of 1 from the lower bound, with the upper bound left out.
        // Under constant deceleration a spin from angle 0 covers v * v / (2 * a): a speed of 300
        // and a deceleration of 100 end at -450. That angle goes through the wheel's own edge
        // correction and sector lookup, and the first speed whose sector holds no star is
        // returned, or nullopt when there is none.
        for (float speed = wheel.startAngleVelocityMin; speed < wheel.startAngleVelocityMax; speed += 1) {
            const double end = LuckyWheel::KeptOffSectorEdges(-double(speed) * speed / (2.0 * wheel.AngleDecceleration));
            if (wheel.Item(LuckyWheel::SectorAt(end))->Item().Type != LuckItem::Types::Star)
                return speed;
        }
        return std::nullopt;
    }

    AchievementCard* CardOf(AchievementTransKeys key) const
    {
        // The same achievement may have cards on other tabs, so the key and the Current tab
        // together pick one. The result is nullptr when there is no such card, which the callers
        // assert against.
        for (AchievementCard* card : achievements->Cards())
            if (card->Record().TransKey() == key && card->Tab() == Common::Achievements::ShowOnTabIndices::Current)
                return card;
        return nullptr;
    }

    // One round of the party: a few words of its letters, then to its end and back to the menu.
    void PlayAPartyToItsEnd(int wordCount)
    {
        GameScreen::OnlineGameController& game = scene->GameController();
        ASSERT_TRUE(Until([&] { return game.GetParty() && game.GetParty()->State() == Party::States::RoundPlaying &&
                                       game.GetParty()->RoundIndex() == 1; },
                          "the first round", 40s));
        QStringList words;
        for (const QString& word : scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(game.GetParty()->Letters()))
            if (word.size() >= 3 && words.size() < wordCount)
                words.append(word);
        ASSERT_EQ(words.size(), wordCount);
        for (const QString& word : words) {
            Type(word.toLower());
            Press(Qt::Key_Return);
        }
        // The record fills some time after the key presses; going on sooner could miss words that
        // the achievements are to count.
        ASSERT_TRUE(Until([&] { return game.MyFoundWords().size() == words.size(); }, "my words recorded"));
        Frames(2.2);
        Screenshot(u"online-round-with-wheel-prize"_s);
        ASSERT_TRUE(Until([&] { return game.GetParty()->State() == Party::States::PartyEnded; }, "the party's end", 40s));
        game.ButtonBack_Clicked();
        ASSERT_TRUE(Until([&] { return Requests(u"LeaveParty/"_s) > 0 && menu->Visible(); }, "back in the menu"));
    }

    // Twelve seconds of play leave room for the typed words and the 2.2 seconds of frames before
    // the picture, and the end of the party still falls within the wait of 40 seconds.
    Tests::ServerProcess server{uR"([parties]
round_time_sec = 12
rounds = 1
warm_up_shorter_by_sec = 6
round_ended_time_sec = 3
min_pause_sec = 0
[bots]
count = 2
join_after_sec = 0
)"_s};
    Lobby::MainMenu* menu = nullptr;
    LuckyWheelWindow* wheelWindow = nullptr;
    Windows::Achievements::AchievementWindow* achievements = nullptr;
    Windows::Achievements::NewAchievementPopupWindow* popup = nullptr;
};

TEST(LuckyWheelCountdown, ShowsDaysAndNeverASignedTime)
{
    const QString days = u"{0} d"_s;
    // 3725 is 1 * 3600 + 2 * 60 + 5. 90061 is one day of 86400 seconds plus 3661, so the day count
    // goes in front through the {0} of the pattern; below one day it is left out. A time already
    // past shows as zero.
    EXPECT_EQ(LuckyWheelWindow::CountdownText(3725, days), u"01:02:05"_s);
    EXPECT_EQ(LuckyWheelWindow::CountdownText(90061, days), u"1 d 01:01:01"_s);
    EXPECT_EQ(LuckyWheelWindow::CountdownText(3 * 86400, days), u"3 d 00:00:00"_s);
    EXPECT_EQ(LuckyWheelWindow::CountdownText(-5, days), u"00:00:00"_s);
}

TEST_F(WheelAndAchievementsSceneTest, ASpinThroughTheFrameLoopIsClaimedOnceAndItsPrizeComesToTheNextParty)
{
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_TRUE(menu->ButtonLuckyWheel()->Visible()) << "a new player may spin";
    Click(ItemOf(menu->ButtonLuckyWheel()));
    ASSERT_TRUE(wheelWindow->Visible());
    ASSERT_TRUE(Until([&] { return wheelWindow->State() == States::Standby; }, "the wheel's sectors"));
    LuckyWheel& wheel = *wheelWindow->Wheel();
    EXPECT_DOUBLE_EQ(wheel.Angle(), 0.0) << "a new spin starts from angle 0";
    const auto speed = SpeedEndingOnAnExtraItem(wheel);
    ASSERT_TRUE(speed) << "every start speed ends on stars";
    // Equal bounds leave one possible start speed, so the spin ends on the letter or multiplier
    // found above. The check of the extra tile further down knows these two kinds of prize alone.
    wheel.startAngleVelocityMin = wheel.startAngleVelocityMax = *speed;
    Screenshot(u"lucky-wheel"_s);

    Click(ItemOf(wheelWindow->ButtonStart()));
    ASSERT_EQ(wheelWindow->State(), States::Rotating);
    const double startTime = wheel.StartTime;
    // The button is hidden by now, so its handler is called directly to stand for another press;
    // an unchanged start time shows that the spin was not restarted.
    wheelWindow->ButtonStart_Clicked();
    EXPECT_EQ(wheel.StartTime, startTime) << "a second press starts no second spin";
    EXPECT_FALSE(wheelWindow->ButtonStart()->Visible());
    EXPECT_TRUE(scene->FPSController().HasVoteForMaxFPS(&wheel));
    Frames(2.5);
    Screenshot(u"lucky-wheel-spinning"_s);
    ASSERT_TRUE(Until([&] { return !wheel.IsRotating(); }, "the wheel's stop"));
    const int sector = wheel.SelectedIndex();
    // Copied and not referred to, because the wheel is downloaded again before the prize is used
    // for the last time.
    const LuckItem prize = wheel.Item(sector)->Item();
    EXPECT_EQ(sector, wheel.ResultSelectedIndex);
    EXPECT_EQ(LuckyWheel::SectorAt(App::Settings::The().LuckyWheelAngle), sector) << "it reopens on the sector claimed";
    // The vote for the highest frame rate is held during the spin and has to be given back at the
    // stop, or it would stay in force after the wheel stands still.
    EXPECT_FALSE(scene->FPSController().HasVoteForMaxFPS(&wheel));
    // Closed before the claim's answer: the claim is not sent again.
    wheelWindow->Close();
    ASSERT_TRUE(Until([&] { return Session::UserProfile().ExtraLetter == prize.Value; }, "the prize in the profile"));
    // The server's log comes in its own time.
    EXPECT_TRUE(Until([&] { return Requests(u"ApplyLuckyWheelItem/"_s) > 0; }, "the claim in the server's log"));
    // Half a second more gives a second claim time to reach the log; without it the count of 1
    // would prove little.
    Frames(0.5);
    EXPECT_EQ(Requests(u"ApplyLuckyWheelItem/"_s), 1);
    EXPECT_EQ(App::Settings::The().LuckyWheelLastWonItemName, Windows::Wheel::LuckyWheelItem::FullNameOf(prize));
    EXPECT_FALSE(menu->ButtonLuckyWheel()->Visible()) << "one spin a day";

    // The first spin completed the first level of spinning: it pops up over the menu, once.
    ASSERT_TRUE(Until([&] { return popup->Visible(); }, "the new-achievement popup"));
    EXPECT_EQ(popup->Card()->Record().TransKey(), AchievementTransKeys::LuckyWheelCount);
    Frames(0.5);
    Screenshot(u"new-achievement-popup"_s);
    // Escape goes through the popups as long as the profile still has newly completed
    // achievements; the press after the loop closes the last one and brings up the achievements,
    // opened on the Done tab.
    while (popup->Visible() && Session::UserProfile().HasNewlyCompletedAchievements())
        Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(popup->Visible());
    ASSERT_TRUE(achievements->Visible()) << "after the last one, the achievements";
    ASSERT_TRUE(Until([&] { return achievements->ListVisible(); }, "the achievement list"));
    EXPECT_EQ(achievements->CurrentTab(), int(Common::Achievements::ShowOnTabIndices::Done));
    EXPECT_EQ(achievements->TabItem(0)->Text(), u"Done [ 1 ]"_s);
    Screenshot(u"achievements-done"_s);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(menu->Visible());

    // Reopened: the prize, the sector it was won on, and the time to the next spin.
    wheelWindow->Show(menu);
    EXPECT_EQ(wheelWindow->State(), States::YouGotAnItem);
    EXPECT_EQ(wheel.SelectedIndex(), sector);
    EXPECT_EQ(wheelWindow->TextWonItem()->Text(), Windows::Wheel::LuckyWheelItem::FullNameOf(prize));
    Frame();
    ASSERT_TRUE(wheelWindow->NextGenerationUTC());
    EXPECT_TRUE(wheelWindow->TextNextGenerationTimeLeft()->Visible());
    EXPECT_TRUE(QRegularExpression(u"\\d\\d:\\d\\d:\\d\\d$"_s).match(wheelWindow->TextNextGenerationTimeLeft()->Text()).hasMatch())
        << wheelWindow->TextNextGenerationTimeLeft()->Text().toStdString();
    Frames(0.3);
    Screenshot(u"lucky-wheel-won"_s);
    // When the time comes the wheel is downloaded again.
    const qsizetype downloads = Requests(u"GetLuckyWheelItemList/"_s);
    // The client's clock jumps to one second past the next spin: with 3600 seconds left it moves
    // 3601. The server's time stays, so this checks that the client asks again, not that a new
    // spin is granted.
    Platform::UtcClock::Advance(Platform::UtcClock::Now().msecsTo(*wheelWindow->NextGenerationUTC()) + 1000);
    Frame();
    ASSERT_TRUE(Until([&] { return Requests(u"GetLuckyWheelItemList/"_s) == downloads + 1; }, "a new download"));
    Press(Qt::Key_Escape);
    ASSERT_TRUE(menu->Visible());

    // The next party deals the prize as an extra tile.
    Click(ItemOf(menu->ButtonJoinPartyAny()));
    ASSERT_TRUE(Until([&] { return scene->GameController().Visible(); }, "the game screen"));
    ASSERT_TRUE(Until([&] { return scene->GameController().GetParty() &&
                                   scene->GameController().GetParty()->RoundIndex() == 1; }, "the first round", 40s));
    const auto extraType = prize.Type == LuckItem::Types::Letter ? Game::ButtonLetter::Types::ExtraLetter
                                                                 : Game::ButtonLetter::Types::Multiplier;
    int extraTiles = 0;
    // Letter() may be null, so it is tested before its type is read; each shown tile of the right
    // type adds 1.
    for (const auto& tile : scene->GameController().LetterTiles())
        extraTiles += tile->Letter() && tile->Shown() && tile->Letter()->Type == extraType;
    EXPECT_EQ(extraTiles, 1) << prize.ToString().toStdString();
    ASSERT_NO_FATAL_FAILURE(PlayAPartyToItsEnd(3));
    EXPECT_TRUE(Until([&] { return Session::UserProfile().ExtraLetter.isEmpty(); }, "the prize used up"));

    // The words of the party count towards the achievements; the spin's level does not pop up again.
    Frames(1.0);
    // The party may complete other achievements, whose popups are fine; the one for spinning must
    // not be back. The popups are then closed, along with the achievements window that may follow
    // them, so that Show below starts from the menu.
    EXPECT_FALSE(popup->Visible() && popup->Card()->Record().TransKey() == AchievementTransKeys::LuckyWheelCount);
    while (popup->Visible())
        Press(Qt::Key_Escape);
    if (achievements->Visible())
        Press(Qt::Key_Escape);
    Frames(0.1);
    achievements->Show(menu);
    ASSERT_TRUE(Until([&] { return achievements->ListVisible(); }, "the achievement list"));
    const AchievementCard* words = CardOf(AchievementTransKeys::FoundWordCount);
    ASSERT_TRUE(words);
    // Three words were typed, so the progress is 3; the bar shows that number as a fraction of the
    // level's maximum.
    EXPECT_EQ(words->Record().ProgressValue(), 3);
    EXPECT_EQ(words->ProgressValueText(), u"3"_s);
    EXPECT_NEAR(words->Progress(), 3.0 / words->Record().ProgressMaxValue(), 1e-9);
    Screenshot(u"achievements-current"_s);
}

TEST_F(WheelAndAchievementsSceneTest, AMissionShowsItsWordsFromTheServerOnceAndFromTheCacheAfter)
{
    ASSERT_NO_FATAL_FAILURE(LogIn());
    const auto current = Common::Achievements::ShowOnTabIndices::Current;
    achievements->Show(menu);
    ASSERT_TRUE(Until([&] { return achievements->ListVisible(); }, "the achievement list"));
    EXPECT_EQ(achievements->CurrentTab(), int(current));
    AchievementCard* fruit = CardOf(AchievementTransKeys::Fruit);
    ASSERT_TRUE(fruit && fruit->Clickable());
    EXPECT_TRUE(fruit->Description().endsWith(u" ►"_s));
    // The cache key joins the achievement and the language. SetUp emptied the cache, so the first
    // click has to ask the server.
    EXPECT_FALSE(AchievementCard::IsCached(AchievementCard::CacheKey(AchievementTransKeys::Fruit, Common::Languages::English)));

    fruit->Click();
    ASSERT_TRUE(Until([&] { return fruit->WordListVisible(); }, "the mission's words"));
    EXPECT_EQ(fruit->WordList().size(), fruit->Record().ProgressMaxValue());
    EXPECT_FALSE(fruit->ProgressVisible()) << "the words take the bar's place";
    // The missions come last.
    QQuickItem* list = Item(u"AchievementList"_s);
    // Scrolls to the end: the content's height less the visible height is the largest offset that
    // leaves no empty space below.
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    Frames(0.2);
    Screenshot(u"achievements-words"_s);
    fruit->Click();
    EXPECT_FALSE(fruit->WordListVisible());
    EXPECT_TRUE(fruit->ProgressVisible());
    fruit->Click();
    EXPECT_TRUE(fruit->WordListVisible()) << "shown again without asking";
    ASSERT_TRUE(Until([&] { return Requests(u"GetAchievementWordList/"_s) > 0; }, "the request in the server's log"));
    Frames(0.3);
    EXPECT_EQ(Requests(u"GetAchievementWordList/"_s), 1);

    // Reopened, the card asks for the marks only and takes the words from the cache.
    Press(Qt::Key_Escape);
    achievements->Show(menu);
    ASSERT_TRUE(Until([&] { return achievements->ListVisible(); }, "the achievement list again"));
    // The card is looked up again, since reopening the window may have built new cards.
    fruit = CardOf(AchievementTransKeys::Fruit);
    ASSERT_TRUE(fruit);
    EXPECT_FALSE(fruit->WordListVisible());
    fruit->Click();
    ASSERT_TRUE(Until([&] { return fruit->WordListVisible(); }, "the mission's words from the cache"));
    EXPECT_EQ(fruit->WordList().size(), fruit->Record().ProgressMaxValue());

    // Another tab, then the windows in another skin and language.
    achievements->ActivateTab(int(Common::Achievements::ShowOnTabIndices::Future));
    for (const AchievementCard* card : achievements->Cards())
        EXPECT_EQ(card->Shown(), card->Tab() == Common::Achievements::ShowOnTabIndices::Future);
    Press(Qt::Key_Escape);
    Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::Snow);
    I18n::Trans::SetCurrentLanguage(Common::Languages::Deutsch);
    achievements->Show(menu);
    ASSERT_TRUE(Until([&] { return achievements->ListVisible(); }, "the achievement list in German"));
    // The tab's text goes on after its name, as in "Done [ 1 ]", so the start alone is compared.
    EXPECT_TRUE(achievements->TabItem(1)->Text().startsWith(u"Aktuell"_s));
    Frames(0.2);
    Screenshot(u"achievements-Snow-DE"_s);
    Press(Qt::Key_Escape);
    wheelWindow->Show(menu);
    ASSERT_TRUE(Until([&] { return wheelWindow->State() == States::Standby; }, "the wheel in German"));
    EXPECT_EQ(wheelWindow->ButtonStart()->Label()->Text(), u"Dreh es!"_s);
    Frames(0.2);
    Screenshot(u"lucky-wheel-Snow-DE"_s);
    Press(Qt::Key_Escape);

    // Without a server the wheel shows its error, with no countdown towards a time nobody told.
    server.Kill();
    wheelWindow->Show(menu);
    // The client has to find out by itself that no answer will come, so this wait gets 20 seconds.
    ASSERT_TRUE(Until([&] { return wheelWindow->State() == States::Error; }, "the wheel's error", 20s));
    EXPECT_FALSE(wheelWindow->NextGenerationUTC());
    EXPECT_FALSE(wheelWindow->TextNextGenerationTimeLeft()->Visible());
    EXPECT_FALSE(wheelWindow->ButtonStart()->Visible());
    Press(Qt::Key_Escape);
    // Language and skin are static and outlive the scene, so both are put back for the next test.
    I18n::Trans::SetCurrentLanguage(Common::Languages::English);
    Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::DarkCurves);
}

} // namespace
} // namespace Quibblix::Test
