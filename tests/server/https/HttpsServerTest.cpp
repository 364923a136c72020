/*
 * Runs an HttpsServer on loopback and talks to it through a TLS client, checking keep-alive, size
 * limits, stalled connections and an orderly stop. The fixture makes a certificate, starts
 * listening and only then runs the io_context on a second thread. Calls arrive through a handler
 * that records them under a mutex, and the test thread reads a copy under the same mutex. A stop
 * is posted to the loop, which ends once it has no work left, and the fixture's destructor relies
 * on that to join the thread.
 */
#include "server/https/HttpsServer.h"
#include "server/ops/SelfSignedCertificate.h"
#include "server/support/HttpsTestClient.h"

#include <QTemporaryDir>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace Quibblix;
using namespace Quibblix::Server;
using Tests::HttpsTestClient;
using namespace std::chrono_literals;

namespace {

// Holds strings of its own, so a record stays readable after the handler has returned and the
// HttpCall is gone.
struct SeenCall {
    std::string Method, Target, Body, ClientAddress;
};

// An HttpsServer on 127.0.0.1 running on a thread of its own, answering every call with a body
// that names the call's target, and recording what it was called with.
class RunningServer {
public:
    explicit RunningServer(HttpLimits limits)
    {
        // The certificate and key must exist before the server is built, because it is given their
        // paths. Clients later use the same certificate file.
        files = EnsureSelfSignedCertificate(folder.path().toStdString());
        server = std::make_unique<HttpsServer>(io, files.Certificate, files.Key, limits, [this](const HttpCall& call) {
            // Calls() reads the list from the test's thread, so the handler has to take the same
            // lock before it appends.
            std::lock_guard lock(mutex);
            calls.push_back({std::string(call.Method), std::string(call.Target), std::string(call.Body),
                             call.ClientAddress});
            // The target is copied by pointer and length, so it needs no terminating zero. It is
            // not escaped for JSON, so a test target should hold no quote or backslash.
            return QByteArray(R"({"E":0,"T":")") + QByteArray(call.Target.data(), qsizetype(call.Target.size())) +
                   "\"}";
        });
        // Port 0 lets the system choose a free port, which Client() then asks the server for.
        // Listening comes before the thread starts because run() returns at once when the
        // io_context has no work.
        server->Listen({boost::asio::ip::make_address("127.0.0.1"), 0});
        thread = std::thread([this] { io.run(); });
    }

    ~RunningServer()
    {
        // The stop must come before the join, since run() goes on while work is left. After a test
        // that has already stopped the server, this second stop is posted to a loop that has ended
        // and simply never runs.
        Stop();
        thread.join();
    }

    HttpsTestClient Client() const { return HttpsTestClient(server->Port(), files.Certificate); }

    void Stop()
    {
        // Posting makes the server stop on the loop's own thread, not in the middle of one of its
        // handlers. The call returns before the stop has happened, so a test must wait for its
        // effects.
        boost::asio::post(io, [this] { server->Stop(); });
    }

    // Whether the server's loop ran out of work (every connection closed) within the limit.
    bool StoppedWithin(std::chrono::milliseconds limit)
    {
        // Polls every 10 ms, so it may overrun the limit by about one sleep. The state is read
        // once more at the end, so a stop during the last sleep still counts.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!io.stopped() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        return io.stopped();
    }

    std::vector<SeenCall> Calls()
    {
        std::lock_guard lock(mutex);
        return calls;
    }

private:
    // Members are destroyed in reverse order, so the server goes before the io_context it was
    // built on, and the folder with the certificate goes last.
    QTemporaryDir folder;
    CertificateFiles files;
    boost::asio::io_context io;
    std::unique_ptr<HttpsServer> server;
    std::thread thread;
    std::mutex mutex;
    std::vector<SeenCall> calls;
};

// The header and body time-outs are far below the waits in the tests, while the idle one is far
// above them, so a quick close can be traced to one phase.
HttpLimits ShortLimits()
{
    HttpLimits limits;
    limits.MaxHeaderBytes = 2048;
    limits.MaxBodyBytes = 4096;
    limits.HeaderTimeout = 300ms;
    limits.BodyTimeout = 300ms;
    limits.IdleTimeout = 10s;
    limits.StopGrace = 2s;
    return limits;
}

const std::string REFUSED = R"({"E":7})";

} // namespace

TEST(HttpsServer, KeepsTheConnectionAliveAndPassesEachCallAsItCame)
{
    RunningServer server(ShortLimits());
    HttpsTestClient client = server.Client();

    // Decoding %2F, turning the plus into a blank or merging the double slash would each change
    // this target, and both the echoed body and the recorded call would show it.
    const auto first = client.Call("GET", "/PP/a%2Fb+c//1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Status, 200);
    EXPECT_TRUE(first->KeepAlive);
    EXPECT_EQ(first->Body, R"({"E":0,"T":"/PP/a%2Fb+c//1"})");
    const auto second = client.Call("PUT", "/AFW/s", R"({"W":"ALMA"})");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Status, 200);

    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Method, "GET");
    EXPECT_EQ(calls[0].Target, "/PP/a%2Fb+c//1");
    EXPECT_EQ(calls[1].Method, "PUT");
    EXPECT_EQ(calls[1].Body, R"({"W":"ALMA"})");
    EXPECT_EQ(calls[1].ClientAddress, "127.0.0.1");
}

