#pragma once

// The wire forms of the game model's records, kept here so that the model itself knows no JSON.

#include "common/ValueList.h"
#include "net/wire/WireCodec.h"

namespace Quibblix::Wire {

// The slots travel as `V`, read straight into the working slots; a body without them cannot be read.
template <>
struct WireTable<Common::ValueList> {
    using R = Common::ValueList;
    using Base = void;
    static constexpr auto Members =
        std::tuple{MemberWithCodec<SlotListCodec>("V", &R::Values, 0, Presence::Required)};
};

} // namespace Quibblix::Wire
