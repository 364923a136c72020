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
    while (path.size() > shared + 1)
        finished.push_back(Close());
    for (size_t depth = shared; depth < length; ++depth)
        path.push_back({letters[depth], false, 0, finished.size()});
    path.back().HasEntry = true;
    path.back().Entry = entry;
}

SortedKeyTrieBuilder::Nodes SortedKeyTrieBuilder::Finish()
{
    if (path.empty())
        return {};
    while (path.size() > 1)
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
    const Open open = path.back();
    path.pop_back();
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
