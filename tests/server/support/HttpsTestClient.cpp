/*
 * Drives asynchronous Asio and Beast operations one at a time and makes each look like a blocking
 * call with a time limit. The constructor sets up certificate checks, connects and completes the
 * handshake; after that, Call writes a request and reads its reply, while SendRaw and ReadReply do
 * the two halves separately. All of them go through RunFor, which turns completion, failure or
 * timeout into one error code. The stream and its read buffer are shared by all calls on the
 * connection.
 */
#include "server/support/HttpsTestClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <stdexcept>

namespace Quibblix::Tests {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

// The member order matters: the stream is built from io and tls, so both must be constructed
// before it and destroyed after it.
struct HttpsTestClient::Connection {
    Connection() : tls(asio::ssl::context::tls_client), stream(io, tls) {}

    template <class Operation>
    error_code RunFor(std::chrono::milliseconds limit, Operation operation);

    asio::io_context io;
    asio::ssl::context tls;
    asio::ssl::stream<beast::tcp_stream> stream;
    // Kept between replies, because a read may take in bytes beyond the end of one response, and
    // these belong to the next.
    beast::flat_buffer buffer;
};

// Starts the operation with a handler that records its error code, then runs the context until the
// handler is called or the limit passes. An empty code means success.
template <class Operation>
error_code HttpsTestClient::Connection::RunFor(std::chrono::milliseconds limit, Operation operation)
{
    error_code result = asio::error::timed_out;
    bool done = false;
    operation([&](error_code ec, auto&&...) {
        result = ec;
        done = true;
    });
    // A context that has run out of work stays stopped, and without the restart the next run would
    // return at once.
    io.restart();
    io.run_for(limit);
    if (!done) {
        // The pending handler refers to locals here and the operation to buffers of the caller, so
        // it must finish before this returns. Cancelling makes it complete soon, and the second
        // run delivers it.
        beast::get_lowest_layer(stream).cancel();
        io.restart();
        io.run();
        // The cancelled handler has stored its own error; this replaces it so that callers can
        // tell a timeout from a closed connection.
        result = asio::error::timed_out;
    }
    return result;
}

HttpsTestClient::HttpsTestClient(unsigned short port, const std::filesystem::path& certificate)
    : connection(std::make_unique<Connection>())
{
    // Trust and name checks have to be in place before the handshake, which is where they are
    // applied.
    connection->tls.load_verify_file(certificate.string());
    connection->stream.set_verify_mode(asio::ssl::verify_peer);
    connection->stream.set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
    const asio::ip::tcp::endpoint server(asio::ip::make_address("127.0.0.1"), port);
    if (connection->RunFor(std::chrono::seconds(5), [&](auto handler) {
            beast::get_lowest_layer(connection->stream).async_connect(server, handler);
        }))
        throw std::runtime_error("cannot connect");
    if (const error_code ec = connection->RunFor(std::chrono::seconds(5), [&](auto handler) {
            connection->stream.async_handshake(asio::ssl::stream_base::client, handler);
        }))
        throw std::runtime_error("handshake failed: " + ec.message());
}

HttpsTestClient::~HttpsTestClient()
{
    // Takes the error overload so that the destructor does not throw; the socket is closed without
    // a TLS shutdown.
    error_code ignored;
    beast::get_lowest_layer(connection->stream).socket().close(ignored);
}

std::optional<HttpsTestClient::Reply> HttpsTestClient::Call(std::string_view method, std::string_view target,
                                                            std::string_view body)
{
    http::request<http::string_body> request(http::string_to_verb({method.data(), method.size()}),
                                             {target.data(), target.size()}, 11);
    request.set(http::field::host, "127.0.0.1");
    // A PUT is marked as JSON even when its body is empty; other methods are marked only when they
    // have one.
    if (!body.empty() || method == "PUT") {
        request.set(http::field::content_type, "application/json");
        request.body() = std::string(body);
    }
    request.keep_alive(true);
    // Derives the length header from the body, so it has to follow the body's assignment.
    request.prepare_payload();
    if (connection->RunFor(std::chrono::seconds(5),
                           [&](auto handler) { http::async_write(connection->stream, request, handler); }))
        return std::nullopt;
    return ReadReply();
}

bool HttpsTestClient::SendRaw(std::string_view bytes)
{
    return !connection->RunFor(std::chrono::seconds(5), [&](auto handler) {
        asio::async_write(connection->stream, asio::buffer(bytes.data(), bytes.size()), handler);
    });
}

std::optional<HttpsTestClient::Reply> HttpsTestClient::ReadReply(std::chrono::milliseconds limit)
{
    http::response<http::string_body> response;
    if (connection->RunFor(limit, [&](auto handler) {
            http::async_read(connection->stream, connection->buffer, response, handler);
        }))
        return std::nullopt;
    return Reply{int(response.result_int()), response.body(), response.keep_alive()};
}

bool HttpsTestClient::ClosedWithin(std::chrono::milliseconds limit)
{
    char byte;
    const error_code ec = connection->RunFor(
        limit, [&](auto handler) { connection->stream.async_read_some(asio::buffer(&byte, 1), handler); });
    // Only an error other than the timeout counts as closed. If a byte arrives there is no error,
    // and the answer is false.
    return ec && ec != asio::error::timed_out;
}

} // namespace Quibblix::Tests
