#pragma once

#include "net/wire/ErrorCodes.h"
#include "net/wire/WireTable.h"

namespace Quibblix::Common::Responses {

// What every server answer starts with. Built in code it says OK; read from a body without `E` too.
struct BaseServerResponse {
    ErrorCodes ErrorCode = ErrorCodes::OK;
};

} // namespace Quibblix::Common::Responses

namespace Quibblix::Wire {

template <>
struct WireTable<Common::Responses::BaseServerResponse> {
    using R = Common::Responses::BaseServerResponse;
    using Base = void;
    static constexpr auto Members = std::tuple{Member("E", &R::ErrorCode, 0)};
};

} // namespace Quibblix::Wire
