#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Quibblix::Wire {

// How a member is written and what its absence means when read.
enum class Presence {
    Always,             // written even when it holds the default (a null text is written as `null`)
    OmittedWhenDefault, // left out when it holds the default of its type
    Required,           // always written; a body without it (or with `null`) cannot be read
};

// How values of one C++ type travel: IsDefault, Write and Read. Specialised in WireCodec.h.
template <class T>
struct ValueCodec;

// One row of a record's table: the key, the member it fills, its order number and its presence.
template <class Record, class T, class Codec = ValueCodec<T>>
struct Field {
    using CodecType = Codec;
    std::string_view Key;
    T Record::*Member;
    int Order;
    Wire::Presence Presence = Wire::Presence::Always;
    // Where reading puts the value when it is not Member: a wire copy that the record's
    // OnDeSerializing turns into Member once the whole object is read.
    T Record::*ReadInto = nullptr;

    constexpr T Record::*ReadTarget() const { return ReadInto ? ReadInto : Member; }
};

template <class Record, class T>
constexpr Field<Record, T> Member(std::string_view key, T Record::*member, int order,
                                  Presence presence = Presence::Always)
{
    return {key, member, order, presence};
}

template <class Codec, class Record, class T>
constexpr Field<Record, T, Codec> MemberWithCodec(std::string_view key, T Record::*member, int order,
                                                  Presence presence = Presence::Always)
{
    return {key, member, order, presence};
}

template <class Codec, class Record, class T>
constexpr Field<Record, T, Codec> MemberReadInto(std::string_view key, T Record::*member, T Record::*readInto,
                                                 int order, Presence presence = Presence::Always)
{
    return {key, member, order, presence, readInto};
}

// Every wire record specialises this with `Base` (the record whose members come first, or void)
// and `Members`, a tuple of Field rows listed in the order they are written.
template <class Record>
struct WireTable;

template <class Record>
concept HasWireTable = requires { typename WireTable<Record>::Base; };

template <class Record>
concept HasWireBase = HasWireTable<Record> && !std::is_void_v<typename WireTable<Record>::Base>;

// The written order is ascending order number, then ordinal key order; a table that lists its
// members otherwise is a compile error rather than a body the server reads differently.
template <class Tuple>
constexpr bool IsInWriteOrder(const Tuple& members)
{
    return std::apply(
        [](const auto&... field) {
            const std::array<std::pair<int, std::string_view>, sizeof...(field)> rows{
                std::pair<int, std::string_view>{field.Order, field.Key}...};
            for (std::size_t i = 1; i < rows.size(); ++i)
                if (!(rows[i - 1] < rows[i]))
                    return false;
            return true;
        },
        members);
}

template <class Record>
constexpr std::size_t OwnFieldCount()
{
    return std::tuple_size_v<std::remove_cvref_t<decltype(WireTable<Record>::Members)>>;
}

// Number of fields of the record's base chain, not counting its own.
template <class Record>
constexpr std::size_t BaseFieldCount()
{
    if constexpr (HasWireBase<Record>) {
        using Base = typename WireTable<Record>::Base;
        return BaseFieldCount<Base>() + OwnFieldCount<Base>();
    } else {
        return 0;
    }
}

} // namespace Quibblix::Wire
