/*
 * Checks the agent that sends the game's web calls against a scripted HTTPS server: which answers
 * reach the caller's callback, what the tooltip tells the player and when a dead session leads to
 * the login window. A typical test scripts an answer for a path, makes the call, then steps the
 * frame loop until the callback or the call count shows that the call has ended. Answers are
 * delivered during those steps, so nothing arrives unless the loop is stepped. The session is
 * static state that supplies the id in many paths; the fixture sets it to S-1 and resets it around
 * each test.
 */
#include "app/root/Session.h"
#include "common/Error.h"
#include "i18n/Trans.h"
#include "net/agent/ServerInfoRefresh.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"
#include "net/session/ServerTooltip.h"
#include "platform/http/CertificatePin.h"
#include "support/LogCapture.h"
#include "support/ScriptedHttpsServer.h"
#include "support/Waits.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using namespace Net;
using Common::Responses::ErrorCodes;
using Common::Responses::PollPartyResponse;
using I18n::Trans;
using Root::Session;
namespace Endpoints = Wire::Endpoints;

class WordServiceAgentTest : public ::testing::Test {
protected:
    // The agent reaches its surroundings through these hooks. They read the fixture's members when
    // called, so a test can change `serverUrl` midway and the next call goes to the new address.
    WordServiceAgentTest()
        : agent(loop, {[this] { return serverUrl; }, [this] { return Platform::Http::Thumbprint(server.Certificate()); },
                       [this] { return debugMode; }, [this](const QObject* window) { return window == &loginWindow; },
                       [this](QObject* caller) { sentToLogin.append(caller); }})
    {
        // Session outlives the fixture, so it is reset here and in the destructor to keep one
        // test's login out of the next.
        Session::Reset();
        Session::SetID(u"S-1"_s);
    }
    ~WordServiceAgentTest() override { Session::Reset(); }

    // Runs frames until the condition holds.
    template <class Condition>
    ::testing::AssertionResult Frames(Condition condition, const std::string& what)
    {
        // The condition is looked at after a frame, since the frame is what may deliver the
        // answer.
        return WaitUntil([&] {
            loop.Step(0.016);
            return condition();
        }, what);
    }
    // Runs frames for a while, for what must not happen.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The wait lets Qt handle network events and the step gives the agent its frame; an
            // unwanted callback needs both to show itself.
            QTest::qWait(5);
            loop.Step(0.016);
        }
    }
    // The optional keeps three outcomes apart: empty while the callback has not run, a null
    // pointer for a failed call, otherwise a response. The callback holds a reference to `answer`,
    // which must therefore outlive the call.
    void Poll(QObject* window, std::optional<const PollPartyResponse*>& answer)
    {
        agent.Call<Endpoints::PollParty>(u"Waiting"_s, window, [&answer](const PollPartyResponse* response) { answer = response; },
                                         Session::ID(), 3);
    }

    ScriptedHttpsServer server;
    // Has to follow `server`, whose address it takes.
    QString serverUrl = server.BaseUrl();
    bool debugMode = false;
    QObject loginWindow;
    QObject gameWindow;
    QList<QObject*> sentToLogin;
    Ui::FrameLoop loop;
    ServerTooltip tooltip{loop};
    // Declared last so that it is destroyed first, while the loop, the server and the members its
    // hooks read still exist.
    WordServiceAgent agent;
};

