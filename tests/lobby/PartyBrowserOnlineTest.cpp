#include "app/root/Session.h"
#include "common/SpecialChars.h"
#include "net/wire/AchievementProgressForUI.h"
#include "game/screen/OnlineSceneTest.h"
#include "net/wire/Endpoints.h"
#include "net/wire/WireCodec.h"
#include "platform/DeviceInfo.h"
#include "server/support/HttpsTestClient.h"
#include "server/support/ServerProcess.h"
#include "ui/Skin.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using Lobby::PartyInfoListItem;
using Root::Session;
namespace Endpoints = Wire::Endpoints;
namespace Requests = Common::Requests;
namespace Responses = Common::Responses;

const QString PASSWORD = u"Secret-pass-123"_s;

// The real game server with a warm-up of 12 s, rounds of 16 s and two bots that join at once, and
// the real scene logged in to it as Anna. Bruno, another player who needs no screen, plays through a
// connection of his own. Frames follow the real clock, as the server's rounds do.
class PartyBrowserOnlineTest : public OnlineSceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup = OnlineSceneTest::Setup();
        setup.ScreenshotFolder = u"lobby"_s;
        return setup;
    }

    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(server.AddUser(u"Anna"_s, PASSWORD) && server.AddUser(u"Bruno"_s, PASSWORD));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
        bruno.emplace(server.Port(), server.Certificate());
        scene->Root().SetClipPlayer([this](const QString& clip) { clips.append(clip); });
        browser = &scene->PartyBrowserWindow();
    }

    static Requests::LoginRequest Login(const QString& name)
    {
        return Requests::LoginRequest(name, PASSWORD, {}, Common::Languages::English, Common::ClientOSs::Windows,
                                      Platform::DeviceInfo::AppVersion());
    }

    // Anna logs in through the scene's agent and sees the main menu.
    void LogInAnna() { ASSERT_NO_FATAL_FAILURE(LogInAs(u"Anna"_s, PASSWORD)); }

    // Bruno logs in on his own connection and opens a party.
    void BrunoCreatesAParty()
    {
        const auto login = bruno->Call("PUT", "/" + Endpoints::Path<Endpoints::Login>().toStdString(), Wire::Encode(Login(u"Bruno"_s)).toStdString());
        ASSERT_TRUE(login);
        const auto loggedIn = Wire::Decode<Responses::LoginResponse>(QByteArrayView(login->Body));
        ASSERT_TRUE(loggedIn && loggedIn->ErrorCode == Responses::ErrorCodes::OK) << login->Body;
        const auto created = bruno->Call("GET", "/" + Endpoints::Path<Endpoints::CreateParty>(loggedIn->SessionID).toStdString());
        ASSERT_TRUE(created);
        const auto joined = Wire::Decode<Responses::JoinPartyResponse>(QByteArrayView(created->Body));
        ASSERT_TRUE(joined && joined->ErrorCode == Responses::ErrorCodes::OK && joined->Party) << created->Body;
    }

    // Frames of the time that really passed, until the condition holds.
    ::testing::AssertionResult RealTimeUntil(const std::function<bool()>& condition, const std::string& what,
                                             std::chrono::milliseconds limit = WAIT_LIMIT)
    {
        QElapsedTimer clock;
        clock.start();
        return WaitUntil([&] {
            fixture->Frame(std::max<qint64>(1, clock.restart()) / 1000.0);
            return condition();
        }, what, limit);
    }
    void RealTimeFrames(std::chrono::milliseconds span)
    {
        QElapsedTimer clock;
        clock.start();
        const auto end = QDeadlineTimer(span);
        while (!end.hasExpired()) {
            QTest::qWait(10);
            fixture->Frame(std::max<qint64>(1, clock.restart()) / 1000.0);
        }
    }

    qsizetype Requests(const QString& templatePath) { return server.Output().count(u" GET "_s + templatePath + u" "_s); }
    const PartyInfoListItem* Row(int index) const
    {
        return index < browser->Rows().size() ? browser->Rows()[index] : nullptr;
    }

    Tests::ServerProcess server{uR"([parties]
round_time_sec = 16
warm_up_shorter_by_sec = 4
rounds = 2
round_ended_time_sec = 3
min_pause_sec = 0
alive_timeout_sec = 600
[bots]
count = 2
join_after_sec = 0
)"_s};
    std::optional<Tests::HttpsTestClient> bruno;
    Lobby::PartyBrowserWindow* browser = nullptr;
    QStringList clips;
};

