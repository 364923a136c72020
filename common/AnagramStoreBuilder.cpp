#include "common/AnagramStore.h"
#include "common/SortedKeyTrieBuilder.h"
#include "common/UnsortedKeyTrieBuilder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

namespace {

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

bool EndsField(char16_t c) { return c == u',' || IsLineBreak(c); }

// In the table of letter numbers: a code unit that ends a field, so one look-up per character
// both numbers it and finds the end of the word.
constexpr quint8 FIELD_END = 255;
// Provisional numbers count from 1, so every letter has one below FIELD_END.
static_assert(AnagramStore::MAX_LETTERS < FIELD_END);

// A decimal int with an optional sign, nothing else.
std::optional<qint32> ParseInt(QStringView text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

// Reads the word at p and writes its letter numbers to out for as long as they are letters the
// key has left in keyLetterCounts, using them up: after a word that matches, every count is 0.
// A count is the loop's only test: the counts of FIELD_END and of number 0, a letter no key has,
// stay 0, and a word that matches ends right after its key's length. Returns where the word
// ends; matched tells whether the word has exactly the key's letters.
const char16_t* ReadWord(const char16_t* p, const char16_t* end, const quint8* letterNumbers, int* keyLetterCounts,
                         quint32 keyLength, quint8* out, bool& matched)
{
    const char16_t* const start = p;
    const char16_t* const stop = p + std::min<qsizetype>(keyLength, end - p);
    for (; p < stop; ++p, ++out) {
        const quint8 number = letterNumbers[*p];
        if (keyLetterCounts[number] == 0)
            break;
        --keyLetterCounts[number];
        *out = number;
    }
    matched = p - start == keyLength && (p == end || letterNumbers[*p] == FIELD_END);
    if (!matched) {
        while (p < end && letterNumbers[*p] != FIELD_END)
            ++p;
    }
    return p;
}

enum class KeyOrder { After, Same, Before };

// How many code units the two keys share at the start.
size_t SharedLength(QStringView previous, QStringView key)
{
    const qsizetype common = std::min(previous.size(), key.size());
    qsizetype i = 0;
    while (i < common && previous[i] == key[i])
        ++i;
    return static_cast<size_t>(i);
}

// Where key stands against the key before it, given how many code units they share at the start.
KeyOrder Compare(QStringView previous, QStringView key, size_t shared)
{
    const auto i = static_cast<qsizetype>(shared);
    if (i == std::min(previous.size(), key.size())) {
        if (key.size() == previous.size())
            return KeyOrder::Same;
        return key.size() > previous.size() ? KeyOrder::After : KeyOrder::Before;
    }
    return key[i] > previous[i] ? KeyOrder::After : KeyOrder::Before;
}

} // namespace

// Reads the text in one pass into the entries and their letter bytes. Letters get provisional
// numbers in the order first seen, renumbered in code-unit order once the whole alphabet is known.
// Generated files list their keys in sorted order, so the trie grows key by key while the text is
// read; when a key comes out of order, UnsortedKeyTrieBuilder builds it afterwards from every
// entry's key instead.
class AnagramStoreBuilder {
public:
    AnagramStoreBuilder(QStringView content, int maxWordLength)
        : text(content.utf16()), size(content.size()), maxWordLength(maxWordLength),
          plainKeyLimit(std::clamp(maxWordLength, 0, AnagramStore::MAX_KEY_LENGTH)),
          keyLetterBuffer(2 * (static_cast<size_t>(plainKeyLimit) + 1 + sizeof(quint64))),
          keyLetters(keyLetterBuffer.data()), previousKeyLetters(keyLetters + keyLetterBuffer.size() / 2)
    {
        for (const char16_t c : {u',', u'\n', u'\r'})
            letterNumbers[c] = FIELD_END;
    }

