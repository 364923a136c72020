#include "common/AnagramStore.h"

#include <algorithm>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

namespace {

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

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

} // namespace

// Reads the text in one pass into the entries and the letter bytes, then sorts the keys and builds
// the trie from them. Letters get provisional numbers in the order first seen, renumbered in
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
        store.letterBytes.reserve(static_cast<size_t>(size - pos));
        store.entries.reserve(static_cast<size_t>((size - pos) / 16 + 1));
        parsed.WordCount = ReadEntryLines();
        Renumber();
        SortKeys();
        if (const auto duplicate = FindDuplicate())
            throw *duplicate;
        if (parseError)
            throw *parseError;
        BuildTrie();
        store.letterBytes.shrink_to_fit();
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

    qsizetype LineEnd(qsizetype from) const
    {
        while (from < size && !IsLineBreak(text[from]))
            ++from;
        return from;
    }

    qsizetype FieldEnd(qsizetype from, qsizetype lineEnd) const
    {
        while (from < lineEnd && text[from] != u',')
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
        const qsizetype end = LineEnd(0);
        const qsizetype isoEnd = FieldEnd(0, end);
        if (isoEnd == end)
            throw DictionaryFormatError{-1, u"the meta line needs a language code and a language name"_s};
        const qsizetype nameEnd = FieldEnd(isoEnd + 1, end);
        const QStringView name = View(isoEnd + 1, nameEnd);
        const auto language = ParseLanguageName(name);
        if (!language)
            throw DictionaryFormatError{-1, u"unknown language name '%1'"_s.arg(name)};
        parsed.LanguageIsoCode = View(0, isoEnd).toString();
        parsed.Language = *language;
        hasEntryLines = NextLine(end);
    }

    int ReadEntryLines()
    {
        int words = 0;
        for (int line = 1; hasEntryLines; ++line) {
            const qsizetype end = LineEnd(pos);
            const auto added = ReadEntryLine(line, end);
            if (!added) {
                parseError = DictionaryFormatError{line, added.error};
                break;
            }
            words += added.words;
            hasEntryLines = NextLine(end);
        }
        return words;
    }

    struct LineResult {
        int words = 0;
        QString error;
        explicit operator bool() const { return error.isEmpty(); }
    };

    static LineResult Failed(QString message) { return {0, std::move(message)}; }

    LineResult ReadEntryLine(int line, qsizetype end)
    {
        if (pos == end)
            return Failed(u"blank line"_s);
        const qsizetype keyEnd = FieldEnd(pos, end);
        if (keyEnd == end)
            return Failed(u"a line needs a key and a sub-word count"_s);
        const qsizetype keyLength = keyEnd - pos;
        if (keyLength > maxWordLength)
            return {};
        const qsizetype countEnd = FieldEnd(keyEnd + 1, end);
        const auto count = ParseInt(View(keyEnd + 1, countEnd));
        if (!count)
            return Failed(u"sub-word count '%1' is not an integer"_s.arg(View(keyEnd + 1, countEnd)));
        const QStringView key = View(pos, keyEnd);
        QString keyError = CountKeyLetters(key);
        if (!keyError.isEmpty())
            return Failed(std::move(keyError));

        const auto offset = static_cast<quint32>(store.letterBytes.size());
        quint32 wordCount = 0;
        LineResult result;
        for (qsizetype from = countEnd; from < end;) {
            const qsizetype wordEnd = FieldEnd(from + 1, end);
            const QStringView word = View(from + 1, wordEnd);
            if (!AppendWord(word, keyLength)) {
                result = Failed(u"word '%1' does not have the key '%2'"_s.arg(word, key));
                break;
            }
            ++wordCount;
            from = wordEnd;
        }
        for (const QChar c : key)
            keyLetterCounts[provisionalIndex[c.unicode()] - 1] = 0;
        if (!result) {
            store.letterBytes.resize(offset);
            return result;
        }
        if (wordCount == 0)
            AppendLetters(key);
        store.entries.push_back({offset, static_cast<quint32>(keyLength), wordCount, *count});
        keyPositions.push_back(static_cast<quint32>(pos));
        lineNumbers.push_back(line);
        result.words = static_cast<int>(wordCount);
        return result;
    }

    // Numbers the key's new letters and counts its letters into keyLetterCounts.
    QString CountKeyLetters(QStringView key)
    {
        for (qsizetype i = 0; i < key.size(); ++i) {
            const char16_t c = key[i].unicode();
            if (i > 0 && c < key[i - 1].unicode())
                return u"key '%1' is not in sorted order"_s.arg(key);
            quint16& index = provisionalIndex[c];
            if (index == 0) {
                if (seenLetters.size() == AnagramStore::MAX_LETTERS)
                    return u"more than %1 distinct letters"_s.arg(AnagramStore::MAX_LETTERS);
                seenLetters.push_back(c);
                index = static_cast<quint16>(seenLetters.size());
            }
            ++keyLetterCounts[index - 1];
        }
        return {};
    }

    // Appends the word's letters when they are exactly the key's letters, in any order.
    bool AppendWord(QStringView word, qsizetype keyLength)
    {
        if (word.size() != keyLength)
            return false;
        const size_t start = store.letterBytes.size();
        bool matches = true;
        for (const QChar c : word) {
            const quint16 index = provisionalIndex[c.unicode()];
            if (index == 0 || keyLetterCounts[index - 1] == 0) {
                matches = false;
                break;
            }
            --keyLetterCounts[index - 1];
            store.letterBytes.push_back(static_cast<quint8>(index - 1));
        }
        for (size_t i = start; i < store.letterBytes.size(); ++i)
            ++keyLetterCounts[store.letterBytes[i]];
        if (!matches)
            store.letterBytes.resize(start);
        return matches;
    }

    void AppendLetters(QStringView key)
    {
        for (const QChar c : key)
            store.letterBytes.push_back(static_cast<quint8>(provisionalIndex[c.unicode()] - 1));
    }

    void Renumber()
    {
        std::vector<char16_t> sorted = seenLetters;
        std::sort(sorted.begin(), sorted.end());
        std::array<quint8, AnagramStore::MAX_LETTERS> rank{};
        for (size_t i = 0; i < sorted.size(); ++i) {
            const char16_t c = sorted[i];
            rank[provisionalIndex[c] - 1] = static_cast<quint8>(i);
            provisionalIndex[c] = static_cast<quint16>(i + 1);
            if (c < AnagramStore::DIRECT_LOOKUP_SIZE)
                store.directIndex[c] = static_cast<quint8>(i);
        }
        for (quint8& letter : store.letterBytes)
            letter = rank[letter];
        store.alphabet = std::move(sorted);
    }

    std::u16string_view Key(quint32 entry) const
    {
        return {text + keyPositions[entry], store.entries[entry].Length};
    }

    void SortKeys()
    {
        order.resize(store.entries.size());
        for (quint32 i = 0; i < order.size(); ++i)
            order[i] = i;
        const auto byKey = [this](quint32 a, quint32 b) { return Key(a) < Key(b); };
        if (!std::is_sorted(order.begin(), order.end(), byKey))
            std::sort(order.begin(), order.end(), byKey);
    }

    // The first line, in file order, whose key an earlier line already had.
    std::optional<DictionaryFormatError> FindDuplicate() const
    {
        std::optional<DictionaryFormatError> first;
        for (size_t begin = 0; begin < order.size();) {
            size_t end = begin + 1;
            while (end < order.size() && Key(order[end]) == Key(order[begin]))
                ++end;
            if (end - begin > 1) {
                std::vector<int> lines;
                for (size_t i = begin; i < end; ++i)
                    lines.push_back(lineNumbers[order[i]]);
                std::nth_element(lines.begin(), lines.begin() + 1, lines.end());
                if (!first || lines[1] < first->Line) {
                    const std::u16string_view key = Key(order[begin]);
                    first = DictionaryFormatError{
                        lines[1], u"duplicate key '%1'"_s.arg(QStringView(key.data(), qsizetype(key.size())))};
                }
            }
            begin = end;
        }
        return first;
    }

    void BuildTrie()
    {
        const size_t expectedNodes = store.entries.size() * 3 + 1;
        store.nodeLetter.reserve(expectedNodes);
        store.nodeChildCount.reserve(expectedNodes);
        store.nodeFirst.reserve(expectedNodes);
        store.nodeEntry.reserve(expectedNodes);
        AddNode(0);
        std::vector<Task> stack{{0, 0, static_cast<quint32>(order.size()), 0}};
        std::vector<Task> children;
        while (!stack.empty()) {
            const Task task = stack.back();
            stack.pop_back();
            quint32 begin = task.Begin;
            if (begin < task.End && store.entries[order[begin]].Length == task.Depth)
                store.nodeEntry[task.Node] = static_cast<qint32>(order[begin++]);
            children.clear();
            store.nodeFirst[task.Node] = static_cast<quint32>(store.nodeLetter.size());
            while (begin < task.End) {
                const char16_t letter = Key(order[begin])[task.Depth];
                quint32 end = begin + 1;
                while (end < task.End && Key(order[end])[task.Depth] == letter)
                    ++end;
                children.push_back({AddNode(static_cast<quint8>(provisionalIndex[letter] - 1)), begin, end, task.Depth + 1});
                begin = end;
            }
            store.nodeChildCount[task.Node] = static_cast<quint8>(children.size());
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
        store.nodeLetter.shrink_to_fit();
        store.nodeChildCount.shrink_to_fit();
        store.nodeFirst.shrink_to_fit();
        store.nodeEntry.shrink_to_fit();
    }

    quint32 AddNode(quint8 letter)
    {
        store.nodeLetter.push_back(letter);
        store.nodeChildCount.push_back(0);
        store.nodeFirst.push_back(0);
        store.nodeEntry.push_back(-1);
        return static_cast<quint32>(store.nodeLetter.size() - 1);
    }

    const char16_t* text;
    qsizetype size;
    qsizetype pos = 0;
    int maxWordLength;
    bool hasEntryLines = false;
    std::optional<DictionaryFormatError> parseError;
    AnagramStore store;
    // Provisional letter number + 1 of every code unit, 0 for none yet.
    std::vector<quint16> provisionalIndex = std::vector<quint16>(0x10000, 0);
    std::vector<char16_t> seenLetters;
    std::array<int, AnagramStore::MAX_LETTERS> keyLetterCounts{};
    std::vector<quint32> keyPositions;
    std::vector<int> lineNumbers;
    std::vector<quint32> order;
};

AnagramStore::AnagramStore() { directIndex.fill(NO_LETTER); }

AnagramStore::Parsed AnagramStore::Parse(QStringView content, int maxWordLength)
{
    return AnagramStoreBuilder(content, maxWordLength).Run();
}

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
        while (child < end && nodeLetter[child] < key[i])
            ++child;
        if (child == end || nodeLetter[child] != key[i])
            return -1;
        node = child;
    }
    return nodeEntry[node];
}

qsizetype AnagramStore::MemoryUsed() const
{
    return static_cast<qsizetype>(alphabet.capacity() * sizeof(char16_t) + letterBytes.capacity() +
                                  entries.capacity() * sizeof(Entry) + nodeLetter.capacity() +
                                  nodeChildCount.capacity() + nodeFirst.capacity() * sizeof(quint32) +
                                  nodeEntry.capacity() * sizeof(qint32));
}

} // namespace Quibblix::Common
