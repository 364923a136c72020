/*
 * Turns the word list of one request into checked entries, telling reported words by a leading
 * "*". The result is built aside and handed over at the end, so a refusal leaves the caller's list
 * as it was.
 */
#include "server/economy/UnknownWords.h"

#include <algorithm>

namespace Quibblix::Server::Economy {

ErrorCodes UnknownWords::Parse(const QStringList& wordList, QList<UnknownWord>& words)
{
    if (wordList.isEmpty() || wordList.size() > MAX_WORDS_PER_REQUEST)
        return ErrorCodes::InvalidOperation;
    QList<UnknownWord> parsed;
    for (const QString& entry : wordList) {
        const bool isReport = entry.startsWith(u'*');
        const QString word = (isReport ? entry.mid(1) : entry).toUpper();
        // Measured after toUpper, which can lengthen a word: "ß" becomes "SS".
        if (word.size() < MIN_LENGTH || word.size() > MAX_LENGTH
            || !std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
            return ErrorCodes::InvalidOperation;
        const UnknownWord unknown{word, isReport};
        if (!parsed.contains(unknown))
            parsed.append(unknown);
    }
    words = parsed;
    return ErrorCodes::OK;
}

} // namespace Quibblix::Server::Economy
