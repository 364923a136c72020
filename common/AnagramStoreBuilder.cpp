#include "common/AnagramStore.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

namespace {

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

bool EndsField(char16_t c) { return c == u',' || IsLineBreak(c); }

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

} // namespace

// Reads the text in one pass into the entries, their letter bytes and a copy of every key, then
// builds the trie by splitting the entries by their key's letter at each depth (a radix sort that
// leaves the trie behind). Letters get provisional numbers in the order first seen, renumbered in
// code-unit order once the whole alphabet is known.
class AnagramStoreBuilder {
public:
    AnagramStoreBuilder(QStringView content, int maxWordLength)
        : text(content.utf16()), size(content.size()), maxWordLength(maxWordLength)
    {
    }

    AnagramStore::Parsed Run()
    {
        AnagramStore::Parsed parsed;
        ReadMetaLine(parsed);
        const auto rest = static_cast<size_t>(size - pos);
        // Every letter written is a character of the text, so neither buffer can outgrow it; pages
        // that are never written are never touched.
        letterBytes = std::make_unique_for_overwrite<quint8[]>(rest);
        keyBytes = std::make_unique_for_overwrite<quint8[]>(rest);
        store.entries.reserve(rest / 16);
        parsed.WordCount = ReadEntryLines();
        Renumber();
        store.letterBytes.assign(letterBytes.get(), letterBytes.get() + letterCount);
        letterBytes.reset();
        BuildTrie();
        if (duplicate)
            throw *duplicate;
        if (parseError)
            throw *parseError;
        store.entries.shrink_to_fit();
        parsed.Store = std::move(store);
        return parsed;
    }

private:
    struct Task {
        quint32 Node;
        quint32 Begin;
        quint32 End;
        quint32 Depth;
    };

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

    // Moves past the line break at lineEnd; false at the end of the text.
    bool NextLine(qsizetype lineEnd)
    {
        pos = lineEnd;
        if (pos >= size)
            return false;
        if (text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n')
            ++pos;
        ++pos;
        return pos < size;
    }

    QStringView View(qsizetype from, qsizetype to) const { return QStringView(text + from, to - from); }

    void ReadMetaLine(AnagramStore::Parsed& parsed)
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
        hasEntryLines = NextLine(LineEnd(nameEnd));
    }

    int ReadEntryLines()
    {
        int words = 0;
        for (int line = 1; hasEntryLines; ++line) {
            QString error;
            const qsizetype end = ReadEntryLine(line, words, error);
            if (!error.isEmpty()) {
                parseError = DictionaryFormatError{line, std::move(error)};
                break;
            }
            hasEntryLines = NextLine(end);
        }
        return words;
    }

    // Reads the line at pos; returns where it ends, or sets error.
    qsizetype ReadEntryLine(int line, int& words, QString& error)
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
        const qsizetype countEnd = FieldEnd(keyEnd + 1);
        const auto count = ParseInt(View(keyEnd + 1, countEnd));
        if (!count) {
            error = u"sub-word count '%1' is not an integer"_s.arg(View(keyEnd + 1, countEnd));
            return countEnd;
        }
        const QStringView key = View(pos, keyEnd);
        const auto keyOffset = static_cast<quint32>(keyCount);
        if (!AppendKey(key, error))
            return keyEnd;

