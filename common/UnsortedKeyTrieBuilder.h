#pragma once

#include "common/AnagramStore.h"

#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

namespace Quibblix::Common {

// Builds the trie of a store whose keys did not come in sorted order, from every entry's key
// at once: the entries are split by their key's letter at each depth, a radix sort that leaves
// the trie behind. The store's entries, letters and alphabet must be complete and renumbered.
class UnsortedKeyTrieBuilder {
public:
    // entryLines gives the line of every entry in the text; it is asked only when keys repeat.
    UnsortedKeyTrieBuilder(AnagramStore& store, std::function<std::vector<int>()> entryLines);

    // Fills the store's trie nodes. Returns the duplicate key whose second entry comes first in
    // the text, if any key is held by several entries.
    std::optional<DictionaryFormatError> Build();

private:
    struct Task {
        quint32 Node;
        quint32 Begin;
        quint32 End;
        quint32 Depth;
    };

    quint32 KeyLength(quint32 entry) const { return store.entries[entry].Length; }
    quint8 KeyLetter(quint32 entry, quint32 depth) const { return keyBytes[keyOffsets[entry] + depth]; }

    void CollectKeys();
    void AddChain(quint32 node, quint32 entry, quint32 depth);
    void Split(const Task& task, std::vector<Task>& children, std::vector<Task>& stack);
    void SortByLetter(quint32 begin, quint32 end, quint32 depth);
    void NoteDuplicate(quint32 begin, quint32 end);
    quint32 AddNode(quint8 letter);

    AnagramStore& store;
    std::function<std::vector<int>()> entryLines;
    std::optional<DictionaryFormatError> duplicate;
    std::vector<quint8> keyBytes;
    std::vector<quint32> keyOffsets;
    // The line of every entry, once a duplicate asks for them.
    std::vector<int> lineNumbers;
    std::vector<quint32> order;
    std::vector<quint32> scratch;
};

} // namespace Quibblix::Common
