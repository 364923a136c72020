#include "common/SortedKeyTrieBuilder.h"

namespace Quibblix::Common {

SortedKeyTrieBuilder::SortedKeyTrieBuilder(size_t expectedNodes)
{
    written.Letter.Reserve(expectedNodes);
    written.ChildCount.Reserve(expectedNodes);
    written.First.Reserve(expectedNodes);
}

inline quint32 SortedKeyTrieBuilder::Write(size_t count)
{
    const auto first = static_cast<quint32>(written.Letter.size());
    written.Letter.Append(count);
    written.ChildCount.Append(count);
    written.First.Append(count);
    return first;
}

inline void SortedKeyTrieBuilder::Put(quint32 at, const Node& node)
{
    written.Letter[at] = node.Letter;
    written.ChildCount[at] = node.ChildCount;
    written.First[at] = node.First;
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
        const quint32 first = Write(1);
        Put(first, finished.back());
        finished.pop_back();
        return {open.Letter, 1, first};
    }
    const quint32 first = Write(childCount + (open.HasEntry ? 1 : 0));
    for (size_t i = 0; i < childCount; ++i)
        Put(first + static_cast<quint32>(i), finished[open.Children + i]);
    finished.resize(open.Children);
    if (open.HasEntry)
        Put(first + static_cast<quint32>(childCount), {END_OF_KEY, 0, open.Entry});
    return {open.Letter, static_cast<quint8>(childCount + (open.HasEntry ? 1 : 0)), first};
}

void SortedKeyTrieBuilder::CloseDeeperThan(size_t shallowest)
{
    while (depth > shallowest) {
        Node node = Close();
        // Parents with nothing else below them and no key of their own form a chain, written out
        // without staging each node.
        while (depth > shallowest && finished.size() == path[depth].Children && !path[depth].HasEntry) {
            const quint32 first = Write(1);
            Put(first, node);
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
        Put(Write(1), {0, 0, 0});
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
    Put(0, Close());
    written.Letter.Trim();
    written.ChildCount.Trim();
    written.First.Trim();
    return std::move(written);
}

} // namespace Quibblix::Common
