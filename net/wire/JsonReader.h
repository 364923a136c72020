#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace Quibblix::Wire {

// A pull reader over one JSON body. Every call either consumes a well-formed token or marks the
// reader failed (and then every later call fails too), so a caller can walk a record without
// checking each step and ask Ok() at the end. Nesting is bounded by MAX_DEPTH, strings must be valid
// UTF-8, and numbers are checked against the range of the member they are read into.
class JsonReader {
public:
    static constexpr int MAX_DEPTH = 64;

    explicit JsonReader(QByteArrayView body);

    bool Ok() const { return !failed; }
    bool Fail()
    {
        failed = true;
        return false;
    }

    // Object members: `for (bool first = true; reader.NextMember(first, key);)`. Returns false at the
    // closing brace and on failure; the key view stays valid until the next call.
    bool BeginObject();
    bool NextMember(bool& first, QByteArrayView& key);

    // Array elements: `for (bool first = true; reader.NextElement(first);)`.
    bool BeginArray();
    bool NextElement(bool& first);

    // Consumes `null` when it is the next token.
    bool TryNull();

    bool ReadBool(bool& value);
    bool ReadInteger(qint64& value, qint64 min, qint64 max);
    bool ReadFloat(float& value);
    // A JSON string; `null` is the caller's business (see TryNull).
    bool ReadString(QString& value);
    // "/Date(N)/", optionally with a zone suffix "+hhmm" or "-hhmm" after N. N is always the UTC
    // instant; the suffix only says in which zone the sender displayed it, so it is checked and ignored.
    bool ReadDateTime(QDateTime& value);

    // Skips one value of any kind, within the same depth bound.
    bool Skip();

    // True when nothing but white space is left.
    bool AtEnd();

private:
    void SkipWhitespace()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }
    bool Expect(char c);
    bool Enter();
    // The separator before the next member or element; false at the closing bracket.
    bool NextItem(char close, bool& first);
    bool Literal(const char* text, qsizetype length);
    // Scans a string after its opening quote; decoded UTF-8 goes to `scratch` when it has escapes,
    // otherwise `raw` points into the body.
    bool ScanString(QByteArrayView& raw, bool& escaped);
    // Scans a number token, checking its syntax; `integral` tells whether it had no fraction or exponent.
    bool ScanNumber(QByteArrayView& token, bool& integral);

    const char* p;
    const char* end;
    int depth = 0;
    bool failed = false;
    QByteArray scratch;
};

} // namespace Quibblix::Wire