TEST_F(WordServiceAgentTest, AnAnswerReachesItsCallbackInALaterFrameAndHidesItsWaitingText)
{
    EXPECT_EQ(agent.AvgCallRoundTripTimeSec(), 0);
    server.Script(u"PP/S-1/3"_s, {200, R"({"E":0})"});
    std::optional<const PollPartyResponse*> answer;
    ErrorCodes code = ErrorCodes::ServerError;
    agent.Call<Endpoints::PollParty>(u"Waiting"_s, &gameWindow, [&](const PollPartyResponse* response) {
        answer = response;
        // Copied inside the callback, so the later check does not depend on how long the response
        // lives.
        code = response->ErrorCode;
    }, Session::ID(), 3);
    // The waiting text and the path that caused it are there straight after the call, before any
    // frame has run.
    EXPECT_EQ(tooltip.TooltipText()->Text(), u"Waiting"_s);
    EXPECT_EQ(tooltip.CausedbyFunctionUrlWithParameters(), u"PP/S-1/3"_s);
    ASSERT_TRUE(Frames([&] { return answer.has_value(); }, "the answer"));
    EXPECT_EQ(code, ErrorCodes::OK);
    EXPECT_FALSE(tooltip.TooltipBackground()->Visible()) << "the call's own waiting text goes";
    EXPECT_EQ(agent.CallCount, 1);
    EXPECT_GT(agent.LastCallRoundTripTimeSec, 0);
    EXPECT_EQ(server.Requests().back().Target, "/PP/S-1/3") << "one slash between the address and the path";
}

TEST_F(WordServiceAgentTest, TransportFailuresAndTheServersOwnRefusalsEndAsThePlayerIsTold)
{
    // A failed call does reach its callback, with null, so a callback that reads the response has
    // to check for that first.
    server.Script(u"PP/S-1/3"_s, {500, {}});
    std::optional<const PollPartyResponse*> answer;
    Poll(&gameWindow, answer);
    ASSERT_TRUE(Frames([&] { return answer.has_value(); }, "the null answer"));
    EXPECT_EQ(*answer, nullptr);
    EXPECT_EQ(tooltip.TooltipText()->Text(), Trans::Get(Trans::Network::ServerError));
    EXPECT_EQ(tooltip.TooltipBackground()->Color(), tooltip.ColorError.name(QColor::HexArgb));

    // Answers that reach no callback: an empty body, an unreadable one, the codes for every call.
    const struct {
        QByteArray Body;
        QString Tooltip;
    } silent[] = {
        {"", u"Waiting"_s},
        {"{\"E\":", u"Waiting"_s},
        {R"({"E":2})", Trans::Get(Trans::Network::ServerError)},
        {R"({"E":3})", Trans::Get(Trans::Network::DOSAttackDetected)},
    };
    // Each round polls anew, which puts "Waiting" back, so the text checked belongs to this round.
    // The first two bodies leave it standing; codes 2 and 3 replace it with an error text.
    for (const auto& c : silent) {
        LogCapture log;
        server.Script(u"PP/S-1/3"_s, {200, c.Body});
        answer.reset();
        // No callback will come, so a rise in the call count is the sign that the call has ended.
        // It has to be read before the poll.
        const qint32 calls = agent.CallCount;
        Poll(&gameWindow, answer);
        ASSERT_TRUE(Frames([&] { return agent.CallCount > calls; }, "the call's end"));
        Frames(3);
        EXPECT_FALSE(answer.has_value()) << c.Body.constData();
        EXPECT_EQ(tooltip.TooltipText()->Text(), c.Tooltip) << c.Body.constData();
        // Only the cut-off JSON is logged as an error; an empty body is not.
        EXPECT_EQ(LogCapture::Errors().size(), c.Body == "{\"E\":" ? 1 : 0) << c.Body.constData();
    }

    // Nothing is expected to listen on port 1, so the connection itself fails, unlike the status
    // 500 above, and the player gets a different text.
    serverUrl = u"https://127.0.0.1:1/"_s;
    answer.reset();
    Poll(&gameWindow, answer);
    ASSERT_TRUE(Frames([&] { return answer.has_value(); }, "the null answer"));
    EXPECT_EQ(tooltip.TooltipText()->Text(), Trans::Get(Trans::Network::NoInternetConnection));
}

