#include "common/SortedKeyTrieBuilder.h"

namespace Quibblix::Common {

SortedKeyTrieBuilder::SortedKeyTrieBuilder(size_t expectedNodes)
{
    nodes.Letter.reserve(expectedNodes);
    nodes.ChildCount.reserve(expectedNodes);
    nodes.First.reserve(expectedNodes);
}

void SortedKeyTrieBuilder::Add(const quint8* letters, size_t length, size_t shared, quint32 entry)
{
    if (path.empty()) {
        path.push_back({0, false, 0, 0});
        Append({0, 0, 0});
    }
    while (depth > shared)
        finished.push_back(Close());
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
    while (depth > 0)
        finished.push_back(Close());
    const Node root = Close();
    nodes.ChildCount[0] = root.ChildCount;
    nodes.First[0] = root.First;
    nodes.Letter.shrink_to_fit();
    nodes.ChildCount.shrink_to_fit();
    nodes.First.shrink_to_fit();
    return std::move(nodes);
}

SortedKeyTrieBuilder::Node SortedKeyTrieBuilder::Close()
{
    const Open& open = path[depth];
    if (depth > 0)
        --depth;
    const size_t childCount = finished.size() - open.Children;
    if (childCount == 0)
        return {open.Letter, 0, open.Entry};
    const auto first = static_cast<quint32>(nodes.Letter.size());
    for (size_t i = open.Children; i < finished.size(); ++i)
        Append(finished[i]);
    finished.resize(open.Children);
    if (open.HasEntry)
        Append({END_OF_KEY, 0, open.Entry});
    return {open.Letter, static_cast<quint8>(childCount + (open.HasEntry ? 1 : 0)), first};
}

void SortedKeyTrieBuilder::Append(const Node& node)
{
    nodes.Letter.push_back(node.Letter);
    nodes.ChildCount.push_back(node.ChildCount);
    nodes.First.push_back(node.First);
}

} // namespace Quibblix::Common
