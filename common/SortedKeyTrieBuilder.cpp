/*
 * Turns ascending keys into a trie held in three parallel arrays. Add closes the nodes of the
 * previous key that the new key does not share, then opens nodes for its remaining letters. A
 * closed node waits in finished until its parent closes too, and only then is it written beside
 * its siblings. Finish closes what is still open and fills the root's slot, so it must come last
 * and only once.
 */
#include "common/SortedKeyTrieBuilder.h"

#include <algorithm>

namespace Quibblix::Common {

SortedKeyTrieBuilder::SortedKeyTrieBuilder(size_t expectedNodes)
{
    const size_t capacity = std::max<size_t>(expectedNodes, 1);
    written.Letter.Resize(capacity);
    written.ChildCount.Resize(capacity);
    written.First.Resize(capacity);
}

inline quint32 SortedKeyTrieBuilder::Write(size_t count)
{
    const auto first = static_cast<quint32>(writtenCount);
    writtenCount += count;
    // The three arrays are resized together, so the size of one stands for all.
    if (writtenCount > written.Letter.size()) {
        const size_t capacity = std::max(written.Letter.size() * 2, writtenCount);
        written.Letter.Resize(capacity);
        written.ChildCount.Resize(capacity);
        written.First.Resize(capacity);
    }
    return first;
}

inline void SortedKeyTrieBuilder::Put(quint32 at, const Node& node)
{
    written.Letter[at] = node.Letter;
    written.ChildCount[at] = node.ChildCount;
    written.First[at] = node.First;
}

// Forced inline: called once per closed node, and a call costs as much as the work.
[[gnu::always_inline]] inline SortedKeyTrieBuilder::Node SortedKeyTrieBuilder::Close()
{
    const Open open = path[depth];
    if (depth > 0)
        --depth;
    const size_t childCount = finished.size() - open.Children;
    // A node without children ends a key.
    if (childCount == 0)
        return {open.Letter, 0, open.Entry};
    // A node that ends a key and also has children passes its entry to an extra last child. After
    // keys 1 and 1 2, the node for 1 has two children: 2 and END_OF_KEY.
    const size_t hasEntry = open.Entry != NO_ENTRY ? 1 : 0;
    const quint32 first = Write(childCount + hasEntry);
    for (size_t i = 0; i < childCount; ++i)
        Put(first + static_cast<quint32>(i), finished[open.Children + i]);
    finished.Resize(open.Children);
    if (hasEntry)
        Put(first + static_cast<quint32>(childCount), {END_OF_KEY, 0, open.Entry});
    return {open.Letter, static_cast<quint8>(childCount + hasEntry), first};
}

// Forced inline: called once a key.
[[gnu::always_inline]] inline void SortedKeyTrieBuilder::CloseDeeperThan(size_t shallowest)
{
    while (depth > shallowest) {
        Node node = Close();
        // Parents with nothing else below them and no key of their own form a chain, written out
        // without staging each node.
        while (depth > shallowest && finished.size() == path[depth].Children && path[depth].Entry == NO_ENTRY) {
            // The parent's only child is written at once and the parent becomes the node in hand.
            // Going from a b c d to a x, with shallowest 1, this writes d and c, and b is then
            // staged as a child of a.
            const quint32 first = Write(1);
            Put(first, node);
            node = {path[depth].Letter, 1, first};
            --depth;
        }
        finished.PushBack(node);
    }
}

void SortedKeyTrieBuilder::Add(const quint8* letters, size_t length, size_t shared, quint32 entry)
{
    if (path.empty()) {
        // Index 0 is taken before any other node is written; Finish puts the real root there.
        path.push_back({NO_ENTRY, 0, 0});
        Put(Write(1), {0, 0, 0});
    }
    CloseDeeperThan(shared);
    if (path.size() <= length)
        path.resize(length + 1);
    Open* const open = path.data();
    // Taken after the closing above, which adds to finished; an earlier value would make the new
    // nodes claim children of their parent.
    const auto noChildrenYet = static_cast<quint32>(finished.size());
    for (size_t d = shared + 1; d <= length; ++d)
        open[d] = {NO_ENTRY, noChildrenYet, letters[d - 1]};
    depth = length;
    open[depth].Entry = entry;
}

SortedKeyTrieBuilder::Nodes SortedKeyTrieBuilder::Finish()
{
    if (path.empty())
        return {};
    CloseDeeperThan(0);
    Put(0, Close());
    written.Letter.Resize(writtenCount);
    written.ChildCount.Resize(writtenCount);
    written.First.Resize(writtenCount);
    written.Letter.Trim();
    written.ChildCount.Trim();
    written.First.Trim();
    return std::move(written);
}

} // namespace Quibblix::Common
