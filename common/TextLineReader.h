#pragma once

#include <QString>

class QTextStream;

namespace Quibblix::Common {

// Reads a text stream line by line, a chunk at a time, accepting CR, LF and CR LF as line ends
// (QTextStream::readLine knows only the last two, and would read a CR-only file as one line).
class TextLineReader {
public:
    explicit TextLineReader(QTextStream& stream) : stream(stream) {}

    // The next line without its line end; false when the stream holds no further line.
    bool ReadLine(QString& line);

    // True when no further line follows: a single line end after the last line adds none.
    bool AtEnd();

private:
    static constexpr qint64 CHUNK_SIZE = 16 * 1024;

    void Fill();

    QTextStream& stream;
    QString buffer;
    qsizetype position = 0;
    bool skipLineFeed = false;
};

} // namespace Quibblix::Common