TEST_F(WordServiceAgentTest, ADeadSessionSendsThePlayerToTheLoginWindowUnlessItAskedItself)
{
    // Code 1 denies access. For a call from the game window the agent ends the session, reports
    // that window to the login hook and withholds the callback.
    server.Script(u"PP/S-1/3"_s, {200, R"({"E":1})"});
    std::optional<const PollPartyResponse*> answer;
    Poll(&gameWindow, answer);
    ASSERT_TRUE(Frames([&] { return !sentToLogin.isEmpty(); }, "the login window"));
    EXPECT_EQ(sentToLogin, (QList<QObject*>{&gameWindow}));
    EXPECT_FALSE(Session::IsLoggedIn());
    EXPECT_EQ(tooltip.TooltipText()->Text(), Trans::Get(Trans::Network::ConnectionLost));
    Frames(3);
    EXPECT_FALSE(answer.has_value());

    // The same code is an ordinary answer when the login window asked: the callback gets it, and
    // the list of windows sent to login stays at one entry.
    server.Script(u"Login"_s, {200, R"({"E":1,"S":"","P":""})"});
    std::optional<ErrorCodes> login;
    agent.Call<Endpoints::Login>(u"Logging in"_s, &loginWindow, Common::Requests::LoginRequest(u"anna"_s, u"secret"_s, {}, Common::Languages::English, Common::ClientOSs::Windows, u"1.0"_s),
                                 [&](const Common::Responses::LoginResponse* response) { login = response->ErrorCode; });
    ASSERT_TRUE(Frames([&] { return login.has_value(); }, "the login window's own answer"));
    EXPECT_EQ(*login, ErrorCodes::AccessDenied);
    EXPECT_EQ(sentToLogin.size(), 1);
}

// A report sent on the way out of a session, answered after the next login: the session it
// denies has ended, and the new one goes on.
TEST_F(WordServiceAgentTest, ADenialForASessionThatEndedSinceLeavesTheNewSession)
{
    // A held request stays open at the server until Release, which lets the test change the
    // session between request and answer.
    server.Script(u"Logout/S-1"_s, {.Held = true});
    std::optional<ErrorCodes> denied;
    agent.Call<Endpoints::Logout>({}, &gameWindow, [&](const Common::Responses::BaseServerResponse* response) {
        // A null response is recorded as OK, so a failed call fails the AccessDenied check below
        // instead of crashing here.
        denied = response ? response->ErrorCode : ErrorCodes::OK;
    }, u"S-1"_s);
    // The request must have arrived for S-1 before S-2 begins, or the denial would not be a late
    // one.
    ASSERT_TRUE(Frames([&] { return server.HeldCount() == 1; }, "the logout at the server"));
    Session::SetID(u"S-2"_s);
    server.Release(0, {200, R"({"E":1})"});
    ASSERT_TRUE(Frames([&] { return denied.has_value(); }, "the late denial"));
    // The callback still learns of the denial; only the consequences for the session are dropped.
    EXPECT_EQ(*denied, ErrorCodes::AccessDenied);
    EXPECT_TRUE(sentToLogin.isEmpty());
    EXPECT_EQ(Session::ID(), u"S-2"_s);
}

TEST_F(WordServiceAgentTest, ALaterCallsWaitingTextStaysWhenAnEarlierCallEnds)
{
    server.Script(u"PP/S-1/3"_s, {200, R"({"E":0})"});
    server.Script(u"JoinPartyAny/S-1/1"_s, {200, {}, true, false});
    std::optional<const PollPartyResponse*> answer;
    // The order matters: the poll goes first, so "Joining" replaces its text. The tooltip knows
    // which path its text belongs to, and the end of the poll leaves another call's text alone.
    Poll(&gameWindow, answer);
    agent.Call<Endpoints::JoinPartyAny>(u"Joining"_s, &gameWindow, nullptr, Session::ID(), Common::Languages::English);
    EXPECT_EQ(tooltip.TooltipText()->Text(), u"Joining"_s);
    ASSERT_TRUE(Frames([&] { return answer.has_value(); }, "the first answer"));
    EXPECT_TRUE(tooltip.TooltipBackground()->Visible());
    EXPECT_EQ(tooltip.CausedbyFunctionUrlWithParameters(), u"JoinPartyAny/S-1/1"_s);
}

