#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <string>

namespace Quibblix::Server {

// The metrics page over plain HTTP on a loopback address only: one request per connection, any
// path, answered with the page's text.
class MetricsServer {
public:
    MetricsServer(boost::asio::io_context& io, std::function<std::string()> page);

    // Throws std::invalid_argument for an address that is not loopback, and when it cannot bind.
    void Listen(const boost::asio::ip::tcp::endpoint& endpoint);
    unsigned short Port() const;
    void Stop();

private:
    void Accept();

    boost::asio::ip::tcp::acceptor acceptor;
    std::function<std::string()> page;
};

} // namespace Quibblix::Server
