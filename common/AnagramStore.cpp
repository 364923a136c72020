/*
 * Answers exact lookups of keys and words and turns stored letter bytes back into text. A lookup
 * encodes its text into letter indices, then follows the trie to an entry number; a word lookup
 * also compares the entry's own words. Entry and word numbers must be in range, as they index the
 * arrays directly.
 */
#include "common/AnagramStore.h"

#include <algorithm>

namespace Quibblix::Common {

// Index 0 is a real letter, so unused slots need a mark of their own.
AnagramStore::AnagramStore() { directIndex.fill(NO_LETTER); }

quint8 AnagramStore::LetterIndex(char16_t c) const
{
    if (c < DIRECT_LOOKUP_SIZE)
        return directIndex[c];
    const auto found = std::lower_bound(alphabet.begin(), alphabet.end(), c);
    return found != alphabet.end() && *found == c ? static_cast<quint8>(found - alphabet.begin()) : NO_LETTER;
}

QString AnagramStore::Decode(quint32 offset, quint32 length) const
{
    QString result(static_cast<qsizetype>(length), Qt::Uninitialized);
    QChar* out = result.data();
    for (quint32 i = 0; i < length; ++i)
        out[i] = QChar(alphabet[letterBytes[offset + i]]);
    return result;
}

QString AnagramStore::KeyAt(int entry) const
{
    const Entry& e = entries[entry];
    if (e.WordCount == 0)
        return Decode(e.Offset, e.Length);
    // Every word is a rearrangement of the key, so sorting the first one restores it.
    QString key = Decode(e.Offset, e.Length);
    std::sort(key.begin(), key.end());
    return key;
}

QString AnagramStore::WordAt(int entry, int word) const
{
    const Entry& e = entries[entry];
    return Decode(e.Offset + static_cast<quint32>(word) * e.Length, e.Length);
}

QStringList AnagramStore::WordsAt(int entry) const
{
    QStringList words;
    words.reserve(WordCountAt(entry));
    for (int i = 0; i < WordCountAt(entry); ++i)
        words.append(WordAt(entry, i));
    return words;
}

bool AnagramStore::Encode(QStringView text, EncodedLetters& out) const
{
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const quint8 letter = LetterIndex(text[i].unicode());
        if (letter == NO_LETTER)
            return false;
        out[i] = letter;
    }
    return true;
}

int AnagramStore::FindKey(QStringView key) const
{
    EncodedLetters letters;
    if (!Encode(key, letters))
        return -1;
    return FindEncodedKey(letters.constData(), letters.size());
}

int AnagramStore::FindWord(QStringView word) const
{
    EncodedLetters letters;
    if (!Encode(word, letters))
        return -1;
    // Indices follow code-unit order, so sorting them gives the key: with the alphabet a, b, c,
    // "cab" is 2 0 1 and its key 0 1 2.
    EncodedLetters key = letters;
    std::sort(key.begin(), key.end());
    const int entry = FindEncodedKey(key.constData(), key.size());
    if (entry < 0)
        return -1;
    const Entry& e = entries[entry];
    for (quint32 i = 0; i < e.WordCount; ++i) {
        if (std::equal(letters.begin(), letters.end(), letterBytes.begin() + e.Offset + i * e.Length))
            return entry;
    }
    return -1;
}

int AnagramStore::FindEncodedKey(const quint8* key, qsizetype length) const
{
    if (nodeLetter.empty())
        return -1;
    quint32 node = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const quint32 first = nodeFirst[node];
        const quint32 end = first + nodeChildCount[node];
        quint32 child = first;
        // Children ascend by letter, so the scan can stop at the first one not below key[i]. A
        // leaf has none, so a longer key fails here.
        while (child < end && nodeLetter[child] < key[i])
            ++child;
        if (child == end || nodeLetter[child] != key[i])
            return -1;
        node = child;
    }
    if (nodeChildCount[node] == 0)
        return static_cast<int>(nodeFirst[node]);
    // END_OF_KEY is above every letter index and so comes last. With keys "ab" and "abc", the node
    // of b has children c and the mark, which holds the entry of "ab".
    const quint32 last = nodeFirst[node] + nodeChildCount[node] - 1;
    return nodeLetter[last] == END_OF_KEY ? static_cast<int>(nodeFirst[last]) : -1;
}

} // namespace Quibblix::Common
