#pragma once

#include "common/Languages.h"
#include "tools/dicgen/DictionaryEntries.h"

#include <QList>

namespace Quibblix::DicGen {

// Sets every entry's sub-word count: the number of the entries' words that can be formed from a
// sub-multiset of at least two of its key's letters, as the game's dictionary counts them.
// The entries are split among the given number of threads, each with a dictionary of its own.
void CountSubWords(Common::Languages language, QList<DictionaryEntry>& entries, int threads);

} // namespace Quibblix::DicGen
