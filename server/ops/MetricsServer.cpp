/*
 * Answers each accepted connection with one page of metrics and then ends it. Listen opens the
 * acceptor and starts Accept, which arms itself again after a connection until Stop closes the
 * acceptor. A connection becomes a MetricsExchange that its own pending handlers keep alive, so
 * the server holds no list of them and one under way can still finish after Stop.
 */
#include "server/ops/MetricsServer.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace Quibblix::Server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

struct MetricsExchange : std::enable_shared_from_this<MetricsExchange> {
    MetricsExchange(tcp::socket socket, std::string page) : stream(std::move(socket)), page(std::move(page)) {}

    void Start()
    {
        // This one limit of five seconds covers both reading the request and writing the answer,
        // since it is not set again in between.
        stream.expires_after(std::chrono::seconds(5));
        http::async_read(stream, buffer, request, [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec)
                return;
            self->response.result(http::status::ok);
            self->response.set(http::field::content_type, "text/plain; version=0.0.4; charset=utf-8");
            self->response.body() = std::move(self->page);
            self->response.keep_alive(false);
            // Sets Content-Length from the body, so it has to come after the body is filled.
            self->response.prepare_payload();
            http::async_write(self->stream, self->response, [self](error_code, std::size_t) {
                error_code ignored;
                self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            });
        });
    }

    beast::tcp_stream stream;
    std::string page;
    beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::response<http::string_body> response;
};

} // namespace

MetricsServer::MetricsServer(asio::io_context& io, std::function<std::string()> page)
    : acceptor(io), page(std::move(page))
{
}

void MetricsServer::Listen(const tcp::endpoint& endpoint)
{
    if (!endpoint.address().is_loopback())
        throw std::invalid_argument("the metrics page listens on a loopback address only");
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    Accept();
}

unsigned short MetricsServer::Port() const
{
    // With port 0 in the endpoint the system picks a free port, and this returns the one picked.
    return acceptor.local_endpoint().port();
}

void MetricsServer::Stop()
{
    error_code ignored;
    acceptor.close(ignored);
}

void MetricsServer::Accept()
{
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted)
            return;
        // The page is built here, before the request is read, so its figures are from the moment
        // of the connection.
        if (!ec)
            std::make_shared<MetricsExchange>(std::move(socket), page())->Start();
        Accept();
    });
}

} // namespace Quibblix::Server
