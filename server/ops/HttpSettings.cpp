/*
 * Turns operator-supplied text into the values the HTTPS server runs on: the request limits from a
 * config section, and the endpoint to listen on from an ADDR:PORT string. Bad input ends in an
 * exception, ConfigError for the former and std::invalid_argument for the latter.
 */
#include "server/ops/HttpSettings.h"

#include "server/ops/Config.h"

#include <QtGlobal>
#include <charconv>
#include <stdexcept>

namespace Quibblix::Server {

namespace {

// The file gives seconds, fractions allowed, and the result is whole milliseconds, the rest cut
// off: 2.5 becomes 2500 ms.
std::chrono::milliseconds Seconds(const ConfigSection& section, std::string_view key, std::chrono::milliseconds fallback)
{
    const double seconds = section.Number(key, double(fallback.count()) / 1000, 0.1, 3600);
    return std::chrono::milliseconds(qint64(seconds * 1000));
}

} // namespace

HttpLimits ReadHttpLimits(const ConfigSection& section)
{
    HttpLimits limits;
    // The defaults are those HttpLimits starts with; the upper bounds are 1 MiB for headers and 64
    // MiB for bodies.
    limits.MaxHeaderBytes = std::size_t(section.Integer("max_header_bytes", qint64(limits.MaxHeaderBytes), 1024, 1 << 20));
    limits.MaxBodyBytes = std::size_t(section.Integer("max_body_bytes", qint64(limits.MaxBodyBytes), 1024, 64 << 20));
    limits.HandshakeTimeout = Seconds(section, "handshake_timeout_sec", limits.HandshakeTimeout);
    limits.HeaderTimeout = Seconds(section, "header_timeout_sec", limits.HeaderTimeout);
    limits.BodyTimeout = Seconds(section, "body_timeout_sec", limits.BodyTimeout);
    limits.IdleTimeout = Seconds(section, "idle_timeout_sec", limits.IdleTimeout);
    limits.StopGrace = Seconds(section, "stop_grace_sec", limits.StopGrace);
    // At least 1, since the server turns a connection away once the open ones reach this number.
    limits.MaxConnections = std::size_t(section.Integer("max_connections", qint64(limits.MaxConnections), 1, 1'000'000));
    return limits;
}

boost::asio::ip::tcp::endpoint ParseListenAddress(const std::string& text)
{
    // The last colon separates the port, as an IPv6 address has colons of its own: "[::1]:7000"
    // splits into "[::1]" and "7000".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        throw std::invalid_argument("expected ADDR:PORT, got \"" + text + "\"");
    std::string host = text.substr(0, colon);
    const std::string portText = text.substr(colon + 1);
    // make_address takes an IPv6 address without its brackets.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    unsigned port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // from_chars stops at the first non-digit without an error, so "70x" is caught by the end
    // check.
    if (portText.empty() || error != std::errc() || end != portText.data() + portText.size() || port > 65535)
        throw std::invalid_argument("expected a port from 0 to 65535, got \"" + portText + "\"");
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(host, ec);
    // Host names are not resolved, so "localhost" ends here.
    if (ec)
        throw std::invalid_argument("expected an IP address, got \"" + host + "\"");
    return {address, static_cast<unsigned short>(port)};
}

} // namespace Quibblix::Server