TEST_F(WordServiceAgentTest, TypedTextsTravelAsOneSegmentEachAndBodiesAsJson)
{
    // A bare slash in "a/b" would split the text into two segments, so it travels as %2F; U+00C1
    // travels as its UTF-8 bytes C3 81. Code 55 still reaches the callback, unlike codes 2 and 3.
    server.Script(u"JoinPartyFriend/S-1/a%2Fb"_s, {200, R"({"E":55})"});
    server.Script(u"AddWatchedWord/S-1/%C3%81G"_s, {200, R"({"E":0})"});
    server.Script(u"AFW/S-1"_s, {200, R"({"E":0})"});
    int answers = 0;
    agent.Call<Endpoints::JoinPartyFriend>({}, &gameWindow, [&](auto*) { ++answers; }, Session::ID(), u"a/b"_s);
    agent.Call<Endpoints::AddWatchedWord>({}, &gameWindow, [&](auto*) { ++answers; }, Session::ID(), u"\u00C1G"_s);
    agent.Call<Endpoints::AddFoundWord>({}, &gameWindow, Common::Requests::AddFoundWordRequest(u"star3"_s),
                                        [&](auto*) { ++answers; }, Session::ID());
    ASSERT_TRUE(Frames([&] { return answers == 3; }, "three answers"));
    // Looked up by target, so the check does not rely on the order in which the three requests
    // arrived.
    const auto afw = std::find_if(server.Requests().begin(), server.Requests().end(),
                                  [](const auto& request) { return request.Target == "/AFW/S-1"; });
    ASSERT_NE(afw, server.Requests().end());
    EXPECT_EQ(afw->Verb, "PUT");
    EXPECT_EQ(afw->Headers.value("content-type"), "application/json");
    EXPECT_EQ(afw->Body, R"({"W":"star3"})");
}

TEST_F(WordServiceAgentTest, TheDebugLogNamesCallsButNoSecret)
{
    server.Script(u"Login"_s, {200, R"({"E":0,"S":"S-2","P":"token-xyz"})"});
    server.Script(u"Logout/S-1"_s, {200, R"({"E":0})"});
    LogCapture log;
    agent.DebugLogLevel = DebugLogLevels::CallUrlAndJson;
    bool done = false;
    agent.Call<Endpoints::Login>({}, &loginWindow, Common::Requests::LoginRequest(u"anna"_s, u"hunter2"_s, {}, Common::Languages::English, Common::ClientOSs::Windows, u"1.0"_s),
                                 [&](auto*) { done = true; });
    ASSERT_TRUE(Frames([&] { return done; }, "the login"));
    // Ending the session first means the S-1 of the next call is no longer the current id. A mask
    // that only compared with the current session would let it through.
    Session::Logout();
    done = false;
    agent.Call<Endpoints::Logout>({}, &gameWindow, [&](auto*) { done = true; }, u"S-1"_s);
    ASSERT_TRUE(Frames([&] { return done; }, "the logout"));
    QString all;
    for (const auto& line : LogCapture::Lines())
        all += line.text + u'\n';
    EXPECT_TRUE(all.contains(server.BaseUrl() + u"Login"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"Logout/***"_s)) << "the old session id of a logout too: " << all.toStdString();
    // Covers both directions: the password and the old id are sent, the token and the new id come
    // back in an answer.
    for (const QString& secret : {u"hunter2"_s, u"token-xyz"_s, u"S-1"_s, u"S-2"_s})
        EXPECT_FALSE(all.contains(secret)) << secret.toStdString() << " in " << all.toStdString();

    // Drops the lines of the first part, so the count below covers only the second login.
    LogCapture::Lines().clear();
    agent.DebugLogLevel = DebugLogLevels::CallUrl;
    done = false;
    agent.Call<Endpoints::Login>({}, &loginWindow, Common::Requests::LoginRequest(u"anna"_s, u"hunter2"_s, {}, Common::Languages::English, Common::ClientOSs::Windows, u"1.0"_s),
                                 [&](auto*) { done = true; });
    ASSERT_TRUE(Frames([&] { return done; }, "the login"));
    ASSERT_EQ(LogCapture::Lines().size(), 1) << "the address only";
    EXPECT_EQ(LogCapture::Lines().front().text, server.BaseUrl() + u"Login\r\n"_s);
}

