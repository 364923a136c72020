#pragma once

// The wire forms of the game model's records, kept here so that the model itself knows no JSON.

#include "common/LuckItem.h"
#include "common/Party.h"
#include "common/PartyInfo.h"
#include "common/UserSymbolInfo.h"
#include "common/ValueList.h"
#include "net/wire/WireCodec.h"

namespace Quibblix::Wire {

// The slots travel as `V`: written from the working slots, read into the wire copy, from which the
// record's OnDeSerializing rebuilds them. A body without them cannot be read.
template <>
struct WireTable<Common::ValueList> {
    using R = Common::ValueList;
    using Base = void;
    static constexpr auto Members =
        std::tuple{MemberReadInto<SlotListCodec>("V", &R::Values, &R::ValuesArray, 0, Presence::Required)};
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

template <>
struct WireTable<Common::Party::User> {
    using R = Common::Party::User;
    using Base = Common::ValueList;
    static constexpr auto Members = std::tuple{
        Member("U", &R::UserName, 1),
        Member("I", &R::userNameWantsToPlayWithYou, 2),
        Member("Q", &R::SymbolInfo, 2),
    };
};

template <>
struct WireTable<Common::Party> {
    using R = Common::Party;
    using Base = Common::ValueList;
    static constexpr auto Members = std::tuple{
        Member("W", &R::letters, 1),
        Member("U", &R::UserList, 2),
    };
};

template <>
struct WireTable<Common::PartyInfo> {
    using R = Common::PartyInfo;
    using Base = void;
    static constexpr auto Members = std::tuple{
        Member("I", &R::ID, 1),
        Member("R", &R::RoundIndex, 2, Presence::OmittedWhenDefault),
        Member("S", &R::State, 3, Presence::OmittedWhenDefault),
        Member("T", &R::timeWhenRoundEndsUTCsec, 3, Presence::OmittedWhenDefault),
        Member("U", &R::UserListData, 3, Presence::OmittedWhenDefault),
    };
};

} // namespace Quibblix::Wire
