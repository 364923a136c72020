/*
 * Builds the trie of an anagram store from keys in any order. Build gathers the keys, then works
 * through a stack of tasks, each a node and the range of order whose keys share the path to that
 * node. A range of one entry becomes a chain; a larger one is split by its next letter into child
 * nodes and new tasks. Repeated keys do not stop the work, so that the one to report can be chosen
 * among all of them.
 */
#include "common/UnsortedKeyTrieBuilder.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

UnsortedKeyTrieBuilder::UnsortedKeyTrieBuilder(AnagramStore& store, std::function<std::vector<int>()> entryLines)
    : store(store), entryLines(std::move(entryLines))
{
}

// Every entry's key, from its letters when it has no words and else from its first word.
void UnsortedKeyTrieBuilder::CollectKeys()
{
    keyOffsets.reserve(store.entries.size());
    for (const AnagramStore::Entry& entry : store.entries) {
        const auto offset = keyBytes.size();
        keyOffsets.push_back(static_cast<quint32>(offset));
        const auto letters = store.letterBytes.begin() + entry.Offset;
        keyBytes.insert(keyBytes.end(), letters, letters + entry.Length);
        // Only the tail just appended is sorted; the keys before it stay as they are.
        if (entry.WordCount > 0)
            std::sort(keyBytes.begin() + static_cast<qsizetype>(offset), keyBytes.end());
    }
}

std::optional<DictionaryFormatError> UnsortedKeyTrieBuilder::Build()
{
    CollectKeys();
    const size_t entryCount = store.entries.size();
    order.resize(entryCount);
    for (quint32 i = 0; i < entryCount; ++i)
        order[i] = i;
    scratch.resize(entryCount);
    if (entryCount == 0)
        return std::nullopt;
    const size_t expectedNodes = entryCount * 4;
    store.nodeLetter.Reserve(expectedNodes);
    store.nodeChildCount.Reserve(expectedNodes);
    store.nodeFirst.Reserve(expectedNodes);
    // The root must be added first to become node 0.
    AddNode(0);
    std::vector<Task> stack{{0, 0, static_cast<quint32>(entryCount), 0}};
    std::vector<Task> children;
    while (!stack.empty()) {
        // A copy, because the entry is popped here and Split pushes onto the same stack.
        const Task task = stack.back();
        stack.pop_back();
        if (task.End - task.Begin == 1)
            AddChain(task.Node, order[task.Begin], task.Depth);
        else
            Split(task, children, stack);
    }
    store.nodeLetter.Trim();
    store.nodeChildCount.Trim();
    store.nodeFirst.Trim();
    return std::move(duplicate);
}

// The rest of a key that no other key shares: one node per letter, each the only child of the one before.
void UnsortedKeyTrieBuilder::AddChain(quint32 node, quint32 entry, quint32 depth)
{
    for (; depth < KeyLength(entry); ++depth) {
        const quint32 child = AddNode(KeyLetter(entry, depth));
        store.nodeFirst[node] = child;
        store.nodeChildCount[node] = 1;
        node = child;
    }
    // The child count is still 0 from AddNode, which marks First as an entry and not as a node
    // index.
    store.nodeFirst[node] = entry;
}

// Gives the node the entries whose key ends here and one child per next letter of the others.
void UnsortedKeyTrieBuilder::Split(const Task& task, std::vector<Task>& children, std::vector<Task>& stack)
{
    const auto endsHere = [&](quint32 entry) { return KeyLength(entry) == task.Depth; };
    // Finished keys go to the front and out of the sort, since they have no letter at this depth
    // to read.
    const auto ending = std::partition(order.begin() + task.Begin, order.begin() + task.End, endsHere);
    const auto endingCount = static_cast<quint32>(ending - (order.begin() + task.Begin));
    if (endingCount > 1)
        NoteDuplicate(task.Begin, task.Begin + endingCount);
    const quint32 begin = task.Begin + endingCount;
    SortByLetter(begin, task.End, task.Depth);

    children.clear();
    // The children are added next and in a row, before any grandchild, so this index and a count
    // describe them all.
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
        // No key goes on from here, so the node itself is the leaf and First changes from a node
        // index to the entry.
        if (children.empty()) {
            store.nodeFirst[task.Node] = order[task.Begin];
            return;
        }
        // Added right after the children, so it belongs to the same block and is counted with
        // them.
        store.nodeFirst[AddNode(AnagramStore::END_OF_KEY)] = order[task.Begin];
    }
    store.nodeChildCount[task.Node] = static_cast<quint8>(children.size() + (endingCount > 0 ? 1 : 0));
    // Pushed in reverse, so that the child with the lowest letter is popped first.
    stack.insert(stack.end(), children.rbegin(), children.rend());
}

void UnsortedKeyTrieBuilder::SortByLetter(quint32 begin, quint32 end, quint32 depth)
{
    const auto letterOf = [&](quint32 entry) { return KeyLetter(entry, depth); };
    // Short ranges use an insertion sort, which spares them clearing and summing the counters
    // below.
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
    // Counts are stored one place up, so that after summing start[l] is the number of entries with
    // a letter below l. Letters 2, 0, 2, 1 give start[2] = 2, so the entries with letter 2 go to
    // begin + 2 and begin + 3.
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
void UnsortedKeyTrieBuilder::NoteDuplicate(quint32 begin, quint32 end)
{
    // The lines are fetched at the first duplicate and kept for later ones.
    if (lineNumbers.empty())
        lineNumbers = entryLines();
    std::vector<int> lines;
    for (quint32 i = begin; i < end; ++i)
        lines.push_back(lineNumbers[order[i]]);
    std::nth_element(lines.begin(), lines.begin() + 1, lines.end());
    if (duplicate && duplicate->Line <= lines[1])
        return;
    duplicate = DictionaryFormatError{lines[1], u"duplicate key '%1'"_s.arg(store.KeyAt(static_cast<int>(order[begin])))};
}

quint32 UnsortedKeyTrieBuilder::AddNode(quint8 letter)
{
    store.nodeLetter.PushBack(letter);
    store.nodeChildCount.PushBack(0);
    store.nodeFirst.PushBack(0);
    return static_cast<quint32>(store.nodeLetter.size() - 1);
}

} // namespace Quibblix::Common