TEST_F(WordServiceAgentTest, TheServersInfoIsAskedInTheSessionsLanguageWithoutASession)
{
    // The language is set before the logout and must survive it: the path asked for is 1 for
    // English and 2 for Android, with no session id.
    Session::SetLanguage(Common::Languages::English);
    Session::Logout();
    server.Script(u"GetServerInfo/1/2"_s, {200, R"({"E":0,"T":"/Date(1798279200000)/","Y":"0.1","Z":"0.3","R":900,"M":4000,"C":2.5,"A":3,"S":15,"P":2,"U":5,"G":40})"});
    // The refresh takes no callback, so this signal tells that the values have arrived; the spy
    // must exist before the call.
    QSignalSpy refreshed(&ServerInfo::Events(), &ServerInfoEvents::OnRefreshed);
    RefreshServerInfoFromServer(agent, Common::ClientOSs::Android);
    ASSERT_TRUE(Frames([&] { return refreshed.count() == 1; }, "the server's info"));
    EXPECT_EQ(ServerInfo::Values().ClientVersionLatest, u"0.3"_s);
    EXPECT_EQ(ServerInfo::Values().RecommendedPartyPollTimeMilisec, 900);
    EXPECT_EQ(ServerInfo::Values().LanguageUserRegisteredCount, 40);
    EXPECT_FALSE(tooltip.TooltipBackground()->Visible()) << "it shows no waiting text";

    server.Script(u"GetServerInfo/1/2"_s, {200, R"({"E":7})"});
    // The call count shows the end of this call. The 900 checked below is left from the first
    // answer, as this one carries no values.
    const qint32 calls = agent.CallCount;
    RefreshServerInfoFromServer(agent, Common::ClientOSs::Android);
    ASSERT_TRUE(Frames([&] { return agent.CallCount > calls; }, "the refused answer"));
    EXPECT_EQ(ServerInfo::Values().RecommendedPartyPollTimeMilisec, 900) << "another code changes nothing";
    // ServerInfo is static too, and the fixture's destructor resets only Session.
    ServerInfo::Reset();
}

TEST_F(WordServiceAgentTest, ABodyMustMatchTheVerbAndThereIsOneAgent)
{
    // Goes to Send directly, since Call takes no verb and could not produce these mismatches. The
    // errors are thrown at once, so no frame is run.
    const auto send = [this](ProtocolMethod method, std::optional<QByteArray> body) {
        agent.Send<PollPartyResponse>(method, {}, nullptr, u"PP/x/1"_s, std::move(body), nullptr);
    };
    const auto codeOf = [&](ProtocolMethod method, std::optional<QByteArray> body) -> QString {
        try {
            send(method, std::move(body));
        } catch (const Common::Error& error) {
            return QString::fromUtf8(error.what());
        }
        // Reached when nothing was thrown; an empty text matches none of the expected codes.
        return QString();
    };
    EXPECT_EQ(codeOf(ProtocolMethod::GET, QByteArray("{}")), u"ERROR-9943"_s);
    EXPECT_EQ(codeOf(ProtocolMethod::PUT, std::nullopt), u"ERROR-9944"_s);
    // A verb outside the known ones has an error of its own, even with a body present.
    EXPECT_EQ(codeOf(ProtocolMethod(7), QByteArray("{}")), u"ERROR-7102"_s);
    // The fixture's agent already holds the single place, and the failed second one must not take
    // it over.
    EXPECT_THROW(WordServiceAgent second(loop, {}), Common::Error);
    EXPECT_EQ(WordServiceAgent::The(), &agent);
}

} // namespace
} // namespace Quibblix::Test
