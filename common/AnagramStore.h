#pragma once

#include "common/GrowableArray.h"
#include "common/Languages.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <vector>

namespace Quibblix::Common {

// Why a dictionary text could not be read: the entry line (-1 for the meta line) and the reason.
struct DictionaryFormatError {
    int Line;
    QString Message;
};

// The compact form of one dictionary's entries. Letters are stored as one-byte indices into the
// dictionary's own alphabet, numbered in code-unit order, so that a key's letters stay sorted.
// The keys form a trie whose children lie side by side, walked depth-first with the counts of
// the letters still unused; that finds every sub-key of a set of letters without trying subsets.
// A node is six bytes: a leaf keeps its entry where an inner node keeps its first child, and an
// inner node whose key is an entry too has a last child marked END_OF_KEY that holds the entry.
class AnagramStore {
public:
    // A dictionary may use at most this many distinct letters: one byte each, with room for the
    // end-of-key mark and for a node's children (every letter and the mark) in one byte count.
    static constexpr int MAX_LETTERS = 254;
    // The longest key, and the most words of one entry.
    static constexpr int MAX_KEY_LENGTH = 0xFFFF;
    static constexpr int MAX_WORDS_PER_ENTRY = 0xFFFF;

    struct Parsed;

    AnagramStore();

    // Reads a whole dictionary text; raises DictionaryFormatError on the first malformed line.
    static Parsed Parse(QStringView content, int maxWordLength);

    int EntryCount() const { return static_cast<int>(entries.size()); }
    QString KeyAt(int entry) const;
    QStringList WordsAt(int entry) const;
    int WordCountAt(int entry) const { return static_cast<int>(entries[entry].WordCount); }
    QString WordAt(int entry, int word) const;
    // The position of the entry's first word among all words in file order.
    int FirstWordAt(int entry) const { return static_cast<int>(entries[entry].FirstWord); }
    int TotalWordCount() const { return totalWords; }
    int LengthAt(int entry) const { return static_cast<int>(entries[entry].Length); }
    int SubWordCountAt(int entry) const { return entries[entry].SubWordCount; }

    // The entry of exactly this key, or -1.
    int FindKey(QStringView key) const;
    // The entry holding exactly this word, or -1.
    int FindWord(QStringView word) const;

    // Calls visit(entry) for every entry whose key is a sub-multiset of the letters and has at least
    // two letters, or is all of them.
    template <class Visit> void ForEachSubKeyOf(QStringView letters, Visit&& visit) const;

private:
    struct Entry {
        quint32 Offset; // into letterBytes: the entry's words one after the other, or its key when it has none
        qint32 SubWordCount;
        quint32 FirstWord;
        quint16 Length; // of the key and of every word
        quint16 WordCount;
    };
    static constexpr quint8 NO_LETTER = 255;
    static constexpr quint8 END_OF_KEY = 255;
    static constexpr char16_t DIRECT_LOOKUP_SIZE = 0x250; // Latin letters with every accent

    quint8 LetterIndex(char16_t c) const;
    QString Decode(quint32 offset, quint32 length) const;
    using EncodedLetters = QVarLengthArray<quint8, 64>;
    // The text's letter indices in order; false when a character is not in the alphabet.
    bool Encode(QStringView text, EncodedLetters& out) const;
    int FindEncodedKey(const quint8* key, qsizetype length) const;

    template <class Visit>
    void Walk(quint32 node, std::array<quint16, MAX_LETTERS>& remaining, int depth, int fullLength, Visit& visit) const;

    std::vector<char16_t> alphabet;
    std::array<quint8, DIRECT_LOOKUP_SIZE> directIndex{};
    GrowableArray<quint8> letterBytes;
    GrowableArray<Entry> entries;
    int totalWords = 0;
    // Trie nodes; node 0 is the root. The children of an inner node are nodeFirst .. nodeFirst +
    // nodeChildCount; a leaf (no children) has its entry in nodeFirst.
    GrowableArray<quint8> nodeLetter;
    GrowableArray<quint8> nodeChildCount;
    GrowableArray<quint32> nodeFirst;

    friend class AnagramStoreBuilder;
    friend class UnsortedKeyTrieBuilder;
};

struct AnagramStore::Parsed {
    QString LanguageIsoCode;
    Languages Language = Languages::Magyar;
    int WordCount = 0;
    AnagramStore Store;
};

template <class Visit> void AnagramStore::ForEachSubKeyOf(QStringView letters, Visit&& visit) const
{
    if (letters.isEmpty() || nodeLetter.empty())
        return;
    std::array<quint16, MAX_LETTERS> remaining{};
    for (const QChar c : letters) {
        const quint8 index = LetterIndex(c.unicode());
        if (index != NO_LETTER)
            ++remaining[index];
    }
    Walk(0, remaining, 0, static_cast<int>(letters.size()), visit);
}

template <class Visit>
void AnagramStore::Walk(quint32 node, std::array<quint16, MAX_LETTERS>& remaining, int depth, int fullLength,
                        Visit& visit) const
{
    const quint32 first = nodeFirst[node];
    const quint32 end = first + nodeChildCount[node];
    const int childDepth = depth + 1;
    const bool childCounts = childDepth >= 2 || childDepth == fullLength;
    for (quint32 child = first; child < end; ++child) {
        const quint8 letter = nodeLetter[child];
        if (letter == END_OF_KEY) {
            if (depth >= 2 || depth == fullLength)
                visit(static_cast<int>(nodeFirst[child]));
            continue;
        }
        quint16& left = remaining[letter];
        if (left == 0)
            continue;
        if (nodeChildCount[child] == 0) {
            if (childCounts)
                visit(static_cast<int>(nodeFirst[child]));
            continue;
        }
        --left;
        Walk(child, remaining, childDepth, fullLength, visit);
        ++left;
    }
}

} // namespace Quibblix::Common
