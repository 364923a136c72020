#include "game/screen/OnlineSceneTest.h"
#include "net/wire/WireCodec.h"
#include "server/support/HttpsTestClient.h"
#include "server/support/ServerProcess.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
namespace Endpoints = Wire::Endpoints;
namespace Responses = Common::Responses;

const QString REMATCH_PASSWORD = u"Secret-pass-123"_s;

// The real scene as Anna against the real game server; Bella, the friend she plays with, needs no
// screen and plays through a connection of her own, as another client would: she polls, sees
// who wants to play with her and joins that player's friend party. A player silent for 5 s is no
// longer alive, so Bella's silence ends the party early instead of a whole round of waiting.
class FriendPartyRematchTest : public OnlineSceneTest {
protected:
    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(server.AddUser(u"Anna"_s, REMATCH_PASSWORD) && server.AddUser(u"Bella"_s, REMATCH_PASSWORD));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
        bella.emplace(server.Port(), server.Certificate());
    }

    static Common::Requests::LoginRequest LoginOf(const QString& name)
    {
        return Common::Requests::LoginRequest(name, REMATCH_PASSWORD, {}, Common::Languages::English,
                                              Common::ClientOSs::Windows, Platform::DeviceInfo::AppVersion());
    }

    void LogInAnnaToTheFriendPartyWindow()
    {
        ASSERT_NO_FATAL_FAILURE(LogInAs(u"Anna"_s, REMATCH_PASSWORD));
        Click(ItemOf(scene->MainMenu().ButtonJoinPartyFriend()));
        ASSERT_TRUE(scene->FriendPartyWindow().Visible());
    }

    // Bella's request and its decoded answer.
    template <class E, class... Args>
    std::optional<typename E::Response> BellaCalls(const Args&... args)
    {
        const auto reply = bella->Call("GET", "/" + Endpoints::Path<E>(bellaSession, args...).toStdString());
        if (!reply)
            return std::nullopt;
        return Wire::Decode<typename E::Response>(QByteArrayView(reply->Body));
    }
    void LogInBella()
    {
        const auto reply = bella->Call("PUT", "/" + Endpoints::Path<Endpoints::Login>().toStdString(),
                                     Wire::Encode(LoginOf(u"Bella"_s)).toStdString());
        ASSERT_TRUE(reply);
        const auto login = Wire::Decode<Responses::LoginResponse>(QByteArrayView(reply->Body));
        ASSERT_TRUE(login && login->ErrorCode == Responses::ErrorCodes::OK) << reply->Body;
        bellaSession = login->SessionID;
    }
    // The party Bella is in, as her poll shows it.
    std::optional<Party> BellaPolls()
    {
        const auto polled = BellaCalls<Endpoints::PollParty>(qint32(-1));
        return polled && polled->Party ? polled->Party : std::nullopt;
    }

    // Frames of the time that really passed, as the server's rounds do; Bella polls about once a
    // second while she plays along.
    ::testing::AssertionResult RealTimeUntil(const std::function<bool()>& condition, const std::string& what,
                                             bool bellaPlays, std::chrono::milliseconds limit = 60s)
    {
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer bellaClock;
        bellaClock.start();
        return WaitUntil([&] {
            fixture->Frame(std::max<qint64>(1, clock.restart()) / 1000.0);
            if (bellaPlays && bellaClock.elapsed() > 1000) {
                bellaClock.restart();
                BellaPolls();
                BellaCalls<Endpoints::PressedContinue>();
            }
            return condition();
        }, what, limit);
    }

    const Party* Shown() const { return game->Visible() ? game->GetParty() : nullptr; }

    Tests::ServerProcess server{uR"([parties]
warm_up_shorter_by_sec = 30
round_ended_time_sec = 3
min_pause_sec = 0
alive_timeout_sec = 5
)"_s};
    std::optional<Tests::HttpsTestClient> bella;
    QString bellaSession;
};

TEST_F(FriendPartyRematchTest, ARematchMakesTheSamePartyAndBringsTheOtherPlayerIntoIt)
{
    LogInAnnaToTheFriendPartyWindow();
    LogInBella();
    Lobby::FriendPartyWindow& friends = scene->FriendPartyWindow();
    friends.RoundTimeSecSlider()->Move(0);
    friends.MaxRoundSlider()->Move(1);
    const int rounds = Lobby::FriendPartyWindow::MAX_ROUND_VALUES.at(1);
    Click(ItemOf(friends.ButtonCreateParty()));
    ASSERT_TRUE(RealTimeUntil([&] { return Shown() != nullptr; }, "Anna's friend party", false));
    const auto joined = BellaCalls<Endpoints::JoinPartyFriend>(u"Anna"_s);
    ASSERT_TRUE(joined && joined->ErrorCode == Responses::ErrorCodes::OK);
    EXPECT_FALSE(game->Rematch()->Button()->Visible()) << "no rematch while the party plays";

    ASSERT_TRUE(RealTimeUntil([&] { return Shown() && Shown()->RoundIndex() == 1; }, "the first round", true));
    ASSERT_TRUE(RealTimeUntil([&] { return Shown() && Shown()->State() == Party::States::PartyEnded; },
                              "the party's end after Bella fell silent", false));
    ASSERT_TRUE(RealTimeUntil([&] { return game->Rematch()->Button()->Interactable(); }, "the rematch button", false));
    ASSERT_TRUE(Item(u"ButtonRematch"_s)->isVisible());
    EXPECT_EQ(game->Rematch()->Button()->Label()->Text(), u"Rematch"_s);
    Screenshot(u"party-ended-rematch"_s);

    Click(u"ButtonRematch"_s);
    ASSERT_TRUE(RealTimeUntil([&] { return Shown() && Shown()->State() == Party::States::RoundPlaying; },
                              "Anna's new party", false));
    EXPECT_EQ(Shown()->RoundIndex(), 0);
    EXPECT_EQ(Shown()->MaxRoundIndex(), rounds) << "the same number of rounds";
    const qint64 warmUpLeft = Net::ServerInfo::GetServerTimeUTCEstimated().secsTo(Shown()->TimeToEnterNextStateUTC());
    EXPECT_TRUE(warmUpLeft > 20 && warmUpLeft <= 30) << warmUpLeft << " s: a warm-up of half the round of 60 s";
    EXPECT_EQ(Shown()->UserList.size(), 1u);
    EXPECT_FALSE(game->Rematch()->Button()->Visible());

    // Bella, still at the ended party's scoreboard, is told that Anna wants to play, and joins her.
    std::optional<Party> ended;
    ASSERT_TRUE(RealTimeUntil([&] {
        ended = BellaPolls();
        return ended && ended->GetUser(u"Bella"_s) && ended->GetUser(u"Bella"_s)->UserNameWantsToPlayWithYou() == u"Anna"_s;
    }, "Anna's ask at Bella's", false));
    EXPECT_EQ(ended->State(), Party::States::PartyEnded);
    const auto again = BellaCalls<Endpoints::JoinPartyFriend>(u"Anna"_s);
    ASSERT_TRUE(again && again->ErrorCode == Responses::ErrorCodes::OK && again->Party);
    EXPECT_EQ(again->Party->RoundIndex(), 0);
    ASSERT_TRUE(RealTimeUntil([&] { return Shown() && Shown()->GetUser(u"Bella"_s); }, "Bella in Anna's new party", true));
    Screenshot(u"rematch-joined"_s);
    EXPECT_EQ(server.Output().count(u" GET AskForRematch/{session}/{userName} "_s), 1)
        << server.Output().toStdString();
}

} // namespace
} // namespace Quibblix::Test
