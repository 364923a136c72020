#pragma once

#include "server/http/HttpLimits.h"

#include <boost/asio/ip/tcp.hpp>
#include <string>

namespace Quibblix::Server {

class ConfigSection;

// [http]: max_header_bytes, max_body_bytes, handshake_timeout_sec, header_timeout_sec,
// body_timeout_sec, idle_timeout_sec, max_connections, stop_grace_sec.
HttpLimits ReadHttpLimits(const ConfigSection& http);

// "ADDR:PORT", "[v6-addr]:PORT"; throws std::invalid_argument naming what is wrong.
boost::asio::ip::tcp::endpoint ParseListenAddress(const std::string& text);

} // namespace Quibblix::Server
