#include "server/https/HttpsServer.h"

#include "common/Log.h"
#include "net/wire/BaseServerResponse.h"
#include "net/wire/WireCodec.h"

#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <optional>

namespace Quibblix::Server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// One connection: handshake, then requests one after the other, each phase under its own time-out.
// A phase only sets its deadline; the server's sweep closes connections past theirs, which costs a
// request nothing (a timer per read and write costs a single-threaded server a good part of its rate).
class HttpsSession : public std::enable_shared_from_this<HttpsSession> {
public:
    HttpsSession(HttpsServer& server, tcp::socket socket)
        : server(&server), stream(std::move(socket), server.tls), limits(server.limits)
    {
        error_code ignored;
        const auto remote = beast::get_lowest_layer(stream).remote_endpoint(ignored);
        clientAddress = remote.address().to_string();
    }

    ~HttpsSession()
    {
        if (server)
            server->Forget(this);
    }

    void Start()
    {
        Expire(limits.HandshakeTimeout);
        stream.async_handshake(asio::ssl::stream_base::server,
                               [self = shared_from_this()](error_code ec) {
                                   if (ec)
                                       return self->Drop();
                                   self->WaitForRequest();
                               });
    }

    // The server stops: a connection between requests closes now, one within a request after its answer.
    void Stop()
    {
        if (waitingForRequest)
            beast::get_lowest_layer(stream).cancel();
    }

    // A deadline passed, or the grace is over: whatever is under way ends now.
    void Abort()
    {
        error_code ignored;
        beast::get_lowest_layer(stream).close(ignored);
    }

    bool Overdue(std::chrono::steady_clock::time_point now) const { return now > deadline; }

    // The server is going away before the session.
    void Detach()
    {
        server = nullptr;
        Abort();
    }

private:
    bool Stopping() const { return !server || server->stopping; }

    void Expire(std::chrono::milliseconds after) { deadline = std::chrono::steady_clock::now() + after; }

    // Keep-alive: the idle time-out runs until the next request's first byte, the header's from then.
    void WaitForRequest()
    {
        if (Stopping())
            return Close();
        if (buffer.size() > 0)
            return StartRequest();
        waitingForRequest = true;
        Expire(limits.IdleTimeout);
        stream.async_read_some(buffer.prepare(4096), [self = shared_from_this()](error_code ec, std::size_t bytes) {
            self->waitingForRequest = false;
            if (ec)
                return self->Drop();
            self->buffer.commit(bytes);
            self->StartRequest();
        });
    }

    // A request usually arrives whole in its first read: it is parsed from the buffer at once, and
    // only what is missing is waited for.
    void StartRequest()
    {
        parser.emplace();
        parser->header_limit(std::uint32_t(std::min<std::size_t>(limits.MaxHeaderBytes, UINT32_MAX)));
        parser->body_limit(limits.MaxBodyBytes);
        Expire(limits.HeaderTimeout);
        error_code ec;
        while (buffer.size() > 0 && !parser->is_done()) {
            const std::size_t used = parser->put(buffer.data(), ec);
            buffer.consume(used);
            if (ec || used == 0)
                break;
        }
        if (ec && ec != http::error::need_more)
            return ReadFailed(ec);
        if (parser->is_done())
            return Answer();
        if (parser->is_header_done())
            return ReadBody();
        http::async_read_header(stream, buffer, *parser, [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec)
                return self->ReadFailed(ec);
            self->ReadBody();
        });
    }

    void ReadBody()
    {
        Expire(limits.BodyTimeout);
        http::async_read(stream, buffer, *parser, [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec)
                return self->ReadFailed(ec);
            self->Answer();
        });
    }

    void ReadFailed(error_code ec)
    {
        if (ec == http::error::header_limit || ec == http::error::body_limit) {
            Common::Log::Warning(QStringLiteral("%1 request refused: %2")
                                     .arg(QString::fromStdString(clientAddress), QString::fromStdString(ec.message())));
            Common::Responses::BaseServerResponse refused;
            refused.ErrorCode = Common::Responses::ErrorCodes::InvalidOperation;
            return Respond(Wire::Encode(refused), false);
        }
        Drop();
    }

    void Answer()
    {
        const auto& request = parser->get();
        const HttpCall call{std::string_view(request.method_string().data(), request.method_string().size()),
                            std::string_view(request.target().data(), request.target().size()), request.body(),
                            clientAddress};
        const QByteArray body = server ? server->answerer(call) : QByteArray();
        Respond(body, request.keep_alive());
    }

    void Respond(const QByteArray& body, bool keepAlive)
    {
        response.emplace(http::status::ok, 11);
        response->set(http::field::content_type, "application/json; charset=utf-8");
        response->body().assign(body.constData(), std::size_t(body.size()));
        response->keep_alive(keepAlive && !Stopping());
        response->prepare_payload();
        Expire(limits.BodyTimeout);
        http::async_write(stream, *response, [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec)
                return self->Drop();
            if (!self->response->keep_alive())
                return self->Close();
            self->response.reset();
            self->WaitForRequest();
        });
    }

    // A close the peer is told of; it gets a moment to answer, then the socket goes.
    void Close()
    {
        Expire(std::chrono::milliseconds(1000));
        stream.async_shutdown([self = shared_from_this()](error_code) { self->Drop(); });
    }

    void Drop()
    {
        error_code ignored;
        beast::get_lowest_layer(stream).shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(stream).close(ignored);
    }

    HttpsServer* server;
    beast::ssl_stream<tcp::socket> stream;
    const HttpLimits limits;
    std::chrono::steady_clock::time_point deadline;
    std::string clientAddress;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::string_body>> response;
    bool waitingForRequest = false;
};

