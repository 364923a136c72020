// Loads any text as a dictionary. A load either fails with its error code or gives a dictionary
// whose every word is found again, whose keys' sub-words are counted as they are listed, and from
// which random words can be drawn.
#include "common/AnagramDictionary.h"
#include "common/Error.h"

#include <cstddef>
#include <cstdint>

using Quibblix::Common::AnagramDictionary;

namespace {

// Keys are kept short so that one input cannot ask for an enormous list of sub-words.
constexpr int MAX_WORD_LENGTH = 12;
constexpr int MAX_ENTRIES_CHECKED = 64;

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void Query(const AnagramDictionary& dictionary)
{
    const int entries = std::min(dictionary.EntryCount(), MAX_ENTRIES_CHECKED);
    for (int i = 0; i < entries; ++i) {
        const QString key = dictionary.KeyAt(i);
        const AnagramDictionary::DicValue value = dictionary.ValueAt(i);
        Check(dictionary.ValueOf(key).has_value());
        for (const QString& word : value.Words) {
            Check(dictionary.Contains(word));
            Check(dictionary.GetKeyFor(word) == key);
        }
        Check(dictionary.GetSubWordsOf(key).size() == dictionary.CountSubWordsOf(key));
    }
    try {
        Check(!dictionary.GetRandomWord(2, 50, 0).isEmpty());
    } catch (const Quibblix::Common::Error& error) {
        Check(error.Message() == QStringLiteral("ERROR-6249"));
        for (int i = 0; i < dictionary.EntryCount(); ++i) {
            const AnagramDictionary::DicValue value = dictionary.ValueAt(i);
            for (const QString& word : value.Words)
                Check(value.SubWordCount < 0 || word.size() < 2 || word.size() > 50);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const AnagramDictionary dictionary(content, false, MAX_WORD_LENGTH);
        Query(dictionary);
    } catch (const Quibblix::Common::Error& error) {
        Check(error.Message() == QStringLiteral("ERROR-6733"));
    }
    return 0;
}
