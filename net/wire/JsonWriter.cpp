#include "net/wire/JsonWriter.h"

#include "net/wire/WireDateTime.h"

#include <charconv>
#include <cmath>

namespace Quibblix::Wire {

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

void AppendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x800) {
        out.append(char(0xC0 | (code >> 6)));
        out.append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.append(char(0xE0 | (code >> 12)));
        out.append(char(0x80 | ((code >> 6) & 0x3F)));
        out.append(char(0x80 | (code & 0x3F)));
    } else {
        out.append(char(0xF0 | (code >> 18)));
        out.append(char(0x80 | ((code >> 12) & 0x3F)));
        out.append(char(0x80 | ((code >> 6) & 0x3F)));
        out.append(char(0x80 | (code & 0x3F)));
    }
}

void AppendUnicodeEscape(QByteArray& out, char16_t unit)
{
    const char escape[6] = {'\\', 'u', HEX_DIGITS[(unit >> 12) & 0xF], HEX_DIGITS[(unit >> 8) & 0xF],
                            HEX_DIGITS[(unit >> 4) & 0xF], HEX_DIGITS[unit & 0xF]};
    out.append(escape, 6);
}

// Runs of characters that need no escape are copied in one append.
bool IsPlainAscii(char16_t unit) { return unit >= 0x20 && unit < 0x80 && unit != '"' && unit != '\\' && unit != '/'; }

} // namespace

void JsonWriter::Key(std::string_view key)
{
    Separate();
    out.append('"');
    out.append(key.data(), qsizetype(key.size()));
    out.append("\":", 2);
}

void JsonWriter::Bool(bool value)
{
    Separate();
    if (value)
        out.append("true", 4);
    else
        out.append("false", 5);
}

void JsonWriter::Int(qint64 value)
{
    Separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void JsonWriter::Float(float value)
{
    // JSON has no literal for these; the reader takes the same strings back.
    if (std::isnan(value))
        return String(QStringLiteral("NaN"));
    if (std::isinf(value))
        return String(value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    Separate();
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void JsonWriter::String(const QString& value)
{
    if (value.isNull())
        return Null();
    Separate();
    out.append('"');
    const char16_t* p = reinterpret_cast<const char16_t*>(value.constData());
    const char16_t* const end = p + value.size();
    while (p < end) {
        const char16_t* run = p;
        while (p < end && IsPlainAscii(*p))
            ++p;
        if (p != run) {
            const qsizetype start = out.size();
            out.resize(start + (p - run));
            char* target = out.data() + start;
            for (const char16_t* c = run; c < p; ++c)
                *target++ = char(*c);
        }
        if (p == end)
            break;
        const char16_t unit = *p++;
        switch (unit) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '/': out.append("\\/", 2); break;
        case '\b': out.append("\\b", 2); break;
        case '\t': out.append("\\t", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\f': out.append("\\f", 2); break;
        case '\r': out.append("\\r", 2); break;
        default:
            if (unit < 0x20) {
                AppendUnicodeEscape(out, unit);
            } else if (QChar::isHighSurrogate(unit) && p < end && QChar::isLowSurrogate(*p)) {
                AppendUtf8(out, QChar::surrogateToUcs4(unit, *p++));
            } else if (QChar::isSurrogate(unit)) {
                // A lone surrogate is no character and has no UTF-8 form.
                AppendUtf8(out, QChar::ReplacementCharacter);
            } else {
                AppendUtf8(out, unit);
            }
        }
    }
    out.append('"');
}

void JsonWriter::DateTime(const QDateTime& value)
{
    Separate();
    out.append("\"\\/Date(", 8);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, DateTimeToWireMilliseconds(value)).ptr;
    out.append(digits, end - digits);
    out.append(")\\/\"", 4);
}

} // namespace Quibblix::Wire
