#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quibblix::Tests {

// One HTTPS connection to a server on 127.0.0.1 for tests. It trusts exactly the given certificate
// and checks that it names 127.0.0.1; every wait has a time limit, so a server that hangs fails
// the test instead of stalling it. The connection's Asio and Beast types stay in the .cpp, out of
// the many test files that include this one.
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
    struct Connection;
    std::unique_ptr<Connection> connection;
};

} // namespace Quibblix::Tests
