/*
 * Starts the real server program and observes it from outside through HTTPS replies, the metrics
 * page, its output and its exit code. The longer tests go through a ServerProcess, which gives the
 * ports and the certificate once it has started. Tests of the command line run the program
 * directly and wait for it to end. The log is checked after the process has stopped, when its
 * closing line can be expected too.
 */
#include "server/support/HttpsTestClient.h"
#include "server/support/ServerProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

using namespace Quibblix::Tests;
using namespace std::chrono_literals;

namespace {

// The metrics page over plain HTTP, as a scraper reads it.
std::string MetricsPage(unsigned short port)
{
    // A plain blocking exchange on an io_context that is never run, since synchronous operations
    // do not need the loop.
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    const std::string request = "GET /metrics HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    boost::asio::write(socket, boost::asio::buffer(request));
    std::string page;
    boost::system::error_code ec;
    // Reads until the server closes the connection, so the page is complete only because it does.
    // The end arrives as an error code, which is dropped. Another failure would leave a short
    // page, and the searches in it would then fail.
    boost::asio::read(socket, boost::asio::dynamic_buffer(page), ec);
    return page;
}

} // namespace

TEST(ServerProcess, ServesLogsWithoutSecretsCountsAndStopsCleanlyOnSigterm)
{
    ServerProcess server;
    ASSERT_TRUE(server.Start());
    // A SHA-1 digest has 20 bytes, which makes 40 hexadecimal digits.
    EXPECT_EQ(server.Thumbprint().size(), 40);
    {
        // Stays connected without sending a request until the server is terminated, to show that
        // such a connection does not delay the exit.
        HttpsTestClient idle(server.Port(), server.Certificate());
        HttpsTestClient client(server.Port(), server.Certificate());
        // None of these names an endpoint, so the three share the label unknown, in the metrics as
        // in the log. The first carries a marker in the place of a session, which must not turn up
        // in the output.
        for (const char* target : {"/NoSuchEndpoint/SECRETSESSION", "/", "//%zz/x"}) {
            const auto reply = client.Call("GET", target);
            ASSERT_TRUE(reply) << target;
            EXPECT_EQ(reply->Status, 200) << target;
            EXPECT_EQ(reply->Body, R"({"E":7})") << target;
            EXPECT_TRUE(reply->KeepAlive) << target;
        }
        // The endpoint is known but the session is not, which gives another code. The metric is
        // labelled with the route's pattern and not with the target, so the session stays out of
        // it.
        const auto poll = client.Call("GET", "/PP/SECRETSESSION/1");
        ASSERT_TRUE(poll);
        EXPECT_EQ(poll->Body, R"({"E":1})") << "an unknown session";
        // The page has to be fetched before the server is terminated, and after the calls it is to
        // count.
        const std::string page = MetricsPage(server.MetricsPort());
        EXPECT_NE(page.find("quibblix_requests_total{endpoint=\"unknown\",code=\"InvalidOperation\"} 3"),
                  std::string::npos)
            << page;
        EXPECT_NE(
            page.find("quibblix_requests_total{endpoint=\"PP/{session}/{changeCounter}\",code=\"AccessDenied\"} 1"),
            std::string::npos);
        EXPECT_NE(page.find("quibblix_parties 0"), std::string::npos);
        EXPECT_NE(page.find("quibblix_players_online 0"), std::string::npos);

        // An idle kept-alive connection does not hold the stop up.
        EXPECT_EQ(server.Terminate(), 0);
        EXPECT_TRUE(idle.ClosedWithin(1s));
    }
    const QString log = server.Output();
    EXPECT_EQ(log.count(QStringLiteral(" GET unknown InvalidOperation ")), 3) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral(" GET PP/{session}/{changeCounter} AccessDenied ")), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("SECRETSESSION")));
    EXPECT_TRUE(log.contains(QStringLiteral("quibblix-server stopped")));
}

