#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstring>
#include <string_view>

namespace Quibblix::Wire {

// Appends JSON tokens to one growing buffer in the server's exact compact form: no white space,
// `/` escaped, lower-case \u escapes, shortest round-trip floats, "\/Date(N)\/" date-times.
// Separators are inserted by looking at the last byte written, so callers only say what comes next.
class JsonWriter {
public:
    explicit JsonWriter(qsizetype reserve = 1024);

    void BeginObject()
    {
        Separate();
        Put('{');
    }
    void EndObject() { Put('}'); }
    void BeginArray()
    {
        Separate();
        Put('[');
    }
    void EndArray() { Put(']'); }

    // Writes `"key":`; the value that follows adds no separator of its own.
    void Key(std::string_view key);

    void Null()
    {
        Separate();
        Put("null", 4);
    }
    void Bool(bool value);
    void Int(qint64 value);
    void Float(float value);
    void String(const QString& value);
    void DateTime(const QDateTime& value);

    // The body written so far; the writer is empty afterwards.
    QByteArray Take();

private:
    // Before a value: a comma unless it opens a container or follows a key.
    void Separate()
    {
        if (cursor != begin) {
            const char last = cursor[-1];
            if (last != '{' && last != '[' && last != ':')
                Put(',');
        }
    }
    // Makes room for n more bytes and returns where they go.
    char* Room(qsizetype n)
    {
        if (end - cursor < n)
            Grow(n);
        return cursor;
    }
    void Put(char c)
    {
        *Room(1) = c;
        ++cursor;
    }
    void Put(const char* bytes, qsizetype n)
    {
        std::memcpy(Room(n), bytes, size_t(n));
        cursor += n;
    }
    void PutUtf8(char32_t code);
    void Grow(qsizetype n);

    // The buffer is sized ahead and written through raw pointers; Take cuts it to what was written.
    QByteArray out;
    char* begin;
    char* cursor;
    char* end;
};

} // namespace Quibblix::Wire