TEST(HttpsServer, ClosesAfterAnAnswerWhenTheClientAsksTo)
{
    RunningServer server(ShortLimits());
    HttpsTestClient client = server.Client();
    ASSERT_TRUE(client.SendRaw("GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    const auto reply = client.ReadReply();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->KeepAlive);
    EXPECT_TRUE(client.ClosedWithin(2s));
}

TEST(HttpsServer, RefusesOversizedRequestsWithInvalidOperationAndCloses)
{
    struct Case {
        const char* what;
        std::string request;
    };
    // The header case sends over 4000 bytes against a limit of 2048. The second declares 100000
    // bytes against 4096 but sends one, so the refusal has to rest on the declared length. The
    // chunk size 2000 is hexadecimal, 8192 bytes, and no total is declared, so the server has to
    // count what arrives.
    const Case cases[] = {
        {"header", "GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: " + std::string(4000, 'a') + "\r\n\r\n"},
        {"declared body", "PUT /x HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n{"},
        {"chunked body", "PUT /x HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n2000\r\n" +
                             std::string(0x2000, 'a') + "\r\n0\r\n\r\n"},
    };
    for (const Case& c : cases) {
        // A new server for each case keeps the check for an empty call list from seeing calls of
        // an earlier case.
        RunningServer server(ShortLimits());
        HttpsTestClient client = server.Client();
        ASSERT_TRUE(client.SendRaw(c.request)) << c.what;
        const auto reply = client.ReadReply();
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->Status, 200) << c.what;
        EXPECT_EQ(reply->Body, REFUSED) << c.what;
        EXPECT_FALSE(reply->KeepAlive) << c.what;
        EXPECT_TRUE(client.ClosedWithin(2s)) << c.what;
        EXPECT_TRUE(server.Calls().empty()) << c.what;
    }
}

TEST(HttpsServer, ClosesConnectionsThatStallInAnyPhase)
{
    struct Case {
        const char* what;
        std::string sent;
        std::chrono::milliseconds idle;
    };
    // The idle time-out is long where another phase's short one must act on its own.
    const Case cases[] = {
        {"idle between requests", "", 300ms},
        {"half a header", "GET /x HTTP/1.1\r\nHost: 127.", 10s},
        {"half a body", "PUT /x HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n{\"W", 10s},
    };
    for (const Case& c : cases) {
        HttpLimits limits = ShortLimits();
        limits.IdleTimeout = c.idle;
        RunningServer server(limits);
        HttpsTestClient client = server.Client();
        // The idle case sends nothing after connecting, so the idle time-out must also cover a
        // connection that has not made its first request.
        if (!c.sent.empty()) {
            ASSERT_TRUE(client.SendRaw(c.sent)) << c.what;
        }
        // Three seconds lies between the 300 ms and the 10 s time-outs. With half a header sent, a
        // close in that time must come from the header time-out, as the idle one would act too
        // late.
        EXPECT_TRUE(client.ClosedWithin(3s)) << c.what;
        EXPECT_TRUE(server.Calls().empty()) << c.what;
    }
}

TEST(HttpsServer, StopAnswersTheRequestUnderWayThenEndsEveryConnection)
{
    RunningServer server(ShortLimits());
    HttpsTestClient idle = server.Client();
    HttpsTestClient busy = server.Client();
    // One complete call leaves this connection kept alive between two requests when the stop
    // arrives.
    ASSERT_TRUE(idle.Call("GET", "/first"));
    // Twelve bytes are declared and five are sent. The remaining seven follow after the stop,
    // which makes this the request under way.
    ASSERT_TRUE(busy.SendRaw("PUT /AFW/s HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 12\r\n\r\n{\"W\":"));
    // Gives the server time to read the partial request before the stop. The pause must stay well
    // below the 300 ms body time-out, or the connection would be closed for stalling.
    std::this_thread::sleep_for(50ms);

    server.Stop();
    EXPECT_TRUE(idle.ClosedWithin(2s));
    ASSERT_TRUE(busy.SendRaw("\"ALMA\"}"));
    const auto reply = busy.ReadReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Status, 200);
    EXPECT_FALSE(reply->KeepAlive);
    EXPECT_TRUE(busy.ClosedWithin(2s));
    EXPECT_TRUE(server.StoppedWithin(3s));
    // The listening socket must be gone too, so a new client cannot connect.
    EXPECT_THROW(server.Client(), std::runtime_error);
}
