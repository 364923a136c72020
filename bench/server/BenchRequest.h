#pragma once

#include <boost/beast/http.hpp>
#include <string>

namespace Quibblix::Bench {

// A kept-alive request to the server on 127.0.0.1, with a JSON body when it has one.
inline boost::beast::http::request<boost::beast::http::string_body> BenchRequest(boost::beast::http::verb verb,
                                                                                 const std::string& target,
                                                                                 const std::string& body)
{
    namespace http = boost::beast::http;
    http::request<http::string_body> request{verb, target, 11};
    request.set(http::field::host, "127.0.0.1");
    if (!body.empty()) {
        request.set(http::field::content_type, "application/json");
        request.body() = body;
    }
    request.keep_alive(true);
    request.prepare_payload();
    return request;
}

} // namespace Quibblix::Bench