    AnagramStore::Parsed Run()
    {
        AnagramStore::Parsed parsed;
        const size_t expectedLines = ReadMetaLine(parsed);
        // A line with one word per key spends under half its characters on the letters kept, so
        // half the text holds the letters of most files; files with more words per key make the
        // buffer grow. Its unused end is trimmed off in place.
        store.letterBytes.Resize(static_cast<size_t>(size - pos) / 2);
        store.entries.Reserve(expectedLines);
        sortedTrie.emplace(expectedLines * 4);
        parsed.WordCount = ReadEntryLines();
        const auto rank = Renumber();
        if (sortedTrie) {
            TakeSortedTrie(rank);
        } else if (auto duplicate = UnsortedKeyTrieBuilder(store, [this] { return EntryLines(); }).Build()) {
            throw *duplicate;
        }
        if (parseError)
            throw *parseError;
        store.entries.Trim();
        parsed.Store = std::move(store);
        return parsed;
    }

private:
    qsizetype FieldEnd(qsizetype from) const
    {
        while (from < size && !EndsField(text[from]))
            ++from;
        return from;
    }

    qsizetype LineEnd(qsizetype from) const
    {
        while (from < size && !IsLineBreak(text[from]))
            ++from;
        return from;
    }

    // Where the line after the line break at lineEnd begins: size at the end of the text.
    qsizetype LineAfter(qsizetype lineEnd) const
    {
        if (lineEnd >= size)
            return size;
        if (text[lineEnd] == u'\r' && lineEnd + 1 < size && text[lineEnd + 1] == u'\n')
            ++lineEnd;
        return lineEnd + 1;
    }

    // Moves past the line break at lineEnd; false at the end of the text.
    bool NextLine(qsizetype lineEnd)
    {
        pos = LineAfter(lineEnd);
        return pos < size;
    }

    QStringView View(qsizetype from, qsizetype to) const { return QStringView(text + from, to - from); }

    // Up to nine plain digits, which need no overflow check: the count of every generated line.
    // Returned through count rather than as an optional, which would pass through memory.
    bool ReadPlainCount(qsizetype from, qsizetype& fieldEnd, qint32& count) const
    {
        qint32 value = 0;
        const qsizetype digitsEnd = std::min(size, from + 9);
        qsizetype i = from;
        for (; i < digitsEnd; ++i) {
            const auto digit = static_cast<quint32>(text[i] - u'0');
            if (digit > 9)
                break;
            value = value * 10 + static_cast<qint32>(digit);
        }
        if (i == from || (i < size && !EndsField(text[i])))
            return false;
        fieldEnd = i;
        count = value;
        return true;
    }

    // The integer field at from, and where it ends.
    std::optional<qint32> ReadCount(qsizetype from, qsizetype& fieldEnd) const
    {
        qint32 count = 0;
        if (ReadPlainCount(from, fieldEnd, count))
            return count;
        fieldEnd = FieldEnd(from);
        return ParseInt(View(from, fieldEnd));
    }

    // Returns how many entry lines to make room for: the count the meta line gives, within what
    // the rest of the text can hold.
    size_t ReadMetaLine(AnagramStore::Parsed& parsed)
    {
        const qsizetype isoEnd = FieldEnd(0);
        if (isoEnd == size || text[isoEnd] != u',')
            throw DictionaryFormatError{-1, u"the meta line needs a language code and a language name"_s};
        const qsizetype nameEnd = FieldEnd(isoEnd + 1);
        const QStringView name = View(isoEnd + 1, nameEnd);
        const auto language = ParseLanguageName(name);
        if (!language)
            throw DictionaryFormatError{-1, u"unknown language name '%1'"_s.arg(name)};
        parsed.LanguageIsoCode = View(0, isoEnd).toString();
        parsed.Language = *language;
        std::optional<qint32> lines;
        if (nameEnd < size && text[nameEnd] == u',')
            lines = ParseInt(View(nameEnd + 1, FieldEnd(nameEnd + 1)));
        hasEntryLines = NextLine(LineEnd(nameEnd));
        firstEntryLine = pos;
        // The shortest entry line is a one-letter key, a one-digit count and a line break.
        const auto mostLines = static_cast<size_t>(size - pos) / 4 + 1;
        return lines && *lines > 0 ? std::min(static_cast<size_t>(*lines), mostLines) : mostLines / 4;
    }

    // Returns the number of words read.
    int ReadEntryLines()
    {
        // Set only by the line that ends the reading.
        QString error;
        for (int line = 1; hasEntryLines; ++line) {
            const qsizetype end = ReadEntryLine(error);
            if (!error.isEmpty()) {
                parseError = DictionaryFormatError{line, std::move(error)};
                break;
            }
            hasEntryLines = NextLine(end);
        }
        return store.totalWords;
    }

