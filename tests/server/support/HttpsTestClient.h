#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quibblix::Tests {

// One HTTPS connection to a server on 127.0.0.1 for tests. It trusts exactly the given certificate
// and checks that it names 127.0.0.1; every wait has a time limit, so a server that hangs fails
// the test instead of stalling it.
class HttpsTestClient {
public:
    struct Reply {
        int Status = 0;
        std::string Body;
        bool KeepAlive = false;
    };

    // Connects and completes the handshake; throws when it cannot.
    HttpsTestClient(unsigned short port, const std::filesystem::path& certificate);
    ~HttpsTestClient();

    // Sends one request and reads its answer; none when the connection ended first.
    std::optional<Reply> Call(std::string_view method, std::string_view target, std::string_view body = {});
    // Bytes as they are, for requests the client would never form.
    bool SendRaw(std::string_view bytes);
    std::optional<Reply> ReadReply(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Whether the server closes the connection within the limit (reading nothing more).
    bool ClosedWithin(std::chrono::milliseconds limit);

private:
    template <class Operation>
    boost::system::error_code RunFor(std::chrono::milliseconds limit, Operation operation);

    boost::asio::io_context io;
    boost::asio::ssl::context tls;
    boost::asio::ssl::stream<boost::beast::tcp_stream> stream;
    boost::beast::flat_buffer buffer;
};

} // namespace Quibblix::Tests
