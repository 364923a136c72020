#pragma once

#include <chrono>
#include <cstddef>

namespace Quibblix::Server {

// What one connection may take: sizes of a request and how long each phase may last. A request
// over a size limit is answered InvalidOperation and its connection closed; a phase over its time
// closes the connection.
struct HttpLimits {
    std::size_t MaxHeaderBytes = 8 * 1024;
    std::size_t MaxBodyBytes = 64 * 1024;
    // From accepting the connection to the end of the TLS handshake.
    std::chrono::milliseconds HandshakeTimeout{10'000};
    // From a request's first byte to the end of its header.
    std::chrono::milliseconds HeaderTimeout{10'000};
    // From the end of the header to the end of the body, and for writing the answer.
    std::chrono::milliseconds BodyTimeout{10'000};
    // A kept-alive connection waiting for its next request.
    std::chrono::milliseconds IdleTimeout{60'000};
    std::size_t MaxConnections = 10'000;
    // How long a stop waits for requests under way before it closes their connections.
    std::chrono::milliseconds StopGrace{5'000};
};

} // namespace Quibblix::Server