HttpsServer::HttpsServer(asio::io_context& io, const std::filesystem::path& certificateFile,
                         const std::filesystem::path& keyFile, HttpLimits limits, CallAnswerer answerer)
    : tls(asio::ssl::context::tls_server), acceptor(io), sweepTimer(io), limits(limits),
      answerer(std::move(answerer))
{
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    tls.use_certificate_chain_file(certificateFile.string());
    tls.use_private_key_file(keyFile.string(), asio::ssl::context::pem);
}

HttpsServer::~HttpsServer()
{
    for (HttpsSession* session : std::unordered_set<HttpsSession*>(sessions))
        session->Detach();
}

void HttpsServer::Listen(const tcp::endpoint& endpoint)
{
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    Accept();
    Sweep();
}

unsigned short HttpsServer::Port() const
{
    return acceptor.local_endpoint().port();
}

void HttpsServer::Accept()
{
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || stopping)
            return;
        if (!ec) {
            if (sessions.size() >= limits.MaxConnections) {
                socket.close(ec);
            } else {
                socket.set_option(tcp::no_delay(true), ec);
                auto session = std::make_shared<HttpsSession>(*this, std::move(socket));
                sessions.insert(session.get());
                session->Start();
            }
        }
        Accept();
    });
}

void HttpsServer::Forget(HttpsSession* session)
{
    sessions.erase(session);
    if (stopping && sessions.empty())
        sweepTimer.cancel();
}

// Closes the connections past their phase's deadline, and after a stop's grace all of them; ends
// once a stop has closed the last connection, so that the io_context runs out of work.
void HttpsServer::Sweep()
{
    sweepTimer.expires_after(SWEEP_PERIOD);
    sweepTimer.async_wait([this](error_code ec) {
        if (ec || (stopping && sessions.empty()))
            return;
        const auto now = std::chrono::steady_clock::now();
        const bool graceOver = stopping && now > stopDeadline;
        for (HttpsSession* session : std::unordered_set<HttpsSession*>(sessions))
            if (graceOver || session->Overdue(now))
                session->Abort();
        Sweep();
    });
}

void HttpsServer::Stop()
{
    if (stopping)
        return;
    stopping = true;
    stopDeadline = std::chrono::steady_clock::now() + limits.StopGrace;
    error_code ignored;
    acceptor.close(ignored);
    for (HttpsSession* session : std::unordered_set<HttpsSession*>(sessions))
        session->Stop();
    if (sessions.empty())
        sweepTimer.cancel();
}

} // namespace Quibblix::Server
