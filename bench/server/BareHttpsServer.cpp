// The reference the game server's HTTPS stack is measured against: the plainest Beast HTTPS
// server, one thread, keep-alive, every request answered with the same JSON body of BODY_BYTES
// (the size of the game server's answer it is compared with).
// bench_server_bare CERT KEY PORT BODY_BYTES
#include <utility> // before Boost 1.74's awaitable.hpp, which uses std::exchange without it

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <algorithm>
#include <iostream>
#include <string>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

namespace {

std::string body;

asio::awaitable<void> Serve(tcp::socket socket, asio::ssl::context& tls)
{
    beast::ssl_stream<tcp::socket> stream(std::move(socket), tls);
    try {
        co_await stream.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
        beast::flat_buffer buffer;
        for (;;) {
            http::request<http::string_body> request;
            co_await http::async_read(stream, buffer, request, asio::use_awaitable);
            http::response<http::string_body> response(http::status::ok, 11);
            response.set(http::field::content_type, "application/json; charset=utf-8");
            response.body() = body;
            response.keep_alive(request.keep_alive());
            response.prepare_payload();
            co_await http::async_write(stream, response, asio::use_awaitable);
            if (!response.keep_alive())
                break;
        }
    } catch (const std::exception&) {
    }
}

asio::awaitable<void> Listen(tcp::acceptor& acceptor, asio::ssl::context& tls)
{
    for (;;) {
        tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
        socket.set_option(tcp::no_delay(true));
        asio::co_spawn(acceptor.get_executor(), Serve(std::move(socket), tls), asio::detached);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: bench_server_bare CERT KEY PORT BODY_BYTES\n";
        return 2;
    }
    body = R"({"E":0,"X":")";
    body.resize(std::max<std::size_t>(body.size() + 2, std::stoul(argv[4])) - 2, 'x');
    body += "\"}";
    asio::io_context io(1);
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.use_certificate_chain_file(argv[1]);
    tls.use_private_key_file(argv[2], asio::ssl::context::pem);
    tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(std::stoi(argv[3]))});
    asio::co_spawn(io, Listen(acceptor, tls), asio::detached);
    std::cout << "listening on https://127.0.0.1:" << acceptor.local_endpoint().port() << std::endl;
    io.run();
}