    // The key and sub-word count fields that begin an entry line.
    struct Head {
        qsizetype KeyEnd;
        qsizetype CountEnd;
        qint32 Count;
        // How many letters the key shares at the start with the key before it.
        size_t Shared;
    };

    // Reads the line at pos; returns where it ends, or sets error.
    qsizetype ReadEntryLine(QString& error)
    {
        Head head{};
        if (!ReadPlainHead(head)) {
            if (const auto stop = ReadHeadCarefully(head, error))
                return *stop;
        }
        const QStringView key = View(pos, head.KeyEnd);
        const qsizetype keyLength = head.KeyEnd - pos;
        const qsizetype countEnd = head.CountEnd;
        const auto length = static_cast<quint32>(keyLength);
        const auto offset = static_cast<quint32>(letterCount);
        quint32 wordCount = 0;
        const char16_t* const end = text + size;
        const char16_t* field = text + countEnd;
        while (field < end && *field == u',') {
            if (wordCount > 0)
                CountKeyLetters(length);
            bool matched = false;
            const char16_t* const wordEnd = ReadWord(field + 1, end, letterNumbers.data(), keyLetterCounts.data(), length,
                                                     LetterRoom(length), matched);
            if (!matched) {
                error = u"word '%1' does not have the key '%2'"_s.arg(QStringView(field + 1, wordEnd), key);
                break;
            }
            if (wordCount == AnagramStore::MAX_WORDS_PER_ENTRY) {
                error = u"more than %1 words"_s.arg(AnagramStore::MAX_WORDS_PER_ENTRY);
                break;
            }
            letterCount += length;
            ++wordCount;
            field = wordEnd;
        }
        // A failed line ends the reading, so only an entry without words leaves counts to clear.
        if (wordCount == 0) {
            for (quint32 i = 0; i < length; ++i)
                keyLetterCounts[keyLetters[i]] = 0;
        }
        if (error.isEmpty())
            AddEntry(key, head, wordCount, offset, error);
        return field - text;
    }

    // The common line, read in one pass over the key: a key of letters seen before, in sorted
    // order and within the length limits, and a count of plain digits. Its letters are
    // numbered and counted on the way. Anything else leaves no trace and returns false, for
    // ReadHeadCarefully to find what it is. Forced inline, as are the other steps of a line: the
    // compiler would keep them apart, and a call per step costs as much as a short line's letters.
    [[gnu::always_inline]] bool ReadPlainHead(Head& head)
    {
        // Locals, because the byte stores could otherwise alias every member.
        const char16_t* const key = text + pos;
        const qsizetype limit = std::min<qsizetype>(size - pos, plainKeyLimit + 1);
        const quint8* const numbers = letterNumbers.data();
        int* const counts = keyLetterCounts.data();
        quint8* const letters = keyLetters;
        char16_t previous = 0;
        bool unsorted = false;
        qsizetype i = 0;
        for (; i < limit; ++i) {
            const char16_t c = key[i];
            const quint8 number = numbers[c];
            // One test for both a field's end and a letter not seen yet, as 0 wraps to FIELD_END.
            if (static_cast<quint8>(number - 1) >= FIELD_END - 1)
                break;
            unsorted |= c < previous;
            previous = c;
            letters[i] = number;
            ++counts[number];
        }
        if (unsorted || i == 0 || i == limit || key[i] != u',')
            return ForgetPlainKey(i);
        head.KeyEnd = pos + i;
        if (!ReadPlainCount(head.KeyEnd + 1, head.CountEnd, head.Count))
            return ForgetPlainKey(i);
        head.Shared = SharedLetters(static_cast<size_t>(i));
        return true;
    }

    // How many letters the key just read shares at the start with the key before it, compared
    // eight at a time, as the buffers have room for that past either key.
    size_t SharedLetters(size_t length) const
    {
        const size_t common = std::min(length, static_cast<size_t>(previousKey.size()));
        for (size_t i = 0; i < common; i += sizeof(quint64)) {
            quint64 current = 0;
            quint64 previous = 0;
            std::memcpy(&current, keyLetters + i, sizeof current);
            std::memcpy(&previous, previousKeyLetters + i, sizeof previous);
            if (current != previous)
                return std::min(common, i + static_cast<size_t>(std::countr_zero(current ^ previous)) / 8);
        }
        return common;
    }

