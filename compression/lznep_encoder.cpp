// A greedy encoder that searches the input itself, through a tree of its last 4097 positions.
// The shape of the tree decides between equally long matches, so every step below shows in the output.
#include "compression/lz_stream.h"
#include "compression/orqcomp.h"
#include "compression/tree_search.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

namespace orq::lz {
namespace {

using Input = std::span<const std::uint8_t>;

constexpr int positionNodes = maxDistance + 1;
constexpr int head = positionNodes; ///< The node whose LeftChild is the root.
constexpr int left = 0;
constexpr int right = 1;
constexpr std::size_t keyLength = lznepMinimum + lengthMask;
constexpr std::size_t failureMargin = 17;
constexpr std::int32_t failure = -1;

/// Node n stands for the latest position that is n modulo 4097. It is in the tree exactly when it has a parent.
struct NepNode {
    std::int16_t LeftChild = none;
    std::int16_t RightChild = none;
    std::int16_t Parent = none;
    std::int16_t Side = none;
};

int nodeOf(std::size_t position)
{
    return static_cast<int>(position % positionNodes);
}

/// How far the position of node g lies before that of the newest node, b.
std::size_t distanceBack(int b, int g)
{
    return static_cast<std::size_t>(b > g ? b - g : b - g + positionNodes);
}

class NepTree {
public:
    int root() const { return nodes_[head].LeftChild; }
    int child(int node, int side) const { return side == left ? nodes_[node].LeftChild : nodes_[node].RightChild; }

    /// Takes b out, if it is in. Returns the node that rose from deeper down to fill the gap, if b had two children.
    int remove(int b)
    {
        const NepNode node = nodes_[b];
        if (node.Parent == none)
            return none;
        if (node.LeftChild == none || node.RightChild == none) {
            attach(node.LeftChild == none ? node.RightChild : node.LeftChild, node.Parent, node.Side);
            nodes_[b] = {};
            return none;
        }
        int q = node.LeftChild;
        while (nodes_[q].RightChild != none)
            q = nodes_[q].RightChild;
        attach(nodes_[q].LeftChild, nodes_[q].Parent, nodes_[q].Side);
        replace(b, q);
        return q;
    }

    /// Inserts b below `start` and returns the longest match on its way down; of equally long ones the first.
    /// `compareWith` takes the distance back to an older key. Smaller keys go to `smallerSide`.
    template <int smallerSide>
    Match insertBelow(int start, int b, auto compareWith)
    {
        Match best{.length = lznepMinimum - 1};
        int parent = head;
        int side = left;
        for (int g = start; g != none; g = child(parent, side)) {
            const std::size_t distance = distanceBack(b, g);
            const auto [equalBytes, keyIsSmaller] = compareWith(distance);
            if (equalBytes > best.length)
                best = {.length = equalBytes, .distance = distance};
            if (equalBytes == keyLength) {
                replace(g, b);
                return best;
            }
            parent = g;
            side = keyIsSmaller ? smallerSide : left + right - smallerSide;
        }
        attach(b, parent, side);
        return best;
    }

private:
    /// `node` may be none, which empties the link.
    void attach(int node, int parent, int side)
    {
        (side == left ? nodes_[parent].LeftChild : nodes_[parent].RightChild) = static_cast<std::int16_t>(node);
        if (node != none) {
            nodes_[node].Parent = static_cast<std::int16_t>(parent);
            nodes_[node].Side = static_cast<std::int16_t>(side);
        }
    }

    void replace(int oldNode, int newNode)
    {
        const NepNode old = nodes_[oldNode];
        attach(newNode, old.Parent, old.Side);
        attach(old.LeftChild, newNode, left);
        attach(old.RightChild, newNode, right);
        nodes_[oldNode] = {};
    }

    std::array<NepNode, positionNodes + 1> nodes_;
};

/// A key that the end of the input cuts short counts as the smaller one.
Comparison Nep_CompareBytes_C(const std::uint8_t* older, const std::uint8_t* current, std::size_t n)
{
    for (std::size_t k = 0; k < n; ++k)
        if (current[k] != older[k])
            return {k, current[k] < older[k]};
    return {n, true};
}

template <int smallerSide>
Match insertPlainly(Input input, std::size_t position, NepTree& tree)
{
    const int b = nodeOf(position);
    const std::uint8_t* key = &input[position];
    const std::size_t n = std::min(keyLength, input.size() - position);
    tree.remove(b);
    return tree.insertBelow<smallerSide>(
        tree.root(), b, [=](std::size_t distance) { return Nep_CompareBytes_C(key - distance, key, n); });
}

/// Its tree is the mirror image of the tuned one: the larger keys lie to the left.
struct PlainSearch {
    static Match insert(Input input, std::size_t position, NepTree& tree)
    {
        return insertPlainly<right>(input, position, tree);
    }
};

struct TunedSearch {
    Shortcuts shortcuts;

    Match insert(Input input, std::size_t position, NepTree& tree)
    {
        // From here to the end the keys are too short for whole words.
        if (input.size() - position < keyLength)
            return insertPlainly<left>(input, position, tree);

        const int b = nodeOf(position);
        const std::uint8_t* key = &input[position];
        const auto firstByte = [=](int g) { return *(key - distanceBack(b, g)); };
        if (position >= positionNodes) {
            shortcuts.nodeLeft(b, firstByte(b));
            if (const int risen = tree.remove(b); risen != none)
                shortcuts.nodeRose(firstByte(risen), firstByte(b));
        }

        const int start = shortcuts.startFor(
            *key, tree.root(), firstByte, [&](int g, bool smaller) { return tree.child(g, smaller ? left : right); });
        const Match found = tree.insertBelow<left>(
            start, b, [key](std::size_t distance) { return compareWords<keyLength>(key, key - distance); });
        if (found.length == keyLength)
            shortcuts.nodeLeft(nodeOf(position - found.distance), *key);
        return found;
    }
};

/// Inserts `count` positions from `first` on and returns the match of the last.
Match Nep_InsertPositions(auto& search, Input input, std::size_t first, NepTree& tree, std::size_t count)
{
    Match found;
    for (std::size_t position = first; position < first + count; ++position)
        found = search.insert(input, position, tree);
    return found;
}

template <typename Search>
std::int32_t encode(const void* source, void* destination, std::int32_t length)
{
    const std::unique_ptr<NepTree> tree(new (std::nothrow) NepTree);
    if (!tree)
        return failure;

    const Input input(static_cast<const std::uint8_t*>(source), static_cast<std::size_t>(std::max(length, 0)));
    Writer out(static_cast<std::uint8_t*>(destination), lznepMinimum);
    Search search;
    // Each pass inserts the rest of the positions that the last item covered, and then its own.
    for (std::size_t position = 0, step = 1; position < input.size(); position += step) {
        const Match found = Nep_InsertPositions(search, input, position + 1 - step, *tree, step);
        if (out.used() + failureMargin >= input.size())
            return failure;
        if (found.length >= lznepMinimum) {
            out.match(found);
            step = found.length;
        } else {
            out.literal(input[position]);
            step = 1;
        }
    }
    return static_cast<std::int32_t>(out.size());
}

} // namespace
} // namespace orq::lz

using namespace orq::lz;

ORQCOMP_API(int32_t) Compress_LZNEP(const void* source, void* destination, int32_t length)
{
    return encode<TunedSearch>(source, destination, length);
}

ORQCOMP_API(int32_t) Compress_LZNEP_C(const void* source, void* destination, int32_t length)
{
    return encode<PlainSearch>(source, destination, length);
}
