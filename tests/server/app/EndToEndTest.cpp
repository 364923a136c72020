// The whole server over real HTTPS on 127.0.0.1: two people register, log in, play a party with
// bots to its end, and use the rest of the game; then the account data survives a kill -9.
#include "common/AnagramDictionary.h"
#include "common/Party.h"
#include "net/wire/Endpoints.h"
#include "net/wire/WireCodec.h"
#include "server/app/ServerApp.h"
#include "server/support/HttpsTestClient.h"
#include "server/support/ServerProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace Quibblix;
using namespace Quibblix::Server;
using Common::Party;
using Common::Responses::ErrorCodes;
using Tests::HttpsTestClient;
namespace Endpoints = Wire::Endpoints;
namespace Rq = Common::Requests;
namespace Rs = Common::Responses;
using namespace std::chrono_literals;

namespace {

// Short rounds, a long pause that only Continue cuts short, and two bots at once.
const char* FAST_PARTIES = R"(
    [parties]
    round_time_sec = 10
    rounds = 2
    warm_up_shorter_by_sec = 5
    round_ended_time_sec = 60
    min_pause_sec = 0
    [bots]
    count = 2
    join_after_sec = 0
)";

// Endpoint paths come without the leading slash that a request target needs.
std::string Path(const QString& path)
{
    return "/" + path.toStdString();
}

template <class Record>
std::string Body(const Record& record)
{
    return Wire::Encode(record).toStdString();
}

// The real server on a thread of this process, so that the test can read a puzzle's answer
// through the server's own classes, as nobody on the wire can.
class InProcessServer {
public:
    // The data folder must exist and the app must be built before the thread starts, since the
    // thread's function uses the app at once.
    InProcessServer()
    {
        options.DataFolder = folder.filePath(QStringLiteral("data")).toStdString();
        // Port 0 lets the system pick a free port, so parallel runs don't collide; Client asks the
        // app for the real one.
        options.Listen = "127.0.0.1:0";
        std::filesystem::create_directories(options.DataFolder);
        app = std::make_unique<ServerApp>(options, Config::Parse(FAST_PARTIES));
        thread = std::thread([this] { exitCode = app->Run(); });
    }

    // Without the stop request, join would wait for a Run that has no reason to return. The app
    // and the folder are destroyed after this body, when the thread is gone.
    ~InProcessServer()
    {
        app->RequestStop();
        thread.join();
    }

    // Each call makes a new client, which gets the server's own certificate from the data folder
    // to check the connection against.
    HttpsTestClient Client() const { return HttpsTestClient(app->Port(), options.DataFolder / "server.crt"); }

    QString PuzzleAnswer()
    {
        std::promise<QString> answer;
        app->Post([&](Services& services) {
            answer.set_value(services.Accounts().Puzzles().PendingAnswer("127.0.0.1").value_or(QString()));
        });
        return answer.get_future().get();
    }

private:
    QTemporaryDir folder;
    ServerOptions options;
    std::unique_ptr<ServerApp> app;
    std::thread thread;
    int exitCode = -1;
};

// One person at the game: a connection and a session.
struct Player {
    QString Name;
    HttpsTestClient Client;
    QString Session;
    Common::UserProfile Profile;

    // Puts the session in front of the other path arguments, so it fits endpoints whose path
    // starts with one. The status must be 200 even when the game refuses the request, because
    // refusals travel as an ErrorCode in the body.
    template <class E, class... Args>
    typename E::Response Get(const Args&... args)
    {
        const auto reply = Client.Call("GET", Path(Endpoints::Path<E>(Session, args...)));
        EXPECT_TRUE(reply && reply->Status == 200);
        return Decoded<E>(reply);
    }

    // Unlike Get, it adds no session: the caller passes one where the path needs it, as for
    // AddFoundWord, and leaves it out for RegisterUser and Login.
    template <class E, class... Args>
    typename E::Response Put(const typename E::Request& request, const Args&... args)
    {
        const auto reply = Client.Call("PUT", Path(Endpoints::Path<E>(args...)), Body(request));
        EXPECT_TRUE(reply && reply->Status == 200);
        return Decoded<E>(reply);
    }

