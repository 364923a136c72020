#pragma once

#include "server/http/HttpLimits.h"

#include <QByteArray>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Quibblix::Server {

// One request as it arrived.
struct HttpCall {
    std::string_view Method;
    std::string_view Target;
    std::string_view Body;
    const std::string& ClientAddress;
};

// The JSON body that answers a call (always sent with HTTP 200).
using CallAnswerer = std::function<QByteArray(const HttpCall&)>;

class HttpsSession;

// HTTPS with keep-alive on the io_context's thread: every call is answered there, one at a time.
class HttpsServer {
public:
    HttpsServer(boost::asio::io_context& io, const std::filesystem::path& certificateFile,
                const std::filesystem::path& keyFile, HttpLimits limits, CallAnswerer answerer);
    ~HttpsServer();

    // Starts accepting; throws when the address cannot be bound.
    void Listen(const boost::asio::ip::tcp::endpoint& endpoint);
    // The port it listens on (the one the system chose for port 0).
    unsigned short Port() const;

    // Stops accepting and closes idle connections; requests under way are answered first, and
    // whatever is still open after the limits' grace is closed. The io_context then runs out of work.
    void Stop();

private:
    friend class HttpsSession;
    static constexpr std::chrono::milliseconds SWEEP_PERIOD{100};

    void Accept();
    void Sweep();
    void Forget(HttpsSession* session);

    boost::asio::ssl::context tls;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer sweepTimer;
    std::chrono::steady_clock::time_point stopDeadline;
    HttpLimits limits;
    CallAnswerer answerer;
    std::unordered_set<HttpsSession*> sessions;
    bool stopping = false;
};

} // namespace Quibblix::Server