    bool ForgetPlainKey(qsizetype length)
    {
        for (qsizetype i = 0; i < length; ++i)
            keyLetterCounts[keyLetters[i]] = 0;
        return false;
    }

    // Every check on the key and count fields in the order their errors take precedence; returns
    // where the line ends when it fails (error set) or is skipped for its length.
    std::optional<qsizetype> ReadHeadCarefully(Head& head, QString& error)
    {
        const qsizetype keyEnd = FieldEnd(pos);
        if (keyEnd == pos && (keyEnd == size || IsLineBreak(text[keyEnd]))) {
            error = u"blank line"_s;
            return keyEnd;
        }
        if (keyEnd == size || text[keyEnd] != u',') {
            error = u"a line needs a key and a sub-word count"_s;
            return keyEnd;
        }
        const qsizetype keyLength = keyEnd - pos;
        if (keyLength > maxWordLength)
            return LineEnd(keyEnd);
        if (keyLength > AnagramStore::MAX_KEY_LENGTH) {
            error = u"key longer than %1 letters"_s.arg(AnagramStore::MAX_KEY_LENGTH);
            return keyEnd;
        }
        qsizetype countEnd = 0;
        const auto count = ReadCount(keyEnd + 1, countEnd);
        if (!count) {
            error = u"sub-word count '%1' is not an integer"_s.arg(View(keyEnd + 1, countEnd));
            return countEnd;
        }
        const QStringView key = View(pos, keyEnd);
        if (!ReadKey(key, error))
            return keyEnd;
        head = {keyEnd, countEnd, *count, SharedLength(previousKey, key)};
        return std::nullopt;
    }

    void CountKeyLetters(quint32 length)
    {
        for (quint32 i = 0; i < length; ++i)
            ++keyLetterCounts[keyLetters[i]];
    }

    // Numbers the key's letters into keyLetters and counts them into keyLetterCounts. Longer keys
    // than keyLetters holds are skipped or fail before.
    bool ReadKey(QStringView key, QString& error)
    {
        // Locals, because the byte stores could otherwise alias every member.
        quint8* const letters = keyLetters;
        quint8* const numbers = letterNumbers.data();
        int* const counts = keyLetterCounts.data();
        const char16_t* const text = key.utf16();
        char16_t previous = 0;
        for (qsizetype i = 0; i < key.size(); ++i) {
            const char16_t c = text[i];
            if (c < previous) {
                error = u"key '%1' is not in sorted order"_s.arg(key);
                return false;
            }
            previous = c;
            quint8 number = numbers[c];
            if (number == 0) {
                if (seenLetters.size() == AnagramStore::MAX_LETTERS) {
                    error = u"more than %1 distinct letters"_s.arg(AnagramStore::MAX_LETTERS);
                    return false;
                }
                seenLetters.push_back(c);
                number = static_cast<quint8>(seenLetters.size());
                numbers[c] = number;
            }
            letters[i] = number;
            ++counts[number];
        }
        return true;
    }

    // Adds the entry whose words were read last, and its key to the trie while the keys come in
    // order. A key equal to the one before is the duplicate that fails the line.
    [[gnu::always_inline]] void AddEntry(QStringView key, const Head& head, quint32 wordCount, quint32 offset, QString& error)
    {
        const auto entry = static_cast<quint32>(store.entries.size());
        const auto length = static_cast<size_t>(key.size());
        if (sortedTrie) {
            const KeyOrder order = entry == 0 ? KeyOrder::After : Compare(previousKey, key, head.Shared);
            if (order == KeyOrder::Same) {
                error = u"duplicate key '%1'"_s.arg(key);
                return;
            }
            if (order == KeyOrder::Before)
                sortedTrie.reset();
        }
        if (wordCount == 0) {
            std::copy_n(keyLetters, length, LetterRoom(static_cast<quint32>(length)));
            letterCount += length;
        }
        // The key's letters become the ones the next key is compared with.
        if (sortedTrie) {
            sortedTrie->Add(keyLetters, length, head.Shared, entry);
            previousKey = key;
            std::swap(keyLetters, previousKeyLetters);
        }
        store.entries.PushBack({offset, head.Count, static_cast<quint32>(store.totalWords),
                                 static_cast<quint16>(key.size()), static_cast<quint16>(wordCount)});
        store.totalWords += static_cast<int>(wordCount);
    }

