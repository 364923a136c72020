/*
 * Splits a text stream into lines through a chunk buffer. Both public methods go through Fill,
 * which returns with an unread character at position or, at the end of the stream, with the buffer
 * used up.
 */
#include "common/TextLineReader.h"

#include <QTextStream>

namespace Quibblix::Common {

void TextLineReader::Fill()
{
    for (;;) {
        if (position >= buffer.size()) {
            if (stream.atEnd())
                return;
            buffer = stream.read(CHUNK_SIZE);
            position = 0;
            continue;
        }
        // A CR that ended the previous line may be followed by the LF of a CR LF pair.
        if (skipLineFeed) {
            skipLineFeed = false;
            if (buffer.at(position) == u'\n') {
                ++position;
                continue;
            }
        }
        return;
    }
}

bool TextLineReader::AtEnd()
{
    Fill();
    return position >= buffer.size();
}

bool TextLineReader::ReadLine(QString& line)
{
    line.clear();
    if (AtEnd())
        return false;
    for (;;) {
        const QChar* begin = buffer.constData() + position;
        const QChar* end = buffer.constData() + buffer.size();
        const QChar* cursor = begin;
        while (cursor != end && *cursor != u'\n' && *cursor != u'\r')
            ++cursor;
        line.append(begin, cursor - begin);
        position += cursor - begin;
        if (cursor != end) {
            // The LF may lie in the next chunk, so the CR is only remembered here and Fill drops
            // the LF later.
            skipLineFeed = *cursor == u'\r';
            ++position;
            return true;
        }
        Fill();
        // The stream ended without a line end; what was gathered is the last line.
        if (position >= buffer.size())
            return true;
    }
}

} // namespace Quibblix::Common
