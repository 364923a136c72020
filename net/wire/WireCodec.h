/*
 * Turns records into compact JSON and back, driven at compile time by the rows of each record's
 * WireTable. Writing walks the rows, base record first, and lets the codec of each row write its
 * value. Reading takes the members in whatever order they arrive, looks each key up along the
 * chain of tables and hands the value to the matching codec. A bit mask passed down the read calls
 * notes which fields were filled, and the required ones are checked once the object ends.
 */
#pragma once

#include "net/wire/JsonReader.h"
#include "net/wire/JsonWriter.h"
#include "net/wire/WireTable.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <concepts>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Quibblix::Wire {

// Declared ahead because the codecs for nested and owned records call these two, while their
// definitions need the codecs.
template <HasWireTable Record>
void WriteRecord(JsonWriter& writer, const Record& record);
template <HasWireTable Record>
bool ReadRecord(JsonReader& reader, Record& record);

template <>
struct ValueCodec<QString> {
    // Only a null text is the default; an empty but non-null one is still written under
    // OmittedWhenDefault.
    static bool IsDefault(const QString& value) { return value.isNull(); }
    static void Write(JsonWriter& writer, const QString& value) { writer.String(value); }
    static bool Read(JsonReader& reader, QString& value)
    {
        if (reader.TryNull()) {
            value = QString();
            return true;
        }
        return reader.ReadString(value);
    }
};

template <>
struct ValueCodec<bool> {
    static bool IsDefault(bool value) { return !value; }
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static bool Read(JsonReader& reader, bool& value) { return reader.ReadBool(value); }
};

template <>
struct ValueCodec<float> {
    // Negative zero compares equal to 0 and counts as default too; NaN does not.
    static bool IsDefault(float value) { return value == 0; }
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    static bool Read(JsonReader& reader, float& value) { return reader.ReadFloat(value); }
};

template <>
struct ValueCodec<QDateTime> {
    static bool IsDefault(const QDateTime& value) { return !value.isValid(); }
    static void Write(JsonWriter& writer, const QDateTime& value) { writer.DateTime(value); }
    static bool Read(JsonReader& reader, QDateTime& value) { return reader.ReadDateTime(value); }
};

// Integers, and enumerations as the integer of their underlying type; a number outside the
// member's range cannot be read into it.
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>
struct ValueCodec<T> {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    // For an enumeration this is the value 0, whether or not an enumerator has it.
    static bool IsDefault(T value) { return value == T{}; }
    static void Write(JsonWriter& writer, T value) { writer.Int(qint64(Number(value))); }
    static bool Read(JsonReader& reader, T& value)
    {
        // Read at full width with the member's own limits as bounds: for an 8-bit unsigned member
        // they are 0 and 255, so 256 is refused instead of wrapping to 0. On failure the member
        // keeps its old value.
        qint64 number = 0;
        if (!reader.ReadInteger(number, qint64(std::numeric_limits<Number>::min()),
                                qint64(std::numeric_limits<Number>::max())))
            return false;
        // The range check covers the underlying type only, so a number that no enumerator names
        // still becomes a value of the enumeration.
        value = T(Number(number));
        return true;
    }
};

// Absent text, list or record: written as `null`, and `null` reads back as absent.
template <class T>
struct ValueCodec<std::optional<T>> {
    // An optional that holds something is not the default, even when it holds 0 or an empty list.
    static bool IsDefault(const std::optional<T>& value) { return !value.has_value(); }
    static void Write(JsonWriter& writer, const std::optional<T>& value)
    {
        if (value)
            ValueCodec<T>::Write(writer, *value);
        else
            writer.Null();
    }
    static bool Read(JsonReader& reader, std::optional<T>& value)
    {
        if (reader.TryNull()) {
            value.reset();
            return true;
        }
        // emplace starts from a fresh value, so nothing of an earlier one mixes in; a failed read
        // leaves the optional engaged.
        return ValueCodec<T>::Read(reader, value.emplace());
    }
};