    // Where the next letters go, with room for length of them: as many as a word of the key being
    // read can write.
    quint8* LetterRoom(quint32 length)
    {
        if (letterCount + length > store.letterBytes.size())
            store.letterBytes.Resize(std::max(store.letterBytes.size() * 2, letterCount + length));
        return store.letterBytes.data() + letterCount;
    }

    using Rank = std::array<quint8, 256>;

    // Numbers the alphabet in code-unit order and the letter bytes with it, in place; returns the
    // new number of every provisional one, END_OF_KEY staying what it is.
    Rank Renumber()
    {
        std::vector<char16_t> sorted = seenLetters;
        std::sort(sorted.begin(), sorted.end());
        Rank rank{};
        rank[AnagramStore::END_OF_KEY] = AnagramStore::END_OF_KEY;
        for (size_t i = 0; i < sorted.size(); ++i) {
            const char16_t c = sorted[i];
            rank[letterNumbers[c]] = static_cast<quint8>(i);
            if (c < AnagramStore::DIRECT_LOOKUP_SIZE)
                store.directIndex[c] = static_cast<quint8>(i);
        }
        store.letterBytes.Resize(letterCount);
        store.letterBytes.Trim();
        // Unrolled, as a byte a step spends half its time on the loop itself.
#pragma GCC unroll 8
        for (quint8& letter : store.letterBytes)
            letter = rank[letter];
        store.alphabet = std::move(sorted);
        return rank;
    }

    void TakeSortedTrie(const Rank& rank)
    {
        static_assert(SortedKeyTrieBuilder::END_OF_KEY == AnagramStore::END_OF_KEY);
        SortedKeyTrieBuilder::Nodes nodes = sortedTrie->Finish();
        sortedTrie.reset();
        for (quint8& letter : nodes.Letter)
            letter = rank[letter];
        store.nodeLetter = std::move(nodes.Letter);
        store.nodeChildCount = std::move(nodes.ChildCount);
        store.nodeFirst = std::move(nodes.First);
    }

    // The line of every entry, found by passing over the lines again as ReadEntryLines did: every
    // line before the one that stopped it gave an entry unless its key was too long to keep.
    std::vector<int> EntryLines() const
    {
        std::vector<int> lines;
        lines.reserve(store.entries.size());
        qsizetype at = firstEntryLine;
        for (int line = 1; lines.size() < store.entries.size(); ++line) {
            if (FieldEnd(at) - at <= maxWordLength)
                lines.push_back(line);
            at = LineAfter(LineEnd(at));
        }
        return lines;
    }

    const char16_t* text;
    qsizetype size;
    qsizetype pos = 0;
    int maxWordLength;
    // The longest key ReadPlainHead takes.
    int plainKeyLimit;
    bool hasEntryLines = false;
    // The trie while the keys come in sorted order, as generated files list them.
    std::optional<SortedKeyTrieBuilder> sortedTrie;
    QStringView previousKey;
    std::optional<DictionaryFormatError> parseError;
    AnagramStore store;
    // The provisional letter number of every code unit, counted from 1: 0 for none yet, FIELD_END
    // for the separators. The store's letter bytes hold these numbers until they are renumbered.
    std::vector<quint8> letterNumbers = std::vector<quint8>(0x10000, 0);
    std::vector<char16_t> seenLetters;
    // Indexed by provisional number, FIELD_END included: its count stays 0, which ends a word.
    std::array<int, FIELD_END + 1> keyLetterCounts{};
    // Two halves, each with room for the longest plain key, one letter more and a word's worth of
    // slack: the letters of the key being read, and those of the key before it while the keys
    // come in order. Swapping the pointers makes the one the other.
    std::vector<quint8> keyLetterBuffer;
    quint8* keyLetters;
    quint8* previousKeyLetters;
    size_t letterCount = 0;
    // Where the entry lines begin.
    qsizetype firstEntryLine = 0;
};

AnagramStore::Parsed AnagramStore::Parse(QStringView content, int maxWordLength)
{
    return AnagramStoreBuilder(content, maxWordLength).Run();
}

} // namespace Quibblix::Common