TEST_F(PartyBrowserOnlineTest, ListsPartiesFollowsTheirRoundsJoinsAWarmUpAndCreatesAParty)
{
    LogInAnna();
    BrunoCreatesAParty();
    Click(ItemOf(scene->MainMenu().ButtonPartyBrowser()));
    ASSERT_TRUE(browser->Visible());
    ASSERT_TRUE(RealTimeUntil([&] { return browser->ListVisible() && Row(0); }, "the party list"));
    // Showing counts as the timer's first request: no second one follows at once.
    ASSERT_TRUE(RealTimeUntil([&] { return Requests(u"GetPartyInfoList/{session}/{hash}"_s) == 1; }, "the list in the log"));
    RealTimeFrames(1000ms);
    EXPECT_EQ(Requests(u"GetPartyInfoList/{session}/{hash}"_s), 1);
    EXPECT_TRUE(Row(0)->ShownOpen());
    EXPECT_TRUE(Row(0)->UserListText().startsWith(u"Bruno"_s)) << Row(0)->UserListText().toStdString();
    EXPECT_EQ(Row(0)->UserListText().count(u", "_s), 2) << "Bruno and the two bots";
    Frames(0.2);
    for (Ui::Skins::Skin* skin : Ui::Skins::Skin::All()) {
        Ui::Skins::Skin::SetCurrentSkin(skin->Name());
        Frame();
        Screenshot(u"party-browser-"_s + Ui::Skins::SkinNameText(skin->Name()));
    }
    Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::DarkCurves);

    // A click on the party in its warm-up joins it; leaving the warm-up brings the browser back.
    Click(Item(u"PartyInfoListItem0"_s));
    ASSERT_TRUE(RealTimeUntil([&] { return game->Visible(); }, "the game screen"));
    ASSERT_TRUE(RealTimeUntil([&] { return Requests(u"JoinPartyID/{session}/{partyID}"_s) == 1; }, "the join in the log"));
    EXPECT_EQ(game->GetParty()->RoundIndex(), 0);
    game->ButtonBack_Clicked();
    ASSERT_TRUE(RealTimeUntil([&] { return browser->Visible() && browser->ListVisible(); }, "the browser again"));

    // The rows follow the rounds: the header gets its lock once the party plays its first round,
    // and the time left counts down between the server's answers.
    ASSERT_TRUE(RealTimeUntil([&] { return Row(0) && Row(0)->PartyInfo().RoundIndex == 1; }, "the first round", 30s));
    EXPECT_FALSE(Row(0)->ShownOpen());
    EXPECT_TRUE(Row(0)->HeaderText().startsWith(QString(Common::SpecialChars::LockChar))) << Row(0)->HeaderText().toStdString();
    const qsizetype listRequests = Requests(u"GetPartyInfoList/{session}/{hash}"_s);
    const QString timeLeft = Row(0)->TimeLeftText();
    RealTimeFrames(1500ms);
    EXPECT_NE(Row(0)->TimeLeftText(), timeLeft);
    Screenshot(u"party-browser-running"_s);

    // A running party cannot be joined: the error sound, and nothing is sent (the server's log
    // gets a second to show a join that should not have been).
    clips.clear();
    Click(Item(u"PartyInfoListItem0"_s));
    EXPECT_TRUE(Row(0)->FlashVisible());
    Screenshot(u"party-browser-flash"_s);
    RealTimeFrames(1000ms);
    EXPECT_FALSE(Row(0)->FlashVisible());
    EXPECT_TRUE(clips.contains(u"ErrorAudio"_s)) << clips.join(u' ').toStdString();
    EXPECT_EQ(Requests(u"JoinPartyID/{session}/{partyID}"_s), 1);
    EXPECT_FALSE(game->Visible());

    // The list is asked for again every 8 s, not on every frame.
    ASSERT_TRUE(RealTimeUntil([&] { return Requests(u"GetPartyInfoList/{session}/{hash}"_s) > listRequests; }, "the next list", 12s));
    EXPECT_LE(Requests(u"GetPartyInfoList/{session}/{hash}"_s), listRequests + 1);

    Click(ItemOf(browser->ButtonCreateParty()));
    ASSERT_TRUE(RealTimeUntil([&] { return game->Visible(); }, "the game screen of the new party"));
    EXPECT_TRUE(RealTimeUntil([&] { return Requests(u"CreateParty/{session}"_s) == 2; }, "Bruno's and Anna's creation in the log"));
    EXPECT_EQ(game->GetParty()->RoundIndex(), 0);
    EXPECT_EQ(game->GetParty()->UserList.front()->UserName, u"Anna"_s);
}

TEST_F(PartyBrowserOnlineTest, NewlyCompletedAchievementsOpenTheMenusPopupOverTheBrowser)
{
    LogInAnna();
    Click(ItemOf(scene->MainMenu().ButtonPartyBrowser()));
    ASSERT_TRUE(RealTimeUntil([&] { return browser->ListVisible(); }, "the empty list"));
    EXPECT_TRUE(browser->TextEmptyList()->Visible());
    Screenshot(u"party-browser-empty"_s);

    Ui::EscHandlerWindow popup(scene->FrameLoop());
    scene->MainMenu().NewlyCompletedAchievementsPopupWindow = &popup;
    Common::UserProfile profile = Session::UserProfile();
    Session::RefreshFrom(std::optional<Common::UserProfile>(profile));
    EXPECT_FALSE(popup.Visible()) << "nothing new";
    profile.NewlyCompletedAchievements.emplace({Common::Achievements::AchievementProgressForUI()});
    Session::RefreshFrom(std::optional<Common::UserProfile>(profile));
    EXPECT_TRUE(popup.Visible());
    EXPECT_EQ(popup.Parent(), browser);
    popup.Hide();
    scene->MainMenu().NewlyCompletedAchievementsPopupWindow = nullptr;
}

} // namespace
} // namespace Quibblix::Test
