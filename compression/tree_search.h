// What the two encoders' searches have in common. Keys order as unsigned bytes, the first difference deciding.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orq::lz {

/// In place of a node's number.
inline constexpr int none = -1;

struct Comparison {
    std::size_t equalBytes;
    bool keyIsSmaller; ///< Means nothing when all bytes are equal.
};

/// Eight bytes as a big-endian number, so that numbers order as the bytes do.
inline std::uint64_t keyWord(const std::uint8_t* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return std::endian::native == std::endian::big ? word : __builtin_bswap64(word);
}

/// Compares a word at a time. The last word overlaps the one before it, so nothing past the keys is read.
template <std::size_t length>
Comparison compareWords(const std::uint8_t* key, const std::uint8_t* other)
{
    static_assert(length > 16 && length <= 24);
    for (const std::size_t at : {std::size_t{0}, std::size_t{8}, length - 8}) {
        const std::uint64_t ours = keyWord(key + at);
        const std::uint64_t theirs = keyWord(other + at);
        if (ours != theirs)
            return {at + static_cast<std::size_t>(std::countl_zero(ours ^ theirs)) / 8, ours < theirs};
    }
    return {length, false};
}

/// Remembers, for each byte value, the topmost node whose key begins with it.
///
/// Every search for such a key passes through that node and meets no match above it, so a search that starts there
/// finds the same match and the same place. The trees are not balanced, and this spares much of the way.
class Shortcuts {
public:
    Shortcuts() { topmost_.fill(none); }

    /// Where to start for a key that begins with `byte`.
    /// `firstByte(node)` reads a node's key; `child(node, smaller)` is its child towards smaller or larger keys.
    int startFor(std::uint8_t byte, int root, auto firstByte, auto child)
    {
        if (topmost_[byte] == none) {
            int node = root;
            while (node != none && firstByte(node) != byte)
                node = child(node, byte < firstByte(node));
            topmost_[byte] = static_cast<std::int16_t>(node);
        }
        return topmost_[byte] == none ? root : topmost_[byte];
    }

    /// `node`, whose key began with `byte`, has left the tree.
    void nodeLeft(int node, std::uint8_t byte)
    {
        if (topmost_[byte] == node)
            topmost_[byte] = none;
    }

    /// A node whose key begins with `byte` has risen into the place of one whose key began with `formerByte`.
    void nodeRose(std::uint8_t byte, std::uint8_t formerByte)
    {
        if (byte != formerByte)
            topmost_[byte] = none;
    }

private:
    std::array<std::int16_t, 256> topmost_;
};

} // namespace orq::lz
