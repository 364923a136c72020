/*
 * Pulls typed values out of a JSON body by moving one pointer forward from token to token. The
 * body is not copied, so its bytes must outlive the reader. The typed reads sit on three scanners
 * (Expect, ScanNumber, ScanString) and set a lasting failure flag at the first mismatch. Strings
 * with escapes are decoded into one shared scratch buffer, which the next such string overwrites.
 * Entering a container raises the depth and NextItem lowers it at the closing bracket, so each
 * container has to be walked to its end.
 */
#include "net/wire/JsonReader.h"

#include "net/wire/HexDigit.h"
#include "net/wire/Utf8.h"
#include "net/wire/WireDateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Quibblix::Wire {

namespace {

// Length of the well-formed UTF-8 sequence at p (no overlongs, no surrogates, at most U+10FFFF), or 0.
int Utf8SequenceLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
    // The bound is tested before the byte is read, so a sequence cut off by the end of the body
    // yields 0.
    const auto continuation = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        // E0 80 80 would be an overlong U+0000, and ED A0 80 would be the surrogate U+D800; the
        // second byte alone tells both apart.
        if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        // F0 needs a second byte of at least 90 to avoid overlongs; F4 90 80 80 would already be
        // U+110000.
        if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

void AppendUtf8(QByteArray& out, char32_t code)
{
    char bytes[4];
    out.append(bytes, EncodeUtf8(code, bytes));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

JsonReader::JsonReader(QByteArrayView body) : p(body.data()), end(body.data() + body.size())
{
    // A UTF-8 byte order mark is stepped over here because SkipWhitespace does not accept it.
    if (body.startsWith("\xEF\xBB\xBF"))
        p += 3;
}

bool JsonReader::Expect(char c)
{
    if (failed)
        return false;
    SkipWhitespace();
    if (p == end || *p != c)
        return Fail();
    ++p;
    return true;
}

bool JsonReader::Enter()
{
    // Bounds the recursion of Skip as well: 64 nested containers pass, the 65th fails.
    if (++depth > MAX_DEPTH)
        return Fail();
    return true;
}

bool JsonReader::BeginObject() { return Expect('{') && Enter(); }

bool JsonReader::BeginArray() { return Expect('[') && Enter(); }

// False means either the closing bracket or a failure, so a caller's loop must be followed by Ok()
// to tell them apart.
bool JsonReader::NextItem(char close, bool& first)
{
    if (failed)
        return false;
    SkipWhitespace();
    if (p == end)
        return Fail();
    if (*p == close) {
        ++p;
        --depth;
        return false;
    }
    // In `[1,]` the comma is consumed and true returned; the bracket then fails in the read of the
    // missing element.
    if (!first && !Expect(','))
        return false;
    first = false;
    return true;
}

bool JsonReader::NextMember(bool& first, QByteArrayView& key)
{
    if (!NextItem('}', first))
        return false;
    if (!Expect('"'))
        return false;
    bool escaped = false;
    if (!ScanString(key, escaped))
        return false;
    // A key without escapes points straight into the body; only a decoded one lives in scratch.
    if (escaped)
        key = scratch;
    return Expect(':');
}

bool JsonReader::NextElement(bool& first) { return NextItem(']', first); }

bool JsonReader::Literal(const char* text, qsizetype length)
{
    // What follows the word is not examined: in `truex` the x is left over and fails where a
    // separator is expected.
    if (end - p < length || QByteArrayView(p, length) != QByteArrayView(text, length))
        return Fail();
    p += length;
    return true;
}

bool JsonReader::TryNull()
{
    if (failed)
        return false;
    SkipWhitespace();
    // Another kind of token returns false without failing, so the caller can go on to read a
    // value; an `n` that does not spell null does fail the reader.
    if (p == end || *p != 'n')
        return false;
    return Literal("null", 4);
}

bool JsonReader::ReadBool(bool& value)
{
    if (failed)
        return false;
    SkipWhitespace();
    if (p < end && *p == 't') {
        value = true;
        return Literal("true", 4);
    }
    if (p < end && *p == 'f') {
        value = false;
        return Literal("false", 5);
    }
    return Fail();
}

// The syntax is checked by hand because from_chars also takes forms JSON does not allow, such as
// `inf` or `.5`.
bool JsonReader::ScanNumber(QByteArrayView& token, bool& integral)
{
    SkipWhitespace();
    const char* start = p;
    if (p < end && *p == '-')
        ++p;
    if (p == end || !IsDigit(*p))
        return Fail();
    // A leading zero stands alone: in `012` the token ends after the 0, and the 1 fails as a
    // missing separator.
    if (*p == '0')
        ++p;
    else
        while (p < end && IsDigit(*p))
            ++p;
    integral = true;
    if (p < end && *p == '.') {
        integral = false;
        ++p;
        if (p == end || !IsDigit(*p))
            return Fail();
        while (p < end && IsDigit(*p))
            ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        integral = false;
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (p == end || !IsDigit(*p))
            return Fail();
        while (p < end && IsDigit(*p))
            ++p;
    }
    token = QByteArrayView(start, p - start);
    return true;
}

bool JsonReader::ReadInteger(qint64& value, qint64 min, qint64 max)
{
    if (failed)
        return false;
    QByteArrayView token;
    bool integral = false;
    if (!ScanNumber(token, integral))
        return false;
    // `1.0` and `1e2` are refused although their values are whole.
    if (!integral)
        return Fail();
    qint64 parsed = 0;
    const auto [last, error] = std::from_chars(token.data(), token.data() + token.size(), parsed);
    // Numbers beyond 64 bits arrive here as an error from from_chars. The bounds are inclusive,
    // and `value` is left untouched on failure.
    if (error != std::errc() || last != token.data() + token.size() || parsed < min || parsed > max)
        return Fail();
    value = parsed;
    return true;
}

bool JsonReader::ReadFloat(float& value)
{
    if (failed)
        return false;
    SkipWhitespace();
    if (p < end && *p == '"') {
        QString text;
        if (!ReadString(text))
            return false;
        if (text == u"NaN")
            value = std::numeric_limits<float>::quiet_NaN();
        else if (text == u"Infinity")
            value = std::numeric_limits<float>::infinity();
        else if (text == u"-Infinity")
            value = -std::numeric_limits<float>::infinity();
        else
            return Fail();
        return true;
    }
    QByteArrayView token;
    bool integral = false;
    if (!ScanNumber(token, integral))
        return false;
    const char* first = token.data();
    const char* last = token.data() + token.size();
    float parsed = 0;
    auto result = std::from_chars(first, last, parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a float reads as the nearest float (zero or a subnormal); too large is no float.
        long double wide = 0;
        // The wider type tells the two cases apart: 1e-50 parses, is below 1 and rounds to zero,
        // while 1e50 is at least 1 and fails. fabs makes the test hold for negative numbers too.
        result = std::from_chars(first, last, wide);
        if (result.ec != std::errc() || std::fabs(wide) >= 1)
            return Fail();
        parsed = float(wide);
    }
    if (result.ptr != last)
        return Fail();
    value = parsed;
    return true;
}

// Starts just after the opening quote and on success leaves `p` past the closing one. With
// `escaped` set, `raw` still holds the undecoded bytes, so callers must take scratch instead.
bool JsonReader::ScanString(QByteArrayView& raw, bool& escaped)
{
    const char* start = p;
    escaped = false;
    while (true) {
        if (p == end)
            return Fail();
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"')
            break;
        // JSON allows control characters in a string only as escapes.
        if (c < 0x20)
            return Fail();
        if (c == '\\') {
            // The first escape copies the clean run before it into scratch; from then on every
            // character is appended there.
            if (!escaped) {
                scratch.resize(0);
                scratch.append(start, p - start);
                escaped = true;
            }
            if (++p == end)
                return Fail();
            const char e = *p++;
            switch (e) {
            case '"': scratch.append('"'); break;
            case '\\': scratch.append('\\'); break;
            case '/': scratch.append('/'); break;
            case 'b': scratch.append('\b'); break;
            case 'f': scratch.append('\f'); break;
            case 'n': scratch.append('\n'); break;
            case 'r': scratch.append('\r'); break;
            case 't': scratch.append('\t'); break;
            case 'u': {
                // Moves `p` only when all four digits are good, so a failed attempt leaves the
                // position unchanged.
                const auto hex4 = [&](char32_t& unit) {
                    if (end - p < 4)
                        return false;
                    unit = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int digit = HexValue(p[i]);
                        if (digit < 0)
                            return false;
                        unit = unit * 16 + char32_t(digit);
                    }
                    p += 4;
                    return true;
                };
                char32_t unit = 0;
                if (!hex4(unit))
                    return Fail();
                // An escaped surrogate that is not part of a pair is no character: it reads as U+FFFD.
                if (unit >= 0xD800 && unit <= 0xDBFF && end - p >= 6 && p[0] == '\\' && p[1] == 'u') {
                    const char* pair = p;
                    p += 2;
                    char32_t low = 0;
                    // For D83D and DE00 this is 0x10000 + 0xF400 + 0x200 = U+1F600.
                    if (hex4(low) && low >= 0xDC00 && low <= 0xDFFF)
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    else
                        p = pair;
                }
                // Catches a lone low surrogate too; a combined pair is at least 0x10000 and passes
                // by.
                if (unit >= 0xD800 && unit <= 0xDFFF)
                    unit = 0xFFFD;
                AppendUtf8(scratch, unit);
                break;
            }
            default:
                return Fail();
            }
            continue;
        }
        int length = 1;
        if (c >= 0x80) {
            length = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(p),
                                        reinterpret_cast<const unsigned char*>(end));
            if (length == 0)
                return Fail();
        }
        // Until the first escape nothing is copied, since `raw` can simply span the body.
        if (escaped)
            scratch.append(p, length);
        p += length;
    }
    raw = QByteArrayView(start, p - start);
    ++p;
    return true;
}

