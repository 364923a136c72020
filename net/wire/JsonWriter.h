#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string_view>

namespace Quibblix::Wire {

// Appends JSON tokens to one growing buffer in the server's exact compact form: no white space,
// `/` escaped, lower-case \u escapes, shortest round-trip floats, "\/Date(N)\/" date-times.
// Separators are inserted by looking at the last byte written, so callers only say what comes next.
class JsonWriter {
public:
    explicit JsonWriter(qsizetype reserve = 1024) { out.reserve(reserve); }

    void BeginObject() { Separate(); out.append('{'); }
    void EndObject() { out.append('}'); }
    void BeginArray() { Separate(); out.append('['); }
    void EndArray() { out.append(']'); }

    // Writes `"key":`; the value that follows must not add another separator.
    void Key(std::string_view key);

    void Null() { Separate(); out.append("null", 4); }
    void Bool(bool value);
    void Int(qint64 value);
    void Float(float value);
    void String(const QString& value);
    void DateTime(const QDateTime& value);

    const QByteArray& Bytes() const { return out; }
    QByteArray Take() { return std::move(out); }

private:
    // Before a value: a comma unless it opens a container or follows a key.
    void Separate()
    {
        if (!out.isEmpty()) {
            const char last = out.back();
            if (last != '{' && last != '[' && last != ':')
                out.append(',');
        }
    }

    QByteArray out;
};

} // namespace Quibblix::Wire