TEST(ServerProcess, KeepsItsCertificateAcrossRestarts)
{
    ServerProcess server;
    ASSERT_TRUE(server.Start());
    const QString thumbprint = server.Thumbprint();
    // A kill gives the server no chance to save anything on the way out, so the certificate must
    // have been written at the start. The second start uses the same ServerProcess and must find
    // it again.
    server.Kill();
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(server.Thumbprint(), thumbprint);
    EXPECT_EQ(server.Terminate(), 0);
}

TEST(ServerProcess, BlocksAnAddressThatRunsItsBucketDry)
{
    // At 0.01 tokens per second a new token takes 100 seconds, so none comes back during the test
    // and exactly three calls are admitted.
    ServerProcess server(QStringLiteral("[limits]\nburst = 3\nper_second = 0.01\n"));
    ASSERT_TRUE(server.Start());
    HttpsTestClient client(server.Port(), server.Certificate());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(client.Call("GET", "/x")->Body, R"({"E":7})");
    // The targets differ, yet all three get the same refusal, because the block applies to the
    // address and not to one endpoint. The status stays 200 and only the code in the body tells of
    // it.
    for (const char* target : {"/x", "/Login", "/PP/s/1"}) {
        const auto reply = client.Call("GET", target);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Status, 200);
        EXPECT_EQ(reply->Body, R"({"E":3})") << target;
    }
    EXPECT_EQ(server.Terminate(), 0);
    EXPECT_EQ(server.Output().count(QStringLiteral("DOSAttackDetected")), 3);
}

TEST(ServerProcess, RefusesToStartOnAWrongConfigOrCommandLine)
{
    struct Case {
        QString config;
        QStringList arguments;
        QString error;
    };
    // Some cases are wrong in the config and others in the arguments. The error is just a fragment
    // that the output must contain, such as the key or option at fault.
    const Case cases[] = {
        {QStringLiteral("[http]\nmax_body_bytes = \"big\"\n"), {}, QStringLiteral("http.max_body_bytes")},
        {QStringLiteral("[metrics]\nlisten = \"0.0.0.0:0\"\n"), {}, QStringLiteral("loopback")},
        {{}, {QStringLiteral("--listen"), QStringLiteral("nowhere")}, QStringLiteral("ADDR:PORT")},
        {{}, {QStringLiteral("--cert"), QStringLiteral(QUIBBLIX_SOURCE_DIR "/README.md")}, QStringLiteral("--key")},
        {{}, {QStringLiteral("no-such-command")}, QStringLiteral("no-such-command")},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        QStringList arguments{QStringLiteral("--data"), folder.filePath(QStringLiteral("data"))};
        // The file object ends with this block, which closes it and writes its content out before
        // the process starts.
        if (!c.config.isEmpty()) {
            QFile config(folder.filePath(QStringLiteral("server.toml")));
            ASSERT_TRUE(config.open(QIODevice::WriteOnly));
            config.write(c.config.toUtf8());
            arguments << QStringLiteral("--config") << config.fileName();
        }
        // The default address is added only when the case brings none of its own, so the option is
        // not given twice.
        if (!c.arguments.contains(QStringLiteral("--listen")))
            arguments << QStringLiteral("--listen") << QStringLiteral("127.0.0.1:0");
        QProcess process;
        process.start(QStringLiteral(QUIBBLIX_SERVER_EXE), arguments + c.arguments);
        // A server that accepted the wrong input would keep running, and this wait would fail
        // after ten seconds. The QProcess destructor then kills it.
        ASSERT_TRUE(process.waitForFinished(10'000)) << c.error.toStdString();
        EXPECT_NE(process.exitCode(), 0) << c.error.toStdString();
        // Both streams are joined, so the test does not depend on which one carries the message.
        const QString text = QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput());
        EXPECT_TRUE(text.contains(c.error)) << text.toStdString();
    }
}

TEST(ServerProcess, HelpNamesEveryOption)
{
    QProcess process;
    process.start(QStringLiteral(QUIBBLIX_SERVER_EXE), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(10'000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* option : {"--data", "--listen", "--cert", "--key", "--config", "127.0.0.1:7000"})
        EXPECT_TRUE(text.contains(QLatin1StringView(option))) << option;
}
