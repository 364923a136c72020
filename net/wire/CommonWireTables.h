#pragma once

// The wire forms of the game model's records, kept here so that the model itself knows no JSON.

#include "common/LuckItem.h"
#include "common/UserSymbolInfo.h"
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

template <>
struct WireTable<Common::UserSymbolInfo> {
    using R = Common::UserSymbolInfo;
    using Base = void;
    static constexpr auto Members = std::tuple{Member("Z", &R::Data, 1)};
};

template <>
struct WireTable<Common::LuckItem> {
    using R = Common::LuckItem;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("T", &R::Type, 1),
        Member("V", &R::Value, 2),
    };
};

} // namespace Quibblix::Wire
