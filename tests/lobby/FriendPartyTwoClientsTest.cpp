#include "common/AnagramDictionary.h"
#include "game/screen/OnlineSceneTest.h"
#include "net/session/ServerInfo.h"
#include "server/support/ServerProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using States = Party::States;
namespace Endpoints = Wire::Endpoints;
namespace Responses = Common::Responses;

const QString PASSWORD = u"Secret-pass-123"_s;
// The second player runs this program again, with its own home and data folder, and finds the
// server through these.
const char* const PEER_SERVER = "QUIBBLIX_FRIEND_PEER_SERVER";
const char* const PEER_PIN = "QUIBBLIX_FRIEND_PEER_PIN";

// Two real clients of the real game server, each a scene of its own process: Anna (this test)
// starts a friend party, Barney (the peer, the disabled test below run as a second program) joins
// it by name; both play its warm-up by keyboard and see each other's scores. Then Barney leaves and
// asks again while the party can no longer be joined: Anna is told that Barney wants to play, and
// the tap takes her to the friend-party window with his name in it.
class FriendPartyTwoClientsTest : public OnlineSceneTest {
protected:
    void LogIn(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(LogInAs(name, PASSWORD));
        Click(ItemOf(scene->MainMenu().ButtonJoinPartyFriend()));
        ASSERT_TRUE(scene->FriendPartyWindow().Visible());
    }

    bool Playing(int round) const
    {
        const Party* party = game->GetParty();
        return game->Visible() && party && party->State() == States::RoundPlaying && party->RoundIndex() == round;
    }
    const Party::User* Other(const QString& name) const { return game->GetParty() ? game->GetParty()->GetUser(name) : nullptr; }

    // Types words of the round's letters until the server has scored one.
    void PlayWords()
    {
        QStringList words;
        for (const QString& word : scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(game->GetParty()->Letters()))
            if (word.size() >= 3 && words.size() < 3)
                words.append(word);
        ASSERT_FALSE(words.isEmpty());
        for (const QString& word : words) {
            Type(word.toLower());
            Press(Qt::Key_Return);
        }
        ASSERT_TRUE(Until([&] { return game->GetUser() && game->GetUser()->RoundScore() > 0; }, "my score"));
    }

    // The leave popup's button takes a moment before it leaves.
    void LeaveOnceAllowed()
    {
        ASSERT_TRUE(Until([&] {
            game->ButtonLeavePartyElement()->Click();
            return !game->Visible();
        }, "the leave"));
    }

    // Both see the other's score on the board.
    void SeeScoreOf(const QString& other)
    {
        ASSERT_TRUE(Until([&] { return Other(other) && Other(other)->RoundScore() > 0; }, "the other's score", 20s));
        EXPECT_TRUE(game->ScoreBoardText().contains(other)) << game->ScoreBoardText().toStdString();
    }
};

