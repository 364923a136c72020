#pragma once

#include "common/Languages.h"

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace Quibblix::Server {

// One decoded path segment read as a typed parameter; false when it is not one: numbers are
// decimal with an optional leading "-" and nothing else, enumerations one of their values,
// booleans "1" or "0", texts valid UTF-8.
bool ReadPathParameter(std::string_view text, QString& value);
bool ReadPathParameter(std::string_view text, qint32& value);
bool ReadPathParameter(std::string_view text, qint64& value);
bool ReadPathParameter(std::string_view text, Common::Languages& value);
bool ReadPathParameter(std::string_view text, Common::ClientOSs& value);
bool ReadPathParameter(std::string_view text, bool& value);

// Every parameter of an endpoint from exactly as many segments.
template <class... T>
bool ReadPathParameters(std::span<const std::string> segments, std::tuple<T...>& params)
{
    if (segments.size() != sizeof...(T))
        return false;
    return std::apply(
        [&](auto&... value) {
            std::size_t index = 0;
            return (ReadPathParameter(segments[index++], value) && ...);
        },
        params);
}

} // namespace Quibblix::Server
