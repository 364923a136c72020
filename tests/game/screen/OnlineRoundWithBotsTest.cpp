#include "app/root/Session.h"
#include "common/AnagramDictionary.h"
#include "game/screen/OnlineSceneTest.h"
#include "platform/DeviceInfo.h"
#include "server/support/ServerProcess.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using States = Party::States;
namespace Endpoints = Wire::Endpoints;
namespace Responses = Common::Responses;
using Root::Session;

const QString PASSWORD = u"Secret-pass-123"_s;

// The real game server in a process of its own, with short rounds and two bots, and the real
// scene logged in to it: the whole way from the join answer to the party's end, in real time.
class OnlineRoundWithBotsTest : public OnlineSceneTest {
protected:
    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(AddUser(u"Anna"_s));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
    }

    // Through the operator's command, as a server's owner adds an account.
    bool AddUser(const QString& name) { return server.Command({u"add-user"_s, u"--name"_s, name}, PASSWORD + u"\n"_s).has_value(); }

    template <class Response>
    std::optional<Response> Await(const std::function<void(Net::WordServiceAgent::Callback<Response>)>& call)
    {
        std::optional<Response> answer;
        bool answered = false;
        call([&](const Response* response) {
            answered = true;
            if (response)
                answer = *response;
        });
        EXPECT_TRUE(Until([&] { return answered; }, "the server's answer"));
        return answer;
    }

    bool Shows(States state, int round) const
    {
        const Party* party = game->GetParty();
        return party && party->State() == state && party->RoundIndex() == round;
    }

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
};

TEST_F(OnlineRoundWithBotsTest, APartyPlayedToItsEndAgainstBots)
{
    Net::WordServiceAgent& agent = scene->ServiceAgent();
    const auto login = Await<Responses::LoginResponse>([&](auto callback) {
        agent.Call<Endpoints::Login>({}, &scene->LoginWindow(),
                                     Common::Requests::LoginRequest(u"Anna"_s, PASSWORD, {}, Common::Languages::English,
                                                                    scene->Root().ClientOS(), Platform::DeviceInfo::AppVersion()),
                                     callback);
    });
    ASSERT_TRUE(login && login->ErrorCode == Responses::ErrorCodes::OK) << (login ? int(login->ErrorCode) : -1);
    Session::RefreshFrom(*login);

    const auto joined = Await<Responses::JoinPartyResponse>([&](auto callback) {
        agent.Call<Endpoints::JoinPartyAny>({}, &scene->LoginWindow(), callback, Session::ID(), Common::Languages::English);
    });
    ASSERT_TRUE(joined && joined->ErrorCode == Responses::ErrorCodes::OK && joined->Party);
    Net::ServerInfo::SyncServerTimeUTC(joined->ServerTimeUTC, agent.LastCallRoundTripTimeSec);
    game->Show(&scene->LoginWindow(), *joined, Session::UserProfile().ExtraLetter);
    ASSERT_TRUE(game->Visible());

    ASSERT_TRUE(Until([&] { return Shows(States::RoundPlaying, 1); }, "the first round", 30s));
    EXPECT_GE(game->GetParty()->UserList.size(), 3u) << "the bots joined";
    const QString letters = game->GetParty()->Letters();
    QStringList words;
    for (const QString& word : scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters))
        if (word.size() >= 3 && words.size() < 3)
            words.append(word);
    ASSERT_FALSE(words.isEmpty()) << letters.toStdString();
    for (const QString& word : words) {
        Type(word.toLower());
        Press(Qt::Key_Return);
    }
    ASSERT_TRUE(Until([&] { return game->MyFoundWords().size() == words.size(); }, "my words recorded"));
    EXPECT_GT(game->GetUser()->RoundScore(), 0) << "the server scored my words";
    Frames(2.2);
    Screenshot(u"online-round-with-bots"_s);

    ASSERT_TRUE(Until([&] { return game->GetParty() && game->GetParty()->State() == States::PartyEnded; }, "the party's end",
                      30s));
    EXPECT_EQ(game->RoundEndedWindow().WindowMode(), Game::RoundEndedWindow::WindowModes::PartyEnded);
    for (const auto& user : game->GetParty()->UserList)
        EXPECT_TRUE(game->ScoreBoardText().contains(user->UserName)) << user->UserName.toStdString();
    Frames(1.0);
    Screenshot(u"online-party-ended"_s);

    game->ButtonBack_Clicked();
    EXPECT_FALSE(game->Visible());
    EXPECT_TRUE(Until([&] { return server.Output().contains(u" GET LeaveParty/{session} OK "_s); }, "the leave"))
        << server.Output().toStdString();
}

} // namespace
} // namespace Quibblix::Test