bool JsonReader::ReadString(QString& value)
{
    if (!Expect('"'))
        return false;
    QByteArrayView raw;
    bool escaped = false;
    if (!ScanString(raw, escaped))
        return false;
    value = QString::fromUtf8(escaped ? QByteArrayView(scratch) : raw);
    return true;
}

bool JsonReader::ReadDateTime(QDateTime& value)
{
    if (!Expect('"'))
        return false;
    QByteArrayView raw;
    bool escaped = false;
    if (!ScanString(raw, escaped))
        return false;
    // JsonWriter escapes the slashes of a date as `\/`, so its dates come through scratch.
    QByteArrayView text = escaped ? QByteArrayView(scratch) : raw;
    if (!text.startsWith("/Date(") || !text.endsWith(")/"))
        return Fail();
    // Drops six characters in front and two behind. The prefix and suffix cannot overlap, so the
    // length is never negative; `/Date()/` leaves an empty text, which fails below.
    text = text.sliced(6, text.size() - 8);
    // The zone suffix, when present, is a sign and four digits right after the digits of N.
    if (text.size() > 5) {
        // `1000+0200` becomes 1000. A bare `-1234` has only five characters and stays a negative
        // number, and the digit required before the sign keeps `--1234` whole, so that it fails.
        const QByteArrayView suffix = text.last(5);
        if ((suffix[0] == '+' || suffix[0] == '-') && std::all_of(suffix.begin() + 1, suffix.end(), IsDigit)
            && IsDigit(text[text.size() - 6]))
            text.chop(5);
    }
    qint64 milliseconds = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    if (text.isEmpty() || error != std::errc() || last != text.data() + text.size()
        || milliseconds < DATE_TIME_MIN_MSEC || milliseconds > DATE_TIME_MAX_MSEC)
        return Fail();
    value = DateTimeFromWireMilliseconds(milliseconds);
    return true;
}

// Skipped content passes the same syntax and UTF-8 checks as content that is read.
bool JsonReader::Skip()
{
    if (failed)
        return false;
    SkipWhitespace();
    if (p == end)
        return Fail();
    switch (*p) {
    case '{': {
        if (!BeginObject())
            return false;
        QByteArrayView key;
        for (bool first = true; NextMember(first, key);)
            if (!Skip())
                return false;
        // The loop also ends when NextMember fails, so the flag decides the result.
        return Ok();
    }
    case '[': {
        if (!BeginArray())
            return false;
        for (bool first = true; NextElement(first);)
            if (!Skip())
                return false;
        return Ok();
    }
    case '"': {
        ++p;
        QByteArrayView raw;
        bool escaped = false;
        return ScanString(raw, escaped);
    }
    case 't': return Literal("true", 4);
    case 'f': return Literal("false", 5);
    case 'n': return Literal("null", 4);
    default: {
        QByteArrayView token;
        bool integral = false;
        return ScanNumber(token, integral);
    }
    }
}

// Looks only at the position: after `[1` runs out the reader has failed, yet this returns true, so
// Ok() must be asked as well.
bool JsonReader::AtEnd()
{
    SkipWhitespace();
    return p == end;
}

} // namespace Quibblix::Wire