// A list that is always there: `null` is not a list of it.
template <class T>
struct ValueCodec<QList<T>> {
    // An empty list is therefore written as `[]` even under OmittedWhenDefault.
    static bool IsDefault(const QList<T>&) { return false; }
    static void Write(JsonWriter& writer, const QList<T>& list)
    {
        writer.BeginArray();
        for (const T& element : list)
            ValueCodec<T>::Write(writer, element);
        writer.EndArray();
    }
    static bool Read(JsonReader& reader, QList<T>& list)
    {
        list.clear();
        if (!reader.BeginArray())
            return false;
        for (bool first = true; reader.NextElement(first);)
            if (!ValueCodec<T>::Read(reader, list.emplace_back()))
                return false;
        // The loop ends for a finished array and for a reader failure alike; Ok tells the two
        // apart.
        return reader.Ok();
    }
};

// Owned records, as a party holds its users: every element is there, so `null` is not one of them;
// a `null` list is no elements at all.
template <class T>
struct ValueCodec<std::vector<std::unique_ptr<T>>> {
    static bool IsDefault(const std::vector<std::unique_ptr<T>>&) { return false; }
    static void Write(JsonWriter& writer, const std::vector<std::unique_ptr<T>>& list)
    {
        writer.BeginArray();
        for (const auto& element : list) {
            if (element)
                ValueCodec<T>::Write(writer, *element);
            else
                writer.Null();
        }
        writer.EndArray();
    }
    static bool Read(JsonReader& reader, std::vector<std::unique_ptr<T>>& list)
    {
        // Cleared before the null check, so a `null` list also drops earlier elements.
        list.clear();
        if (reader.TryNull())
            return true;
        if (!reader.BeginArray())
            return false;
        for (bool first = true; reader.NextElement(first);) {
            // Has to be checked before an element is added: no record can stand for `null` here,
            // so the whole list fails.
            if (reader.TryNull())
                return reader.Fail();
            if (!ReadRecord(reader, *list.emplace_back(std::make_unique<T>())))
                return false;
        }
        return reader.Ok();
    }
};

// A nested record that is always there; `null` leaves it empty, as a record read from nothing.
template <HasWireTable Record>
struct ValueCodec<Record> {
    static bool IsDefault(const Record&) { return false; }
    static void Write(JsonWriter& writer, const Record& record) { WriteRecord(writer, record); }
    static bool Read(JsonReader& reader, Record& record)
    {
        // The record is left as it is, without a check for required members and without
        // OnDeSerializing. It ends up empty only if it was empty before.
        if (reader.TryNull())
            return true;
        return ReadRecord(reader, record);
    }
};

// The numbered slots of a value list: written without the trailing zero slots, except that a list
// of zeros only is written whole.
struct SlotListCodec {
    static bool IsDefault(const QList<qint64>&) { return false; }
    static void Write(JsonWriter& writer, const QList<qint64>& slots)
    {
        // {5, 0, 3, 0, 0} is cut to a count of 3 and written as [5,0,3]; the inner zero stays
        // because it holds a position. {0, 0} counts down to 0, is set back to 2 and written as
        // [0,0].
        qsizetype count = slots.size();
        while (count > 0 && slots[count - 1] == 0)
            --count;
        if (count == 0)
            count = slots.size();
        writer.BeginArray();
        for (qsizetype i = 0; i < count; ++i)
            writer.Int(slots[i]);
        writer.EndArray();
    }
    static bool Read(JsonReader& reader, QList<qint64>& slots)
    {
        // Dropped zeros are not put back: {5, 0} is written as [5] and reads back with one slot,
        // so users of the list must not rely on its length.
        return ValueCodec<QList<qint64>>::Read(reader, slots);
    }
};