    // Static, so that it also serves calls made before there is a session. A missing or
    // undecodable answer is recorded as a failure and becomes a default response, so callers can
    // read its fields in either case.
    template <class E>
    static typename E::Response Decoded(const std::optional<HttpsTestClient::Reply>& reply)
    {
        auto decoded = reply ? Wire::Decode<typename E::Response>(QByteArrayView(reply->Body)) : std::nullopt;
        EXPECT_TRUE(decoded) << (reply ? reply->Body : "no answer");
        return decoded ? std::move(*decoded) : typename E::Response{};
    }
};

// Takes a player from a bare name to a session: puzzle, registration, then a login. It records
// failures without stopping, so the caller must check that Session isn't empty before going on.
void Register(InProcessServer& server, Player& player)
{
    const QString& name = player.Name;
    const auto puzzle = Player::Decoded<Endpoints::GetIAmNotRobotPuzzle>(
        player.Client.Call("GET", Path(Endpoints::Path<Endpoints::GetIAmNotRobotPuzzle>())));
    EXPECT_EQ(puzzle.ErrorCode, ErrorCodes::OK);
    // FF D8 are the first two bytes of a JPEG file, so this shows that the puzzle is a picture
    // without looking at what it shows.
    EXPECT_TRUE(QByteArray::fromBase64(puzzle.JpgFileBase64.toLatin1()).startsWith("\xFF\xD8"));
    // The answer is read here, after the puzzle request, because that request is what makes one
    // pending.
    const Rq::RegisterUserRequest request(name, QStringLiteral("long-enough-Pass-1"), {}, Common::Languages::English,
                                          Common::ClientOSs::Windows, QStringLiteral(QUIBBLIX_VERSION_FOR_TESTS),
                                          server.PuzzleAnswer());
    const auto registered = player.Put<Endpoints::RegisterUser>(request);
    EXPECT_EQ(registered.ErrorCode, ErrorCodes::OK);

    // The next start logs in with the token the registration gave, never with the password.
    const Rq::LoginRequest login(name, {}, registered.PasswordHash, Common::Languages::English,
                                 Common::ClientOSs::Windows, QStringLiteral(QUIBBLIX_VERSION_FOR_TESTS));
    const auto loggedIn = player.Put<Endpoints::Login>(login);
    EXPECT_EQ(loggedIn.ErrorCode, ErrorCodes::OK);
    // The session of the login is kept; the one from the registration isn't used.
    player.Session = loggedIn.SessionID;
    player.Profile = loggedIn.UserProfile.value_or(Common::UserProfile{});
}

