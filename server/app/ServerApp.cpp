/*
 * Puts the whole server on one io_context. The constructor opens the HTTPS and metrics listeners,
 * builds the services that register their routes, and reports on the configuration; Run then
 * drives the event loop until a stop empties it. Each request goes through Answer, which asks the
 * rate limiter, dispatches to the router, and records the outcome in the log and the metrics. A
 * repeating timer advances the services and does the periodic flushing and sweeping on the same
 * thread, so the services need no locks here.
 */
#include "server/app/ServerApp.h"

#include "common/Log.h"
#include "server/ops/HttpSettings.h"
#include "server/ops/SelfSignedCertificate.h"

#include <QStringList>
#include <boost/asio/post.hpp>
#include <chrono>
#include <csignal>
#include <iostream>

namespace Quibblix::Server {

namespace asio = boost::asio;
using Common::Responses::ErrorCodes;

namespace {

// The clock of the rate limits and durations: steady, never set back.
qint64 SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The pause between ticks, and so roughly how finely party time moves forward.
constexpr std::chrono::milliseconds TICK{250};

// By default the metrics listen on the loopback address, one port above the HTTPS one: 8443 gives
// 8444. Port 0, which lets the system pick, stays 0 instead of becoming 1.
asio::ip::tcp::endpoint MetricsAddress(const ConfigSection& section, const asio::ip::tcp::endpoint& listen)
{
    const unsigned short port = listen.port() == 0 ? 0 : static_cast<unsigned short>(listen.port() + 1);
    return ParseListenAddress(section.Text("listen", "127.0.0.1:" + std::to_string(port)));
}

} // namespace

// The timer and the signal set are built on io, which the class declares before them. Listening
// starts before the services exist, which works because asio runs handlers only inside io.run, and
// Run calls that after construction.
ServerApp::ServerApp(const ServerOptions& options, const Config& config)
    : requestLog(stdout), limiter(ReadRateLimits(config.Section("limits"))), ticker(io), signals(io, SIGTERM, SIGINT)
{
    CertificateFiles tls{options.CertificateFile, options.KeyFile};
    // Without a certificate both paths are replaced together, so certificate and key come as a
    // pair.
    if (tls.Certificate.empty())
        tls = EnsureSelfSignedCertificate(options.DataFolder);
    const auto listen = ParseListenAddress(options.Listen);

    https = std::make_unique<HttpsServer>(io, tls.Certificate, tls.Key, ReadHttpLimits(config.Section("http")),
                                          [this](const HttpCall& call) { return Answer(call); });
    https->Listen(listen);

    const ConfigSection metricsSection = config.Section("metrics");
    const bool metricsOn = metricsSection.Flag("enabled", true);
    // Worked out even when metrics are off, so the listen key has been read before the unread keys
    // are listed below.
    const auto metricsAddress = MetricsAddress(metricsSection, listen);
    if (metricsOn) {
        metricsServer = std::make_unique<MetricsServer>(io, [this] { return metrics.Page(); });
        metricsServer->Listen(metricsAddress);
    }

    services = std::make_unique<Services>(router, options, config);
    // A first tick sets the gauges before the metrics page can be asked for.
    services->Tick(QDateTime::currentDateTimeUtc(), metrics);

    // Must follow the services' construction: a key counts as unknown if nothing has read it by
    // now.
    for (const std::string& key : config.UnreadKeys())
        Common::Log::Warning(QStringLiteral("config: unknown key %1").arg(QString::fromStdString(key)));
    if (const auto missing = router.Unhandled(); !missing.empty()) {
        QStringList names;
        for (std::string_view name : missing)
            names << QString::fromLatin1(name.data(), qsizetype(name.size()));
        Common::Log::Debug(QStringLiteral("endpoints without a handler yet: %1").arg(names.join(QStringLiteral(", "))));
    }

    // An IPv6 address needs brackets in a URL. The port is asked of the server because the
    // configured one may be 0.
    std::cout << "quibblix-server listening on https://" << (listen.address().is_v6() ? "[" : "")
              << listen.address().to_string() << (listen.address().is_v6() ? "]" : "") << ":" << https->Port()
              << "\ncertificate SHA-1 thumbprint: " << CertificateThumbprint(tls.Certificate) << "\n";
    if (metricsServer)
        std::cout << "metrics on http://" << metricsAddress.address().to_string() << ":" << metricsServer->Port()
                  << "/metrics\n";
    std::cout << std::flush;
}

ServerApp::~ServerApp() = default;

int ServerApp::Run()
{
    // Stop cancels this wait, which then arrives with an error and does not call Stop again.
    signals.async_wait([this](boost::system::error_code ec, int) {
        if (!ec)
            Stop();
    });
    ScheduleTick();
    // Returns when no work is left on the io_context, so the flush below also covers the requests
    // finished during the stop.
    io.run();
    requestLog.Flush();
    std::cout << "quibblix-server stopped" << std::endl;
    return 0;
}

// The task is queued and runs inside io.run, in turn with requests and ticks; the caller does not
// wait for it.
void ServerApp::Post(std::function<void(Server::Services&)> task)
{
    asio::post(io, [this, task = std::move(task)] { task(*services); });
}

void ServerApp::RequestStop()
{
    // Posted because the timer, signals and servers may not be touched from another thread while
    // the loop uses them.
    asio::post(io, [this] { Stop(); });
}

// Ends each source of pending work, since one left open would keep io.run from returning.
void ServerApp::Stop()
{
    signals.cancel();
    https->Stop();
    if (metricsServer)
        metricsServer->Stop();
    ticker.cancel();
}

QByteArray ServerApp::Answer(const HttpCall& call)
{
    const qint64 startMs = SteadyMs();
    const auto start = std::chrono::steady_clock::now();
    const QDateTime nowUtc = QDateTime::currentDateTimeUtc();
    RouteAnswer answer;
    // The limiter gets steady time, so a change of the system clock cannot stretch or shorten its
    // windows.
    if (limiter.Admit(call.ClientAddress, RawPathName(call.Target), startMs)) {
        answer = router.Dispatch(call.Method, call.Target, call.Body, CallContext{call.ClientAddress, nowUtc});
    } else {
        // A refused call never reaches a handler, but still gets an encoded response body and is
        // logged and counted like the others.
        Common::Responses::BaseServerResponse refused;
        refused.ErrorCode = ErrorCodes::DOSAttackDetected;
        answer = {Wire::Encode(refused), router.PathTemplateOf(call.Target), refused.ErrorCode, {}};
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Uses the path template, not the raw target, so calls to one endpoint share one name in the
    // log and the metrics.
    requestLog.Write(nowUtc, call.ClientAddress, call.Method, answer.PathTemplate, answer.Code, seconds);
    metrics.Record(answer.PathTemplate, answer.Code, seconds);
    if (!answer.Fault.empty())
        Common::Log::Error(QStringLiteral("%1 failed: %2")
                               .arg(QLatin1StringView(answer.PathTemplate), QString::fromStdString(answer.Fault)));
    return answer.Body;
}

void ServerApp::ScheduleTick()
{
    ticker.expires_after(TICK);
    ticker.async_wait([this](boost::system::error_code ec) {
        if (ec)
            return;
        // The timer is armed again only after the tick is done, so a slow tick delays the next one
        // and ticks never overlap.
        Tick();
        ScheduleTick();
    });
}

void ServerApp::Tick()
{
    services->Tick(QDateTime::currentDateTimeUtc(), metrics);
    const qint64 nowMs = SteadyMs();
    // With a tick of 250 ms this is about every fourth tick; the sweep below comes about every
    // 240th.
    if (nowMs - lastFlushMs >= 1000) {
        requestLog.Flush();
        lastFlushMs = nowMs;
    }
    if (nowMs - lastSweepMs >= 60'000) {
        limiter.Sweep(nowMs);
        lastSweepMs = nowMs;
    }
}

} // namespace Quibblix::Server
