#pragma once

#include "server/app/Services.h"
#include "server/https/HttpsServer.h"
#include "server/http/Router.h"
#include "server/ops/CommandLine.h"
#include "server/ops/Config.h"
#include "server/ops/Metrics.h"
#include "server/ops/MetricsServer.h"
#include "server/ops/RateLimiter.h"
#include "server/ops/RequestLog.h"

#include <QDateTime>
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <memory>

namespace Quibblix::Server {

// The running server: builds the services, registers every group's routes, and serves HTTPS and
// the metrics page on one io_context thread until SIGTERM or SIGINT.
class ServerApp {
public:
    ServerApp(const ServerOptions& options, const Config& config);
    ~ServerApp();

    // Serves until a stop signal, then answers the requests under way, persists and returns 0.
    int Run();

    // For a test that runs the server in its own process, on another thread than Run's.
    unsigned short Port() const { return https->Port(); }
    // Runs the task on the server's thread, where the services may be used.
    void Post(std::function<void(Server::Services&)> task);
    // As a stop signal does.
    void RequestStop();

private:
    QByteArray Answer(const HttpCall& call);
    void ScheduleTick();
    void Tick();
    void Stop();

    boost::asio::io_context io;
    Router router;
    std::unique_ptr<Services> services;
    Metrics metrics;
    RequestLog requestLog;
    RateLimiter limiter;
    std::unique_ptr<HttpsServer> https;
    std::unique_ptr<MetricsServer> metricsServer;
    boost::asio::steady_timer ticker;
    boost::asio::signal_set signals;
    qint64 lastFlushMs = 0;
    qint64 lastSweepMs = 0;
};

} // namespace Quibblix::Server