TEST_F(FriendPartyTwoClientsTest, AFriendJoinsByNameBothPlayAndALaterAskIsAnnounced)
{
    // A friend party of one minute: its warm-up is half as long, and a short pause follows it.
    Tests::ServerProcess server{uR"([parties]
warm_up_shorter_by_sec = 30
round_ended_time_sec = 3
min_pause_sec = 0
)"_s};
    ASSERT_TRUE(server.AddUser(u"Anna"_s, PASSWORD) && server.AddUser(u"Barney"_s, PASSWORD));
    ASSERT_TRUE(server.Start()) << server.Output().toStdString();
    const QString baseUrl = u"https://127.0.0.1:%1/"_s.arg(server.Port());
    UseServer(baseUrl, server.Thumbprint());

    QTemporaryDir peerHome;
    QProcess peer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PEER_SERVER), baseUrl);
    environment.insert(QString::fromLatin1(PEER_PIN), server.Thumbprint());
    environment.insert(u"HOME"_s, peerHome.path());
    environment.insert(u"XDG_DATA_HOME"_s, peerHome.filePath(u"data"_s));
    peer.setProcessEnvironment(environment);
    // Into a file: a pipe nobody reads while this scene plays would stop the peer once full.
    const QString peerLog = peerHome.filePath(u"peer.log"_s);
    peer.setProcessChannelMode(QProcess::MergedChannels);
    peer.setStandardOutputFile(peerLog);
    const auto peerOutput = [&] {
        QFile file(peerLog);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    peer.start(QCoreApplication::applicationFilePath(),
               {u"--gtest_also_run_disabled_tests"_s, u"--gtest_filter=FriendPartyTwoClientsTest.DISABLED_Barney"_s});
    ASSERT_TRUE(peer.waitForStarted());

    LogIn(u"Anna"_s);
    scene->FriendPartyWindow().RoundTimeSecSlider()->Move(0);
    Click(ItemOf(scene->FriendPartyWindow().ButtonCreateParty()));
    ASSERT_TRUE(Until([&] { return Playing(0); }, "the friend party's warm-up"));
    ASSERT_TRUE(Until([&] { return Other(u"Barney"_s) != nullptr; }, "Barney in the party", 30s)) << peerOutput();
    PlayWords();
    SeeScoreOf(u"Barney"_s);
    Screenshot(u"friend-party-two-players"_s);

    ASSERT_TRUE(Until([&] { return game->SomebodyWantsToPlayWithYouNotification()->Visible(); }, "Barney's wish", 90s))
        << peerOutput();
    EXPECT_TRUE(game->SomebodyWantsToPlayWithYouNotification()->Text().contains(u"Barney"_s));
    EXPECT_EQ(scene->FriendPartyWindow().UserNameInputField()->Text(), u"Barney"_s);
    Frames(0.5);
    Screenshot(u"somebody-wants-to-play-online"_s);

    Click(u"SomebodyWantsToPlayWithYouNotification"_s);
    if (game->LeavePartyPopup().Shown())
        LeaveOnceAllowed();
    ASSERT_TRUE(Until([&] { return scene->FriendPartyWindow().Visible(); }, "the friend-party window"));
    EXPECT_FALSE(game->Visible());
    EXPECT_EQ(scene->FriendPartyWindow().UserNameInputField()->Text(), u"Barney"_s);

    // It may have ended already while this scene ran its frames.
    ASSERT_TRUE(peer.state() == QProcess::NotRunning || peer.waitForFinished(30'000)) << peerOutput();
    EXPECT_EQ(peer.exitCode(), 0) << peerOutput();
    EXPECT_NE(peerOutput().find("[  PASSED  ] 1 test"), std::string::npos) << peerOutput();
}

// Barney, run only by the test above as a program of its own.
TEST_F(FriendPartyTwoClientsTest, DISABLED_Barney)
{
    const QString baseUrl = qEnvironmentVariable(PEER_SERVER);
    ASSERT_FALSE(baseUrl.isEmpty()) << "run by AFriendJoinsByNameBothPlayAndALaterAskIsAnnounced";
    UseServer(baseUrl, qEnvironmentVariable(PEER_PIN));
    LogIn(u"Barney"_s);
    Lobby::FriendPartyWindow& friends = scene->FriendPartyWindow();
    Click(ItemOf(friends.UserNameInputField()));
    Type(u"Anna"_s);
    // Until Anna has started her party she is in none: asked again about once a second.
    int frames = 0;
    ASSERT_TRUE(Until([&] {
        if (!game->Visible() && frames++ % 60 == 0)
            friends.ButtonJoinParty()->Click();
        return Playing(0);
    }, "Anna's party", 30s));
    PlayWords();
    SeeScoreOf(u"Anna"_s);

    ASSERT_TRUE(Until([&] { return Playing(1); }, "the first round", 60s));
    game->ButtonBack_Clicked();
    ASSERT_TRUE(game->LeavePartyPopup().Shown());
    LeaveOnceAllowed();
    ASSERT_TRUE(friends.Visible()) << "back in the friend-party window";
    Click(ItemOf(friends.ButtonJoinParty()));
    ASSERT_TRUE(Until([&] { return friends.ErrorMessageCantJoinPartyAnymore()->Visible(); }, "the party can't be joined"));
    EXPECT_TRUE(friends.ErrorMessageCantJoinPartyAnymore()->Text().contains(u":"_s));
    Frames(0.5);
    Screenshot(u"friend-party-cant-join"_s);
}

} // namespace
} // namespace Quibblix::Test
