/*
 * Ranks the store's words once, so that later sorting needs no collator. Words are grouped by
 * length, each group is sorted by collator key, and the position in the group is stored under the
 * word's index in the store. Ranks of words of different lengths are therefore not comparable.
 */
#include "common/WordSortOrder.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Quibblix::Common {

namespace {

struct Keyed {
    QCollatorSortKey Key;
    QString Word;
    int Index;
};

} // namespace

WordSortOrder::WordSortOrder(const AnagramStore& store, const QCollator& collator)
    : locale(collator.locale()), ranks(static_cast<size_t>(store.TotalWordCount()))
{
    std::map<int, std::vector<int>> entriesByLength;
    for (int entry = 0; entry < store.EntryCount(); ++entry) {
        if (store.WordCountAt(entry) > 0)
            entriesByLength[store.LengthAt(entry)].push_back(entry);
    }
    for (const auto& [length, entries] : entriesByLength) {
        std::vector<Keyed> words;
        for (const int entry : entries) {
            for (int i = 0; i < store.WordCountAt(entry); ++i) {
                QString word = store.WordAt(entry, i);
                // The braces evaluate left to right, so the sort key is made before the word is
                // moved away.
                words.push_back({collator.sortKey(word), std::move(word), store.FirstWordAt(entry) + i});
            }
        }
        // 65536 words still fit, as ranks 0 to 65535. Beyond that the table is emptied, so RankOf
        // must not be called unless IsUsable is true.
        if (words.size() > std::numeric_limits<quint16>::max() + size_t(1)) {
            usable = false;
            ranks = {};
            return;
        }
        std::sort(words.begin(), words.end(), [](const Keyed& a, const Keyed& b) {
            const int byLocale = a.Key.compare(b.Key);
            return byLocale != 0 ? byLocale < 0 : QStringView(a.Word) < QStringView(b.Word);
        });
        for (size_t rank = 0; rank < words.size(); ++rank)
            ranks[static_cast<size_t>(words[rank].Index)] = static_cast<quint16>(rank);
    }
}

} // namespace Quibblix::Common