namespace Detail {

template <class Record, class F>
void WriteField(JsonWriter& writer, const Record& record, const F& field)
{
    using Codec = typename F::CodecType;
    // Writing takes the value from Member even when the row has a ReadInto; that copy serves
    // reading alone.
    const auto& value = record.*field.Member;
    if (field.Presence == Presence::OmittedWhenDefault && Codec::IsDefault(value))
        return;
    writer.Key(field.Key);
    Codec::Write(writer, value);
}

template <class Record>
void WriteMembers(JsonWriter& writer, const Record& record)
{
    // Checks this record's own rows; the base's rows are checked when the call below instantiates
    // this function for the base. The order between the two tables is not compared.
    static_assert(IsInWriteOrder(WireTable<Record>::Members), "members must be listed in their written order");
    if constexpr (HasWireBase<Record>)
        WriteMembers<typename WireTable<Record>::Base>(writer, record);
    // The comma fold runs left to right, so members go out in table order.
    std::apply([&](const auto&... field) { (WriteField(writer, record, field), ...); }, WireTable<Record>::Members);
}

// The result says whether the key matched, not whether the value was read. A failed read still
// returns true, so the caller does not try to skip a value already begun; the failure is left with
// the reader.
template <class Record, class F>
bool ReadFieldIfKey(JsonReader& reader, Record& record, QByteArrayView key, const F& field, quint64& seen,
                    std::size_t index)
{
    if (size_t(key.size()) != field.Key.size() || std::memcmp(key.data(), field.Key.data(), field.Key.size()) != 0)
        return false;
    using Codec = typename F::CodecType;
    // The bit is set only after a successful read. With three base fields, the record's second own
    // field has index 4 and sets bit value 16.
    if (Codec::Read(reader, record.*field.ReadTarget()))
        seen |= quint64(1) << index;
    else
        reader.Fail();
    return true;
}

// Reads the member named `key` into the record when any table of its chain has it.
template <class Record>
bool ReadMatchingMember(JsonReader& reader, Record& record, QByteArrayView key, quint64& seen)
{
    if constexpr (HasWireBase<Record>)
        if (ReadMatchingMember<typename WireTable<Record>::Base>(reader, record, key, seen))
            return true;
    return std::apply(
        [&](const auto&... field) {
            // Own rows are numbered after those of the whole base chain. The fold stops at the
            // first match, so index counts just the rows tried.
            std::size_t index = BaseFieldCount<Record>();
            return (ReadFieldIfKey(reader, record, key, field, seen, index++) || ...);
        },
        WireTable<Record>::Members);
}

template <class Record>
bool RequiredMembersSeen(quint64 seen)
{
    if constexpr (HasWireBase<Record>)
        if (!RequiredMembersSeen<typename WireTable<Record>::Base>(seen))
            return false;
    return std::apply(
        [&](const auto&... field) {
            // Must number the rows exactly as ReadMatchingMember does. The increment stands
            // outside the && so that it also runs for rows that need no check; otherwise later
            // rows would test the wrong bit.
            std::size_t index = BaseFieldCount<Record>();
            bool all = true;
            ((all = all && (field.Presence != Presence::Required || (seen & (quint64(1) << index))), ++index), ...);
            return all;
        },
        WireTable<Record>::Members);
}

} // namespace Detail

template <HasWireTable Record>
void WriteRecord(JsonWriter& writer, const Record& record)
{
    writer.BeginObject();
    Detail::WriteMembers(writer, record);
    writer.EndObject();
}

template <HasWireTable Record>
bool ReadRecord(JsonReader& reader, Record& record)
{
    // The mask has one bit per field of the chain, and shifting a 64-bit value by 64 or more is
    // undefined.
    static_assert(BaseFieldCount<Record>() + OwnFieldCount<Record>() <= 64);
    if (!reader.BeginObject())
        return false;
    // Local to this call, so a nested record has its own mask.
    quint64 seen = 0;
    QByteArrayView key;
    // A key found in no table is skipped together with its value, so an added member does not
    // break reading.
    for (bool first = true; reader.NextMember(first, key);)
        if (!Detail::ReadMatchingMember(reader, record, key, seen) && !reader.Skip())
            return false;
    // Ok has to be asked because a matched field whose value failed does not end the loop body
    // with an error.
    if (!reader.Ok() || !Detail::RequiredMembersSeen<Record>(seen))
        return false;
    // Runs after all members are in, so it may combine them regardless of their order in the body.
    // Nested records have run theirs by then.
    if constexpr (requires { record.OnDeSerializing(); })
        record.OnDeSerializing();
    return true;
}

// The body of a record: one compact JSON object.
template <HasWireTable Record>
QByteArray Encode(const Record& record)
{
    JsonWriter writer;
    WriteRecord(writer, record);
    return writer.Take();
}

// The record a body holds, read into an empty record; none when the body is not such a record.
template <HasWireTable Record>
std::optional<Record> Decode(QByteArrayView body)
{
    JsonReader reader(body);
    // in_place builds the empty record; a plain optional would hold nothing to read into.
    std::optional<Record> record(std::in_place);
    // Anything left after the object makes the body invalid, and a partly filled record is never
    // returned.
    if (!ReadRecord(reader, *record) || !reader.AtEnd())
        return std::nullopt;
    return record;
}

} // namespace Quibblix::Wire