// Loads the word list once, on the first call, and shares it afterwards. The test plays words from
// it, so it must agree with the list the server checks against. If the file can't be opened, the
// failure is recorded and the dictionary stays empty.
const Common::AnagramDictionary& English()
{
    static const Common::AnagramDictionary dictionary = [] {
        QFile file(QStringLiteral(QUIBBLIX_DICTIONARIES_DIR "/dic.EN"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return Common::AnagramDictionary(QString::fromUtf8(file.readAll()), false);
    }();
    return dictionary;
}

} // namespace

// Follows one party through polling and then checks what it left in the accounts. The later parts
// build on it: the hint checks start from the profile that LeaveParty returned, and the bad
// requests reuse Anna's session and connection.
TEST(EndToEnd, TwoPeopleAndBotsPlayAPartyToItsEndAndTheRestOfTheGameAnswers)
{
    InProcessServer server;
    // On the wire the two are called Harold and Martin, which is why later checks look for Harold
    // when they mean anna.
    Player anna{QStringLiteral("Harold"), server.Client(), {}, {}};
    Player bob{QStringLiteral("Martin"), server.Client(), {}, {}};
    Register(server, anna);
    Register(server, bob);
    ASSERT_FALSE(anna.Session.isEmpty());
    ASSERT_FALSE(bob.Session.isEmpty());

    const auto annaJoined = anna.Get<Endpoints::JoinPartyAny>(Common::Languages::English);
    ASSERT_EQ(annaJoined.ErrorCode, ErrorCodes::OK);
    ASSERT_TRUE(annaJoined.Party);
    const auto bobJoined = bob.Get<Endpoints::JoinPartyAny>(Common::Languages::English);
    ASSERT_TRUE(bobJoined.Party);
    // Both asked for just any party, and Bob must land in the one Anna is waiting in.
    EXPECT_EQ(bobJoined.Party->ID, annaJoined.Party->ID);

    // Poll as the game does; words in every round, Continue in every pause.
    std::optional<Party> last;
    int wordsAccepted = 0;
    // This and wordsInRound hold the round that was last dealt with. The loop sees the same state
    // many times, and these make it act once per round; -1 stands for no round yet.
    int continuedAfterRound = -1;
    int wordsInRound = -1;
    // Keeps a party that hangs from blocking the run: the loop ends and the check for PartyEnded
    // below fails. Two pauses left at their full 60 seconds would already pass this limit, so
    // Continue has to work.
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (std::chrono::steady_clock::now() < deadline) {
        // The first poll sends -1 and must bring the party. Later ones send the last counter, and
        // an answer without a Party means no change, so last keeps its value.
        const auto polled = anna.Get<Endpoints::PollParty>(last ? last->ChangeCounter() : -1);
        ASSERT_EQ(polled.ErrorCode, ErrorCodes::OK);
        bob.Get<Endpoints::PollParty>(-1);
        if (polled.Party)
            last.emplace(*polled.Party);
        ASSERT_TRUE(last);
        if (last->State() == Party::States::PartyEnded)
            break;
        // Index 0 is left out, so words are played in rounds 1 and 2, which the total of 6 further
        // down depends on.
        if (last->State() == Party::States::RoundPlaying && last->RoundIndex() >= 1 &&
            wordsInRound != last->RoundIndex()) {
            wordsInRound = last->RoundIndex();
            const QStringList words = English().GetSubWordsOf(last->Letters());
            // The loop below indexes three words, so fewer must stop the test here.
            ASSERT_GE(words.size(), 3) << last->Letters().toStdString();
            for (int i = 0; i < 3; ++i) {
                // Bob finds the middle word and Anna the other two. That makes words[0] hers, as
                // the repeat and the list of found words below expect.
                Player& finder = i == 1 ? bob : anna;
                const auto added = finder.Put<Endpoints::AddFoundWord>(Rq::AddFoundWordRequest(words[i]), finder.Session);
                EXPECT_EQ(added.ErrorCode, ErrorCodes::OK) << words[i].toStdString();
                EXPECT_TRUE(added.Party);
                wordsAccepted += added.ErrorCode == ErrorCodes::OK;
            }
            // The same word again is no new word for its finder.
            EXPECT_NE(anna.Put<Endpoints::AddFoundWord>(Rq::AddFoundWordRequest(words[0]), anna.Session).ErrorCode,
                      ErrorCodes::OK);
            const auto found = anna.Get<Endpoints::GetAllFoundWords>();
            EXPECT_EQ(found.ErrorCode, ErrorCodes::OK);
            EXPECT_TRUE(found.UserFoundWords().value(QStringLiteral("Harold")).contains(words[0]));
        }
        // Both people press Continue, once per pause. With the minimum pause set to 0 the next
        // round doesn't have to wait for the 60 seconds.
        if (last->State() == Party::States::RoundEnded && continuedAfterRound != last->RoundIndex()) {
            continuedAfterRound = last->RoundIndex();
            EXPECT_EQ(anna.Get<Endpoints::PressedContinue>().ErrorCode, ErrorCodes::OK);
            EXPECT_EQ(bob.Get<Endpoints::PressedContinue>().ErrorCode, ErrorCodes::OK);
        }
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(last);
    ASSERT_EQ(last->State(), Party::States::PartyEnded) << "the pause after a round waits for Continue";
    // Three words in each of the two rounds that count: 3 * 2 = 6.
    EXPECT_EQ(wordsAccepted, 6);
    // Two people and at least one bot.
    EXPECT_GE(last->UserList.size(), 3u) << "bots joined";
    // The list holds pointers to users, so last must not be replaced before the comparison with
    // the profiles below is done.
    const auto winners = last->GetPartyWinners();
    ASSERT_FALSE(winners.empty());

    // What the party did is stored once: polling on after its end and logging in again changes nothing.
    const auto left = anna.Get<Endpoints::LeaveParty>();
    ASSERT_TRUE(left.UserProfile);
    for (int i = 0; i < 3; ++i)
        bob.Get<Endpoints::PollParty>(-1);
    // Leaves time for a second, wrong recording to happen before Bob's profile is read; his party
    // count must still be 1.
    std::this_thread::sleep_for(600ms);
    const auto bobLeft = bob.Get<Endpoints::LeaveParty>();
    ASSERT_TRUE(bobLeft.UserProfile);
    for (const auto* profile : {&*left.UserProfile, &*bobLeft.UserProfile}) {
        EXPECT_EQ(profile->PartyCount(), 1) << profile->UserName.toStdString();
        // Several players can share the win, and a bot can take it, so both people, one of them or
        // neither may count as winners. The stored count must match the list in each case.
        const bool won = std::any_of(winners.begin(), winners.end(),
                                     [&](const auto* user) { return user->UserName == profile->UserName; });
        EXPECT_EQ(profile->PartyWonCount(), won ? 1 : 0) << profile->UserName.toStdString();
    }
    // Leaving again must not award the stars a second time.
    EXPECT_EQ(anna.Get<Endpoints::LeaveParty>().UserProfile->StarCount(), left.UserProfile->StarCount());

    // The rest of the game answers through the same server.
    const auto wheel = anna.Get<Endpoints::GetLuckyWheelItemList>();
    EXPECT_EQ(wheel.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(wheel.Items ? wheel.Items->size() : 0, 16);
    const auto achievements = anna.Get<Endpoints::GetAchievementProgresses>();
    EXPECT_EQ(achievements.ErrorCode, ErrorCodes::OK);
    EXPECT_TRUE(achievements.List && !achievements.List->isEmpty());
    const auto board = anna.Get<Endpoints::GetLeaderboard>();
    EXPECT_EQ(board.ErrorCode, ErrorCodes::OK);
    // A player stands either in the list itself or in the extra item beside it, so both places
    // count.
    const bool annaListed = (board.Leaderboard && std::any_of(board.Leaderboard->begin(), board.Leaderboard->end(),
                                                              [](const auto& top) { return top.UserName == u"Harold"; })) ||
                            (board.PlusOneItem && board.PlusOneItem->UserName == u"Harold");
    EXPECT_TRUE(annaListed);

    // Hints run out with a code of their own, and a watched word costs hints.
    const int hints = left.UserProfile->HintCount;
    for (int i = 0; i < hints; ++i)
        EXPECT_EQ(anna.Get<Endpoints::UseHint>().ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(anna.Get<Endpoints::UseHint>().ErrorCode, ErrorCodes::NotEnoughHints);
    // Depends on the loop above having used up the hints: a watched word is then refused with the
    // same code as a hint.
    EXPECT_EQ(anna.Get<Endpoints::AddWatchedWord>(QStringLiteral("ALMA")).ErrorCode, ErrorCodes::NotEnoughHints);

    // Bad input gets a clear code from the real handlers, never a failure of the server.
    struct Bad {
        const char* method;
        std::string target;
        std::string body;
    };
    const std::string s = anna.Session.toStdString();
    const Bad bad[] = {
        {"PUT", "/AFW/" + s, R"({"W":"A1b2"})"},
        {"PUT", "/AFW/" + s, R"({"W":")" + std::string(5000, 'A') + "\"}"},
        {"GET", "/JoinPartyID/" + s + "/-5", ""},
        {"GET", "/JoinPartyID/" + s + "/2147483647", ""},
        {"GET", "/CreatePartyFriend/" + s + "/1/0/0", ""},
        {"GET", "/CreatePartyFriend/" + s + "/1/1000000/5", ""},
        {"GET", "/ApplyLuckyWheelItem/" + s + "/99", ""},
        {"GET", "/ApplyLuckyWheelItem/" + s + "/-1", ""},
        {"GET", "/GetAchievementWordList/" + s + "/9999/1", ""},
        {"GET", "/JoinPartyFriend/" + s + "/No%2FSuch%00User", ""},
        {"GET", "/AddWatchedWord/" + s + "/%F0%9F%98%80", ""},
        {"PUT", "/UpdateUser/" + s, R"({"U":"Harold","M":"","C":false,"S":"\u0000","O":"","N":""})"},
        {"PUT", "/UpdateUser/" + s, R"({"U":"A/n\"na","M":"","C":false,"S":null,"O":"x","N":""})"},
        {"PUT", "/RegisterUser", R"({"N":"","P":"","L":9,"O":1,"V":"1","I":"1"})"},
        {"PUT", "/AddUnknownWords/" + s, R"({"L":1,"W":[")" + std::string(100, '*') + "\"]}"},
        {"GET", "/PP/" + s + "/NaN", ""},
    };
    // Goes straight to the client, since Player's helpers build well-formed requests. It is the
    // connection Anna has used so far, so a request that broke it would make the following ones
    // fail too.
    for (const Bad& b : bad) {
        const auto reply = anna.Client.Call(b.method, b.target, b.body);
        ASSERT_TRUE(reply) << b.target;
        EXPECT_EQ(reply->Status, 200) << b.target;
        const auto code = Wire::Decode<Rs::BaseServerResponse>(QByteArrayView(reply->Body));
        ASSERT_TRUE(code) << reply->Body;
        EXPECT_NE(code->ErrorCode, ErrorCodes::OK) << b.target << " " << b.body.substr(0, 80);
        // A ServerError would mean that a handler failed on the input instead of refusing it.
        EXPECT_NE(code->ErrorCode, ErrorCodes::ServerError) << b.target << " " << b.body.substr(0, 80);
    }
    // And the session still works after all of it.
    EXPECT_EQ(anna.Get<Endpoints::GetLuckyWheelItemList>().ErrorCode, ErrorCodes::OK);
}

// Needs the server as a process of its own, because a kill has to end it without any cleanup. A
// login by password and one by token, both after the restart, show that the account and the token
// issued before the kill were on disk.
TEST(EndToEnd, AKillDashNineAndARestartLoseNoAccount)
{
    Tests::ServerProcess server;
    ASSERT_TRUE(server.Start());
    QProcess addUser;
    // The command works on the data folder of the running server, which must then accept the new
    // account without a restart.
    addUser.start(QStringLiteral(QUIBBLIX_SERVER_EXE),
                  {QStringLiteral("--data"), QString::fromStdString(server.DataFolder().string()),
                   QStringLiteral("add-user"), QStringLiteral("--name"), QStringLiteral("Cleo")});
    ASSERT_TRUE(addUser.waitForStarted());
    // The password goes in through standard input, not as an argument; closing the channel tells
    // the command that no more is coming.
    addUser.write("long-enough-Pass-1\n");
    addUser.closeWriteChannel();
    ASSERT_TRUE(addUser.waitForFinished(30'000));
    ASSERT_EQ(addUser.exitCode(), 0) << addUser.readAllStandardError().toStdString();

    const Rq::LoginRequest login(QStringLiteral("Cleo"), QStringLiteral("long-enough-Pass-1"), {},
                                 Common::Languages::English, Common::ClientOSs::Windows,
                                 QStringLiteral(QUIBBLIX_VERSION_FOR_TESTS));
    QString token;
    {
        // Lives in its own block so that the connection is closed before the server is killed.
        HttpsTestClient client(server.Port(), server.Certificate());
        const auto answer = Player::Decoded<Endpoints::Login>(client.Call("PUT", "/Login", Body(login)));
        ASSERT_EQ(answer.ErrorCode, ErrorCodes::OK);
        token = answer.PasswordHash;
    }
    server.Kill();
    ASSERT_TRUE(server.Start());
    // Made anew because the old connection ended with the process, with the port and the
    // certificate asked for again after the restart.
    HttpsTestClient client(server.Port(), server.Certificate());
    EXPECT_EQ(Player::Decoded<Endpoints::Login>(client.Call("PUT", "/Login", Body(login))).ErrorCode, ErrorCodes::OK);
    const Rq::LoginRequest byToken(QStringLiteral("Cleo"), {}, token, Common::Languages::English,
                                   Common::ClientOSs::Windows, QStringLiteral(QUIBBLIX_VERSION_FOR_TESTS));
    EXPECT_EQ(Player::Decoded<Endpoints::Login>(client.Call("PUT", "/Login", Body(byToken))).ErrorCode, ErrorCodes::OK);
    // After the kill and the restart, a regular stop must still end with exit code 0.
    EXPECT_EQ(server.Terminate(), 0);
}
