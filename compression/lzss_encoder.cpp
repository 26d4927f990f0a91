// A greedy encoder over a ring of the last 4096 bytes, with a search tree of the ring's positions.
// The shape of the tree decides between equally long matches, so every step below shows in the output.
#include "compression/lz_stream.h"
#include "compression/orqcomp.h"
#include "compression/tree_search.h"

#include <algorithm>
#include <array>

namespace orq::lz {
namespace {

constexpr int ringSize = 4096;
constexpr int ringMask = ringSize - 1;
constexpr int lookAhead = lzssMinimum + lengthMask;
constexpr int head = ringSize; ///< The node whose RightChild is the root.

/// Node i stands for the 17 bytes at ring position i. It is in the tree exactly when it has a parent.
struct LzssNode {
    std::int32_t Parent;
    std::int32_t LeftChild;
    std::int32_t RightChild;
};

// The ring is never cleared, and its first bytes stand again behind its end so that any key lies in one piece.
std::array<std::uint8_t, ringSize + lookAhead - 1> LzssRing;
std::array<LzssNode, ringSize + 1> tree;

void putInRing(int position, std::uint8_t byte)
{
    LzssRing[position] = byte;
    if (position < lookAhead - 1)
        LzssRing[ringSize + position] = byte;
}

void Lzss_InitTree(int r)
{
    tree.fill({none, none, none});
    tree[head].RightChild = r;
    tree[r].Parent = head;
}

std::int32_t& linkTo(int p)
{
    LzssNode& parent = tree[tree[p].Parent];
    return parent.LeftChild == p ? parent.LeftChild : parent.RightChild;
}

void setParent(int child, int parent)
{
    if (child != none)
        tree[child].Parent = parent;
}

void Lzss_ReplaceNode(int oldNode, int newNode)
{
    linkTo(oldNode) = newNode;
    tree[newNode] = tree[oldNode];
    setParent(tree[newNode].LeftChild, newNode);
    setParent(tree[newNode].RightChild, newNode);
    tree[oldNode].Parent = none;
}

void Lzss_ContractNode(int p, int child)
{
    linkTo(p) = child;
    setParent(child, tree[p].Parent);
    tree[p].Parent = none;
}

int Lzss_FindPrevNode(int p)
{
    int q = tree[p].LeftChild;
    while (tree[q].RightChild != none)
        q = tree[q].RightChild;
    return q;
}

/// Returns the node that rose from deeper down to fill the gap, if p had two children.
int Lzss_DeleteNode(int p)
{
    const LzssNode node = tree[p];
    if (node.Parent == none)
        return none;
    if (node.LeftChild == none || node.RightChild == none) {
        Lzss_ContractNode(p, node.RightChild == none ? node.LeftChild : node.RightChild);
        return none;
    }
    const int q = Lzss_FindPrevNode(p);
    Lzss_ContractNode(q, tree[q].LeftChild);
    Lzss_ReplaceNode(p, q);
    return q;
}

/// Inserts position r below `start` and returns the longest match on its way down; of equally long ones the last.
Match insertBelow(int start, int r, auto compareWith)
{
    std::size_t bestLength = 0;
    int bestPosition = 0;
    for (int p = start;;) {
        const auto [equalBytes, keyIsSmaller] = compareWith(p);
        if (equalBytes >= bestLength) {
            bestLength = equalBytes;
            bestPosition = p;
        }
        if (equalBytes == lookAhead) {
            Lzss_ReplaceNode(p, r);
            break;
        }
        std::int32_t& child = keyIsSmaller ? tree[p].LeftChild : tree[p].RightChild;
        if (child == none) {
            child = r;
            tree[r] = {p, none, none};
            break;
        }
        p = child;
    }
    return {.length = bestLength, .distance = static_cast<std::size_t>((r - bestPosition) & ringMask)};
}

Match Lzss_InsertNode_C(int r)
{
    return insertBelow(tree[head].RightChild, r, [r](int p) {
        for (std::size_t i = 0; i < lookAhead; ++i) {
            const int difference = LzssRing[(r + i) & ringMask] - LzssRing[(p + i) & ringMask];
            if (difference != 0)
                return Comparison{i, difference < 0};
        }
        return Comparison{lookAhead, false};
    });
}

Match Lzss_InsertNode(int r, Shortcuts& shortcuts)
{
    const int start = shortcuts.startFor(
        LzssRing[r], tree[head].RightChild, [](int p) { return LzssRing[p]; },
        [](int p, bool smaller) { return smaller ? tree[p].LeftChild : tree[p].RightChild; });
    const Match found =
        insertBelow(start, r, [r](int p) { return compareWords<lookAhead>(&LzssRing[r], &LzssRing[p]); });
    if (found.length == lookAhead)
        shortcuts.nodeLeft((r - static_cast<int>(found.distance)) & ringMask, LzssRing[r]);
    return found;
}

struct PlainSearch {
    static Match insert(int r) { return Lzss_InsertNode_C(r); }
    static void remove(int p) { Lzss_DeleteNode(p); }
};

struct TunedSearch {
    Shortcuts shortcuts;

    Match insert(int r) { return Lzss_InsertNode(r, shortcuts); }

    void remove(int p)
    {
        shortcuts.nodeLeft(p, LzssRing[p]);
        if (const int risen = Lzss_DeleteNode(p); risen != none)
            shortcuts.nodeRose(LzssRing[risen], LzssRing[p]);
    }
};

/// Returns the size of the stream, or `length` as soon as the stream would take that much.
template <typename Search>
std::size_t encode(const void* source, void* destination, std::size_t length)
{
    const auto* input = static_cast<const std::uint8_t*>(source);
    for (int i = 0; i < lookAhead && std::size_t(i) < length; ++i)
        putInRing(i, input[i]);
    Lzss_InitTree(0);

    Writer out(static_cast<std::uint8_t*>(destination), lzssMinimum);
    Search search;
    Match found;
    for (std::size_t position = 0; position < length;) {
        const std::size_t covered = std::clamp<std::size_t>(found.length, 1, length - position);
        const bool isMatch = covered >= lzssMinimum;
        if (out.used() + (isMatch ? matchBytes : 1) >= length)
            return length;
        if (isMatch)
            out.match({.length = covered, .distance = found.distance});
        else
            out.literal(input[position]);
        if (out.used() >= length)
            return length;

        for (const std::size_t end = position + covered; position < end;) {
            const auto incoming = static_cast<int>((position + lookAhead) & ringMask);
            search.remove(incoming);
            if (length - position > lookAhead)
                putInRing(incoming, input[position + lookAhead]);
            if (++position < length)
                found = search.insert(static_cast<int>(position & ringMask));
        }
    }
    return out.size();
}

} // namespace
} // namespace orq::lz

using namespace orq::lz;

ORQCOMP_API(int32_t) Compress_LZSS(const void* source, void* destination, uint32_t length)
{
    return static_cast<int32_t>(encode<TunedSearch>(source, destination, length));
}

ORQCOMP_API(int32_t) Compress_LZSS_C(const void* source, void* destination, uint32_t length)
{
    return static_cast<int32_t>(encode<PlainSearch>(source, destination, length));
}
