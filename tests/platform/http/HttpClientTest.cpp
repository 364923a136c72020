/*
 * Sends requests from the client over TLS to a local scripted server and checks both the result
 * handed back and what the server received. A test scripts the answer for a path, builds a request
 * with To and waits for its end with Send; tests about overlapping calls or a vanishing client use
 * the client's own asynchronous Send. The last test needs no network and feeds ClassifyFailure a
 * table of transfer ends.
 */
#include "platform/http/CertificatePin.h"
#include "platform/http/FailureKind.h"
#include "platform/http/HttpClient.h"
#include "support/ScriptedHttpsServer.h"
#include "support/Waits.h"

#include <QTcpServer>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using namespace Platform::Http;

// Each test gets a fresh fixture, so scripts and recorded requests do not carry over. The client
// is declared after the server and is therefore destroyed first, while the server still exists.
class HttpClientTest : public ::testing::Test {
protected:
    // The path is appended to the base address as it stands: "AFW/s1" arrives as "/AFW/s1", so
    // callers write no leading slash. The request is pinned to the server's own certificate, and a
    // test that wants a refusal changes the pin afterwards.
    HttpRequest To(const QString& path, HttpVerb verb = HttpVerb::Get, QByteArray body = {})
    {
        HttpRequest request;
        request.Verb = verb;
        request.Url = QUrl(server.BaseUrl() + path);
        request.Body = std::move(body);
        request.PinnedThumbprint = Thumbprint(server.Certificate());
        return request;
    }

    // Makes the asynchronous call blocking: the callback fills the optional and WaitUntil returns
    // once it holds a value. If that does not happen, the failure is recorded and a default result
    // lets the caller's checks go on.
    HttpResult Send(const HttpRequest& request)
    {
        std::optional<HttpResult> result;
        client.Send(request, [&](const HttpResult& done) { result = done; });
        EXPECT_TRUE(WaitUntil([&] { return result.has_value(); }, "the transfer's end"));
        return result.value_or(HttpResult{});
    }

    ScriptedHttpsServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, APinnedServerAnswersAndAPutCarriesItsJsonBody)
{
    server.Script(u"AFW/s1"_s, {200, R"({"E":0})"});
    const HttpResult result = Send(To(u"AFW/s1"_s, HttpVerb::Put, R"({"W":"star"})"));
    EXPECT_EQ(result.Failure, HttpFailure::None) << result.ErrorText.toStdString();
    EXPECT_EQ(result.Status, 200);
    EXPECT_EQ(result.Body, R"({"E":0})");
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(server.Requests().size(), 1);
    const auto& received = server.Requests().front();
    EXPECT_EQ(received.Verb, "PUT");
    EXPECT_EQ(received.Target, "/AFW/s1");
    EXPECT_EQ(received.Headers.value("content-type"), "application/json");
    EXPECT_EQ(received.Body, R"({"W":"star"})");

    server.Script(u"PP/s1/3"_s, {200, {}});
    // A second call through the same client and server, which is why the checks below look at the
    // last recorded request.
    const HttpResult get = Send(To(u"PP/s1/3"_s));
    EXPECT_EQ(get.Failure, HttpFailure::None);
    EXPECT_TRUE(get.Body.isEmpty()) << "an empty answer is the caller's to judge";
    EXPECT_EQ(server.Requests().back().Verb, "GET");
    EXPECT_FALSE(server.Requests().back().Headers.contains("content-type")) << "a GET has no body";
}

TEST_F(HttpClientTest, TheCertificateIsAcceptedExactlyWhenItHasThePinnedThumbprint)
{
    server.Script(u"GetServerInfo/1/2"_s, {200, R"({"E":0})"});
    HttpRequest request = To(u"GetServerInfo/1/2"_s);
    EXPECT_EQ(request.PinnedThumbprint.size(), 40);
    EXPECT_EQ(request.PinnedThumbprint, request.PinnedThumbprint.toUpper());
    EXPECT_EQ(Send(request).Failure, HttpFailure::None) << "a self-signed certificate stands for itself when pinned";

    // Swaps the first digit for one that surely differs, "0" for "1" and anything else for "0".
    // The pin keeps its length and form, so the refusal can come only from the mismatch.
    request.PinnedThumbprint.replace(0, 1, request.PinnedThumbprint[0] == u'0' ? u"1"_s : u"0"_s);
    EXPECT_EQ(Send(request).Failure, HttpFailure::Tls) << "another thumbprint";
    request.PinnedThumbprint = request.PinnedThumbprint.toLower();
    EXPECT_EQ(Send(request).Failure, HttpFailure::Tls) << "the comparison is exact";
    request.PinnedThumbprint.clear();
    EXPECT_EQ(Send(request).Failure, HttpFailure::Tls) << "without a pin the standard check refuses a self-signed one";
}

