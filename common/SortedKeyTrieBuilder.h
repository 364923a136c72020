#pragma once

#include "common/GrowableArray.h"

#include <QtGlobal>
#include <vector>

namespace Quibblix::Common {

// Builds the trie of keys that arrive in ascending order, in one pass. A node's children are
// written side by side once the last key below it has arrived, so a node's block follows the
// blocks of its whole subtree; node 0 is the root. Letters are one byte each, END_OF_KEY excepted.
class SortedKeyTrieBuilder {
public:
    struct Nodes {
        GrowableArray<quint8> Letter;
        GrowableArray<quint8> ChildCount;
        GrowableArray<quint32> First;
    };

    static constexpr quint8 END_OF_KEY = 255;

    explicit SortedKeyTrieBuilder(size_t expectedNodes);

    // letters: a key greater than the one before; shared: how many letters it begins with that
    // the one before began with too.
    void Add(const quint8* letters, size_t length, size_t shared, quint32 entry);
    Nodes Finish();

private:
    struct Node {
        quint8 Letter;
        quint8 ChildCount;
        quint32 First;
    };
    static constexpr quint32 NO_ENTRY = 0xFFFFFFFF;
    struct Open {
        // The entry whose key ends here, or NO_ENTRY.
        quint32 Entry;
        // Where the node's finished children begin in finished.
        quint32 Children;
        quint8 Letter;
    };

    // Writes out the children of the deepest open node and returns that node.
    Node Close();
    // Closes the open nodes below the depth, each into its parent's children.
    void CloseDeeperThan(size_t shallowest);
    // Room for count more nodes at the end of written; returns the first of them.
    quint32 Write(size_t count);
    void Put(quint32 at, const Node& node);

    // The nodes written out, node 0 first, straight into the arrays the store keeps. The arrays
    // are kept at their full capacity and cut to writtenCount at the end, so that a write checks
    // one count against one capacity.
    Nodes written;
    size_t writtenCount = 0;
    // The path of the last key, root first, open down to depth.
    std::vector<Open> path;
    size_t depth = 0;
    // The finished children of the open nodes, those of the deepest node last.
    GrowableArray<Node> finished;
};

} // namespace Quibblix::Common
