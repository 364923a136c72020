/*
 * Builds a JSON body as UTF-8 in one growing buffer, writing through raw pointers into it. Keys
 * and values first call Separate, then ask Room for space and advance the cursor. Take hands the
 * finished bytes over and leaves the writer without a buffer.
 */
#include "net/wire/JsonWriter.h"

#include "net/wire/Utf8.h"
#include "net/wire/WireDateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quibblix::Wire {

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Runs of characters that need no escape are copied in one go.
bool IsPlainAscii(char16_t unit) { return unit >= 0x20 && unit < 0x80 && unit != '"' && unit != '\\' && unit != '/'; }

} // namespace

JsonWriter::JsonWriter(qsizetype reserve)
{
    out.resize(std::max<qsizetype>(reserve, 16));
    begin = cursor = out.data();
    end = begin + out.size();
}

void JsonWriter::Grow(qsizetype n)
{
    // The position is kept as an offset because resize may move the storage and leave the old
    // pointers dangling.
    const qsizetype used = cursor - begin;
    // Doubling keeps repeated growth cheap; the second term covers one large request: with 16
    // bytes, 10 used and 100 wanted, the size becomes 110, not 32.
    out.resize(std::max(out.size() * 2, used + n));
    begin = out.data();
    cursor = begin + used;
    end = begin + out.size();
}

QByteArray JsonWriter::Take()
{
    // Cuts off the reserved but unwritten tail.
    out.resize(cursor - begin);
    QByteArray body = std::move(out);
    out = QByteArray();
    begin = cursor = end = nullptr;
    return body;
}

void JsonWriter::PutUtf8(char32_t code) { cursor += EncodeUtf8(code, Room(4)); }

void JsonWriter::Key(std::string_view key)
{
    Separate();
    // The three extra bytes are two quotes and the colon. The key is copied unescaped, so it must
    // contain nothing that needs escaping.
    char* target = Room(qsizetype(key.size()) + 3);
    *target++ = '"';
    std::memcpy(target, key.data(), key.size());
    target += key.size();
    *target++ = '"';
    *target++ = ':';
    cursor = target;
}

void JsonWriter::Bool(bool value)
{
    Separate();
    if (value)
        Put("true", 4);
    else
        Put("false", 5);
}

void JsonWriter::Int(qint64 value)
{
    Separate();
    cursor = std::to_chars(Room(20), end, value).ptr;
}

void JsonWriter::Float(float value)
{
    // JSON has no literal for these; the reader takes the same strings back.
    if (std::isnan(value))
        return String(QStringLiteral("NaN"));
    if (std::isinf(value))
        return String(value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    Separate();
    cursor = std::to_chars(Room(32), end, value).ptr;
}

void JsonWriter::String(const QString& value)
{
    // A null string becomes `null`, while an empty one becomes `""`.
    if (value.isNull())
        return Null();
    Separate();
    Put('"');
    const char16_t* p = reinterpret_cast<const char16_t*>(value.constData());
    const char16_t* const last = p + value.size();
    while (p < last) {
        const char16_t* run = p;
        while (p < last && IsPlainAscii(*p))
            ++p;
        if (p != run) {
            char* target = Room(p - run);
            for (const char16_t* c = run; c < p; ++c)
                *target++ = char(*c);
            cursor = target;
        }
        if (p == last)
            break;
        const char16_t unit = *p++;
        switch (unit) {
        case '"': Put("\\\"", 2); break;
        case '\\': Put("\\\\", 2); break;
        // JSON permits this escape without requiring it; IsPlainAscii must exclude the slash for
        // it to be reached.
        case '/': Put("\\/", 2); break;
        case '\b': Put("\\b", 2); break;
        case '\t': Put("\\t", 2); break;
        case '\n': Put("\\n", 2); break;
        case '\f': Put("\\f", 2); break;
        case '\r': Put("\\r", 2); break;
        default:
            if (unit < 0x20) {
                const char escape[6] = {'\\', 'u', '0', '0', HEX_DIGITS[unit >> 4], HEX_DIGITS[unit & 0xF]};
                Put(escape, 6);
            } else if (QChar::isHighSurrogate(unit) && p < last && QChar::isLowSurrogate(*p)) {
                // Consumes both halves: D83D and DE00 become the one character U+1F600.
                PutUtf8(QChar::surrogateToUcs4(unit, *p++));
            } else if (QChar::isSurrogate(unit)) {
                // A lone surrogate is no character and has no UTF-8 form.
                PutUtf8(QChar::ReplacementCharacter);
            } else {
                PutUtf8(unit);
            }
        }
    }
    Put('"');
}

void JsonWriter::DateTime(const QDateTime& value)
{
    Separate();
    // The backslash is part of the output, so 1000 ms is written as `"\/Date(1000)\/"`, with no
    // zone suffix.
    Put("\"\\/Date(", 8);
    cursor = std::to_chars(Room(20), end, DateTimeToWireMilliseconds(value)).ptr;
    Put(")\\/\"", 4);
}

} // namespace Quibblix::Wire