        const auto offset = static_cast<quint32>(letterCount);
        quint32 wordCount = 0;
        qsizetype from = countEnd;
        while (from < size && text[from] == u',') {
            qsizetype wordEnd = 0;
            if (!AppendWord(from + 1, wordEnd, static_cast<quint32>(keyLength))) {
                error = u"word '%1' does not have the key '%2'"_s.arg(View(from + 1, wordEnd), key);
                break;
            }
            if (wordCount == AnagramStore::MAX_WORDS_PER_ENTRY) {
                error = u"more than %1 words"_s.arg(AnagramStore::MAX_WORDS_PER_ENTRY);
                break;
            }
            ++wordCount;
            from = wordEnd;
        }
        for (size_t i = keyOffset; i < keyCount; ++i)
            keyLetterCounts[keyBytes[i]] = 0;
        if (!error.isEmpty()) {
            keyCount = keyOffset;
            letterCount = offset;
            return from;
        }
        if (wordCount == 0) {
            std::copy_n(keyBytes.get() + keyOffset, keyLength, letterBytes.get() + letterCount);
            letterCount += static_cast<size_t>(keyLength);
        }
        store.entries.push_back({offset, *count, static_cast<quint32>(store.totalWords), static_cast<quint16>(keyLength),
                                 static_cast<quint16>(wordCount)});
        store.totalWords += static_cast<int>(wordCount);
        if (inKeyOrder && !keyOffsets.empty() && key < previousKey)
            inKeyOrder = false;
        previousKey = key;
        keyOffsets.push_back(keyOffset);
        lineNumbers.push_back(line);
        words += static_cast<int>(wordCount);
        return from;
    }

    // Appends the key's letters to keyBytes and counts them into keyLetterCounts.
    bool AppendKey(QStringView key, QString& error)
    {
        quint8* out = keyBytes.get() + keyCount;
        char16_t previous = 0;
        for (const QChar letter : key) {
            const char16_t c = letter.unicode();
            if (c < previous) {
                error = u"key '%1' is not in sorted order"_s.arg(key);
                return false;
            }
            previous = c;
            quint16& index = provisionalIndex[c];
            if (index == 0) {
                if (seenLetters.size() == AnagramStore::MAX_LETTERS) {
                    error = u"more than %1 distinct letters"_s.arg(AnagramStore::MAX_LETTERS);
                    return false;
                }
                seenLetters.push_back(c);
                index = static_cast<quint16>(seenLetters.size());
            }
            const auto byte = static_cast<quint8>(index - 1);
            *out++ = byte;
            ++keyCount;
            ++keyLetterCounts[byte];
        }
        return true;
    }

    // Reads the word at from up to wordEnd and appends its letters when they are exactly the
    // key's letters, in any order.
    bool AppendWord(qsizetype from, qsizetype& wordEnd, quint32 keyLength)
    {
        quint8* out = letterBytes.get() + letterCount;
        quint32 length = 0;
        bool matches = true;
        qsizetype i = from;
        for (; i < size; ++i) {
            const char16_t c = text[i];
            if (EndsField(c))
                break;
            if (!matches)
                continue;
            const quint16 index = provisionalIndex[c];
            if (length == keyLength || index == 0 || keyLetterCounts[index - 1] == 0) {
                matches = false;
                continue;
            }
            --keyLetterCounts[index - 1];
            out[length++] = static_cast<quint8>(index - 1);
        }
        wordEnd = i;
        for (quint32 k = 0; k < length; ++k)
            ++keyLetterCounts[out[k]];
        matches = matches && length == keyLength;
        if (matches)
            letterCount += length;
        return matches;
    }

    void Renumber()
    {
        std::vector<char16_t> sorted = seenLetters;
        std::sort(sorted.begin(), sorted.end());
        std::array<quint8, AnagramStore::MAX_LETTERS> rank{};
        for (size_t i = 0; i < sorted.size(); ++i) {
            const char16_t c = sorted[i];
            rank[provisionalIndex[c] - 1] = static_cast<quint8>(i);
            if (c < AnagramStore::DIRECT_LOOKUP_SIZE)
                store.directIndex[c] = static_cast<quint8>(i);
        }
        for (size_t i = 0; i < letterCount; ++i)
            letterBytes[i] = rank[letterBytes[i]];
        for (size_t i = 0; i < keyCount; ++i)
            keyBytes[i] = rank[keyBytes[i]];
        store.alphabet = std::move(sorted);
    }

    quint32 KeyLength(quint32 entry) const { return store.entries[entry].Length; }
    quint8 KeyLetter(quint32 entry, quint32 depth) const { return keyBytes[keyOffsets[entry] + depth]; }

    void BuildTrie()
    {
        const size_t entryCount = store.entries.size();
        order.resize(entryCount);
        for (quint32 i = 0; i < entryCount; ++i)
            order[i] = i;
        scratch.resize(entryCount);
        if (entryCount == 0)
            return;
        const size_t expectedNodes = entryCount * 4;
        store.nodeLetter.reserve(expectedNodes);
        store.nodeChildCount.reserve(expectedNodes);
        store.nodeFirst.reserve(expectedNodes);
        AddNode(0);
        std::vector<Task> stack{{0, 0, static_cast<quint32>(entryCount), 0}};
        std::vector<Task> children;
        while (!stack.empty()) {
            const Task task = stack.back();
            stack.pop_back();
            if (task.End - task.Begin == 1)
                AddChain(task.Node, order[task.Begin], task.Depth);
            else
                Split(task, children, stack);
        }
        store.nodeLetter.shrink_to_fit();
        store.nodeChildCount.shrink_to_fit();
        store.nodeFirst.shrink_to_fit();
    }

    // The rest of a key that no other key shares: one node per letter, each the only child of the one before.
    void AddChain(quint32 node, quint32 entry, quint32 depth)
    {
        for (; depth < KeyLength(entry); ++depth) {
            const quint32 child = AddNode(KeyLetter(entry, depth));
            store.nodeFirst[node] = child;
            store.nodeChildCount[node] = 1;
            node = child;
        }
        store.nodeFirst[node] = entry;
    }

    // Gives the node the entries whose key ends here and one child per next letter of the others.
    void Split(const Task& task, std::vector<Task>& children, std::vector<Task>& stack)
    {
        const auto endsHere = [&](quint32 entry) { return KeyLength(entry) == task.Depth; };
        // Sorted keys put a key before the longer keys it begins.
        const auto ending = inKeyOrder
                                ? std::find_if_not(order.begin() + task.Begin, order.begin() + task.End, endsHere)
                                : std::partition(order.begin() + task.Begin, order.begin() + task.End, endsHere);
        const auto endingCount = static_cast<quint32>(ending - (order.begin() + task.Begin));
        if (endingCount > 1)
            NoteDuplicate(task.Begin, task.Begin + endingCount);
        const quint32 begin = task.Begin + endingCount;
        if (!inKeyOrder)
            SortByLetter(begin, task.End, task.Depth);

        children.clear();
        store.nodeFirst[task.Node] = static_cast<quint32>(store.nodeLetter.size());
        for (quint32 run = begin; run < task.End;) {
            const quint8 letter = KeyLetter(order[run], task.Depth);
            quint32 runEnd = run + 1;
            while (runEnd < task.End && KeyLetter(order[runEnd], task.Depth) == letter)
                ++runEnd;
            children.push_back({AddNode(letter), run, runEnd, task.Depth + 1});
            run = runEnd;
        }
        if (endingCount > 0) {
            if (children.empty()) {
                store.nodeFirst[task.Node] = order[task.Begin];
                return;
            }
            store.nodeFirst[AddNode(AnagramStore::END_OF_KEY)] = order[task.Begin];
        }
        store.nodeChildCount[task.Node] = static_cast<quint8>(children.size() + (endingCount > 0 ? 1 : 0));
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }

    void SortByLetter(quint32 begin, quint32 end, quint32 depth)
    {
        const auto letterOf = [&](quint32 entry) { return KeyLetter(entry, depth); };
        if (end - begin <= 32) {
            for (quint32 i = begin + 1; i < end; ++i) {
                const quint32 entry = order[i];
                const quint8 letter = letterOf(entry);
                quint32 j = i;
                for (; j > begin && letterOf(order[j - 1]) > letter; --j)
                    order[j] = order[j - 1];
                order[j] = entry;
            }
            return;
        }
        std::array<quint32, AnagramStore::MAX_LETTERS + 1> start{};
        for (quint32 i = begin; i < end; ++i)
            ++start[letterOf(order[i]) + 1];
        const size_t letters = store.alphabet.size();
        for (size_t l = 1; l <= letters; ++l)
            start[l] += start[l - 1];
        for (quint32 i = begin; i < end; ++i)
            scratch[begin + start[letterOf(order[i])]++] = order[i];
        std::copy(scratch.begin() + begin, scratch.begin() + end, order.begin() + begin);
    }

    // Several entries share a key: the second of them in file order is the line that fails.
    void NoteDuplicate(quint32 begin, quint32 end)
    {
        std::vector<int> lines;
        for (quint32 i = begin; i < end; ++i)
            lines.push_back(lineNumbers[order[i]]);
        std::nth_element(lines.begin(), lines.begin() + 1, lines.end());
        if (duplicate && duplicate->Line <= lines[1])
            return;
        duplicate = DictionaryFormatError{lines[1], u"duplicate key '%1'"_s.arg(store.KeyAt(static_cast<int>(order[begin])))};
    }

    quint32 AddNode(quint8 letter)
    {
        store.nodeLetter.push_back(letter);
        store.nodeChildCount.push_back(0);
        store.nodeFirst.push_back(0);
        return static_cast<quint32>(store.nodeLetter.size() - 1);
    }

    const char16_t* text;
    qsizetype size;
    qsizetype pos = 0;
    int maxWordLength;
    bool hasEntryLines = false;
    // Whether the lines list their keys in sorted order, as generated files do.
    bool inKeyOrder = true;
    QStringView previousKey;
    std::optional<DictionaryFormatError> parseError;
    std::optional<DictionaryFormatError> duplicate;
    AnagramStore store;
    // Provisional letter number + 1 of every code unit, 0 for none yet.
    std::vector<quint16> provisionalIndex = std::vector<quint16>(0x10000, 0);
    std::vector<char16_t> seenLetters;
    std::array<int, AnagramStore::MAX_LETTERS> keyLetterCounts{};
    std::unique_ptr<quint8[]> letterBytes;
    std::unique_ptr<quint8[]> keyBytes;
    size_t keyCount = 0;
    size_t letterCount = 0;
    std::vector<quint32> keyOffsets;
    std::vector<int> lineNumbers;
    std::vector<quint32> order;
    std::vector<quint32> scratch;
};

AnagramStore::Parsed AnagramStore::Parse(QStringView content, int maxWordLength)
{
    return AnagramStoreBuilder(content, maxWordLength).Run();
}

} // namespace Quibblix::Common
