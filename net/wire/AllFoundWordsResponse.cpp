/*
 * Packs the found words of a party into two comma-separated texts and unpacks them again. The
 * constructor gathers the distinct words, sorts them, and then writes each user's name followed by
 * the positions of that user's words. UserFoundWords walks the pieces in order, and a piece is a
 * position if it reads as a 32-bit integer, otherwise a name. Both directions rely on ReadAsInt32
 * for that decision, so they must keep using the same rule.
 */
#include "net/wire/AllFoundWordsResponse.h"

#include "common/Error.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace Quibblix::Common::Responses {

namespace {

bool IsBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// A 32-bit integer in the usual syntax: optional blanks around it, an optional sign, decimal digits.
std::optional<qint32> ReadAsInt32(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    // Blanks alone or a lone sign are no number, so such a piece counts as a name.
    if (text.isEmpty())
        return std::nullopt;
    qint64 magnitude = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the text is.
        // The limit is one above the largest value to let -2147483648 through; the same magnitude
        // without a minus is refused below.
        if (magnitude > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

// Joining no pieces gives a null text, which the wire writes as null; these texts are always "" then.
QString JoinedOrEmpty(const QStringList& pieces)
{
    return pieces.isEmpty() ? u""_s : pieces.join(u',');
}

} // namespace

AllFoundWordsResponse::AllFoundWordsResponse(const Party& party)
{
    ErrorCode = ErrorCodes::OK;
    QStringList words;
    QSet<QString> collected;
    for (const auto& user : party.UserList)
        for (const QString& word : user->FoundWords)
            if (!collected.contains(word)) {
                collected.insert(word);
                words.append(word);
            }

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Shorter words come first, then the locale's order within one length. Since the words are
    // distinct, no two compare equal, and the order they were found in does not affect the result.
    std::sort(words.begin(), words.end(), [&](const QString& a, const QString& b) {
        if (a.size() != b.size())
            return a.size() < b.size();
        // Words the locale ranks alike still need one fixed order.
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    allWordsConcatenated = JoinedOrEmpty(words);

    // Built only after the sort, because the positions written below must be those in the finished
    // list.
    QHash<QString, qsizetype> positions;
    for (qsizetype i = 0; i < words.size(); ++i)
        positions.insert(words[i], i);
    QStringList pieces;
    for (const auto& user : party.UserList) {
        // A name such as "42" or " +7" would be taken for a word position when the text is read
        // back.
        if (ReadAsInt32(user->UserName))
            throw Error(u"ERROR-8847"_s);
        pieces.append(user->UserName);
        for (const QString& word : user->FoundWords) {
            const auto position = positions.constFind(word);
            if (position == positions.constEnd())
                throw Error(u"ERROR-3851"_s);
            pieces.append(QString::number(*position));
        }
    }
    wordIndicesConcatenated = JoinedOrEmpty(pieces);
}

// With "AB,ABC,XYZW" and "anna,1,0,bob,0,2", anna gets ABC and AB, and bob gets AB and XYZW. Once
// decoded, later changes to the two texts are not seen. The returned reference points into this
// object and must not outlive it.
const QMap<QString, QStringList>& AllFoundWordsResponse::UserFoundWords() const
{
    if (userFoundWords)
        return *userFoundWords;
    QMap<QString, QStringList> result;
    // An empty text holds no words and no users, not one empty word or one nameless user.
    const QStringList words = allWordsConcatenated.isEmpty() ? QStringList() : allWordsConcatenated.split(u',');
    const QStringList pieces =
        wordIndicesConcatenated.isEmpty() ? QStringList() : wordIndicesConcatenated.split(u',');
    QString currentUser = u""_s;
    for (const QString& piece : pieces) {
        if (const auto position = ReadAsInt32(piece)) {
            // An empty name means that no user has been named yet, so the position would belong to
            // nobody.
            if (currentUser.isEmpty())
                throw Error(u"ERROR-8559"_s);
            if (*position < 0 || *position >= words.size())
                throw Error(u"Found word position %1 is outside the word list of %2 words"_s.arg(*position).arg(words.size()));
            result[currentUser].append(words[*position]);
        } else {
            if (result.contains(piece))
                throw Error(u"User %1 is named twice in the found words"_s.arg(piece));
            // Entered at once with an empty list, so a user who found nothing still appears:
            // "anna,bob,0" yields both.
            result.insert(piece, QStringList());
            currentUser = piece;
        }
    }
    // Stored only after every piece has been read; an error on the way keeps nothing, and the next
    // call decodes afresh.
    userFoundWords = std::move(result);
    return *userFoundWords;
}

} // namespace Quibblix::Common::Responses
