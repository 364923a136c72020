#include "common/SortedKeyTrieBuilder.h"

#include <algorithm>

namespace Quibblix::Common {

SortedKeyTrieBuilder::SortedKeyTrieBuilder(size_t expectedNodes)
    : written(std::make_unique_for_overwrite<Node[]>(expectedNodes)), writtenCapacity(expectedNodes)
{
}

inline SortedKeyTrieBuilder::Node* SortedKeyTrieBuilder::Write(size_t count)
{
    if (writtenCount + count > writtenCapacity) {
        const size_t capacity = std::max(writtenCapacity * 2, writtenCount + count);
        auto larger = std::make_unique_for_overwrite<Node[]>(capacity);
        std::copy_n(written.get(), writtenCount, larger.get());
        written = std::move(larger);
        writtenCapacity = capacity;
    }
    Node* const at = written.get() + writtenCount;
    writtenCount += count;
    return at;
}

inline SortedKeyTrieBuilder::Node SortedKeyTrieBuilder::Close()
{
    const Open& open = path[depth];
    if (depth > 0)
        --depth;
    const size_t childCount = finished.size() - open.Children;
    if (childCount == 0)
        return {open.Letter, 0, open.Entry};
    // Most inner nodes have just one child: the letter after it in a single key.
    if (childCount == 1 && !open.HasEntry) {
        const auto first = static_cast<quint32>(writtenCount);
        *Write(1) = finished.back();
        finished.pop_back();
        return {open.Letter, 1, first};
    }
    const auto first = static_cast<quint32>(writtenCount);
    Node* const out = Write(childCount + (open.HasEntry ? 1 : 0));
    // Blocks are short: a loop beats a call to memmove.
    for (size_t i = 0; i < childCount; ++i)
        out[i] = finished[open.Children + i];
    finished.resize(open.Children);
    if (open.HasEntry)
        out[childCount] = {END_OF_KEY, 0, open.Entry};
    return {open.Letter, static_cast<quint8>(childCount + (open.HasEntry ? 1 : 0)), first};
}

void SortedKeyTrieBuilder::CloseDeeperThan(size_t shallowest)
{
    while (depth > shallowest) {
        Node node = Close();
        // Parents with nothing else below them and no key of their own form a chain, written out
        // without staging each node.
        while (depth > shallowest && finished.size() == path[depth].Children && !path[depth].HasEntry) {
            const auto first = static_cast<quint32>(writtenCount);
            *Write(1) = node;
            node = {path[depth].Letter, 1, first};
            --depth;
        }
        finished.push_back(node);
    }
}

void SortedKeyTrieBuilder::Add(const quint8* letters, size_t length, size_t shared, quint32 entry)
{
    if (path.empty()) {
        path.push_back({0, false, 0, 0});
        *Write(1) = {0, 0, 0};
    }
    CloseDeeperThan(shared);
    if (path.size() <= length)
        path.resize(length + 1);
    const size_t noChildrenYet = finished.size();
    for (size_t d = shared + 1; d <= length; ++d)
        path[d] = {letters[d - 1], false, 0, noChildrenYet};
    depth = length;
    path[depth].HasEntry = true;
    path[depth].Entry = entry;
}

SortedKeyTrieBuilder::Nodes SortedKeyTrieBuilder::Finish()
{
    if (path.empty())
        return {};
    CloseDeeperThan(0);
    written[0] = Close();
    Nodes nodes;
    nodes.Letter.resize(writtenCount);
    nodes.ChildCount.resize(writtenCount);
    nodes.First.resize(writtenCount);
    for (size_t i = 0; i < writtenCount; ++i) {
        nodes.Letter[i] = written[i].Letter;
        nodes.ChildCount[i] = written[i].ChildCount;
        nodes.First[i] = written[i].First;
    }
    written.reset();
    return nodes;
}

} // namespace Quibblix::Common