TEST_F(HttpClientTest, FailuresOfARealTransferAreSortedByKind)
{
    // The values after status and body are two flags: the first is set for the call that has to
    // time out, the second for the one that has to end as Other.
    server.Script(u"Status500"_s, {500, R"({"E":0})"});
    server.Script(u"Hang"_s, {200, {}, true, false});
    server.Script(u"Closed"_s, {200, {}, false, true});

    const HttpResult error = Send(To(u"Status500"_s));
    EXPECT_EQ(error.Failure, HttpFailure::HttpStatus);
    EXPECT_EQ(error.Status, 500);
    // The server did send a body with the 500, but a failed call does not pass it on.
    EXPECT_TRUE(error.Body.isEmpty());

    HttpRequest hang = To(u"Hang"_s);
    // Replaces the request's default limit to keep the wait short.
    hang.Limit = std::chrono::milliseconds(300);
    EXPECT_EQ(Send(hang).Failure, HttpFailure::Timeout) << "the limit is on the whole call";

    EXPECT_EQ(Send(To(u"Closed"_s)).Failure, HttpFailure::Other);

    // A port that was free a moment ago: nothing listens on it.
    QTcpServer probe;
    // Port 0 lets the system choose a free port. Its number has to be read before close(), since a
    // server that no longer listens reports 0.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    HttpRequest refused = To(u"PP/x/1"_s);
    refused.Url.setPort(port);
    EXPECT_EQ(Send(refused).Failure, HttpFailure::CannotConnect);
}

TEST_F(HttpClientTest, CallsRunSideBySideAndEndInTheOrderTheyFinish)
{
    // The slow call is sent first and ends only through its 400 ms limit, while the fast one is
    // answered at once. Were calls queued, the order would be slow, fast; the reverse shows that
    // the second did not wait for the first.
    server.Script(u"Slow"_s, {200, {}, true, false});
    server.Script(u"Fast"_s, {200, R"({"E":0})"});
    QStringList ended;
    HttpRequest slow = To(u"Slow"_s);
    slow.Limit = std::chrono::milliseconds(400);
    client.Send(slow, [&](const HttpResult&) { ended << u"slow"_s; });
    client.Send(To(u"Fast"_s), [&](const HttpResult&) { ended << u"fast"_s; });
    ASSERT_TRUE(WaitUntil([&] { return ended.size() == 2; }, "both calls"));
    EXPECT_EQ(ended, (QStringList{u"fast"_s, u"slow"_s}));
}

TEST_F(HttpClientTest, AClientThatGoesCallsNothingBack)
{
    server.Script(u"Hang"_s, {200, {}, true, false});
    bool called = false;
    {
        HttpClient brief;
        brief.Send(To(u"Hang"_s), [&](const HttpResult&) { called = true; });
        // Waits until the request has arrived, so that the client is destroyed with a call truly
        // under way. Otherwise the test could pass without having sent anything.
        ASSERT_TRUE(WaitUntil([&] { return !server.Requests().isEmpty(); }, "the request at the server"));
    }
    // Runs the event loop for a moment, giving a callback that was still queued the chance to show
    // itself. The flag lives outside the block and so outlasts the client.
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

// Pairs of rows differ in one value to show what decides. A 500 is HttpStatus, but NoNetwork once
// the first flag is set; an unresolved host turns from NotResolved to NoNetwork in the same way.
// With NoError and a 204 that flag changes nothing. A cancelled operation is Timeout with the
// second flag and Tls with the third, as the error code alone cannot tell them apart.
TEST(HttpFailureKind, NoNetworkFirstThenTheStatusThenTheTransportsErrorCode)
{
    using E = QNetworkReply::NetworkError;
    const struct {
        TransferEnd End;
        HttpFailure Expected;
    } cases[] = {
        {{E::NoError, 200, false, false, false}, HttpFailure::None},
        {{E::NoError, 204, true, false, false}, HttpFailure::None},
        {{E::HostNotFoundError, 0, true, false, false}, HttpFailure::NoNetwork},
        {{E::InternalServerError, 500, true, false, false}, HttpFailure::NoNetwork},
        {{E::InternalServerError, 500, false, false, false}, HttpFailure::HttpStatus},
        {{E::ContentNotFoundError, 404, false, false, false}, HttpFailure::HttpStatus},
        {{E::ConnectionRefusedError, 0, false, false, false}, HttpFailure::CannotConnect},
        {{E::TemporaryNetworkFailureError, 0, false, false, false}, HttpFailure::CannotConnect},
        {{E::SslHandshakeFailedError, 0, false, false, false}, HttpFailure::Tls},
        {{E::OperationCanceledError, 0, false, false, true}, HttpFailure::Tls},
        {{E::TimeoutError, 0, false, false, false}, HttpFailure::Timeout},
        {{E::OperationCanceledError, 0, false, true, false}, HttpFailure::Timeout},
        {{E::HostNotFoundError, 0, false, false, false}, HttpFailure::NotResolved},
        {{E::RemoteHostClosedError, 0, false, false, false}, HttpFailure::Other},
        {{E::UnknownNetworkError, 0, false, false, false}, HttpFailure::Other},
    };
    // The rows have no names, so a failure prints the error code and status to identify its row.
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyFailure(c.End), c.Expected) << int(c.End.Error) << " status " << c.End.Status;
}

} // namespace
} // namespace Quibblix::Test
