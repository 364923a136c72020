#pragma once

#include "common/AnagramStore.h"

#include <QCollator>
#include <QLocale>
#include <vector>

namespace Quibblix::Common {

// The place of every dictionary word among the words of its length, in one locale's alphabetical
// order (code-unit order where the locale sees no difference). Sorting a list of sub-words then
// compares two small numbers instead of asking the collator.
class WordSortOrder {
public:
    WordSortOrder(const AnagramStore& store, const QCollator& collator);

    const QLocale& Locale() const { return locale; }
    // False when one length has more words than a rank can number; callers then ask the collator.
    bool IsUsable() const { return usable; }
    quint16 RankOf(int word) const { return ranks[static_cast<size_t>(word)]; }

private:
    QLocale locale;
    bool usable = true;
    std::vector<quint16> ranks;
};

} // namespace Quibblix::Common
