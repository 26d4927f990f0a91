#include "compression/lz_stream.h"
#include "compression/orqcomp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace orq::lz {
namespace {

// The fast loop moves a fixed number of bytes and then advances by the true length.
constexpr std::size_t longestMatch = lznepMinimum + lengthMask;
constexpr std::size_t literalMove = itemsPerGroup;
constexpr std::size_t matchMove = longestMatch;

// The end of the source is unknown, but output still to come proves that source remains: at least one match word for
// every longest match. The margin is the output that proves a whole group and the surplus of its last move.
constexpr std::size_t groupReads = 1 + itemsPerGroup * matchBytes + literalMove;
constexpr std::size_t fastMargin = (groupReads + matchBytes - 1) / matchBytes * longestMatch;
static_assert(fastMargin >= itemsPerGroup * longestMatch + matchMove, "a group's moves must fit the output too");

/// Reads all its bytes before it writes any, so the ranges may overlap.
template <std::size_t count>
void move(std::uint8_t* to, const std::uint8_t* from)
{
    std::array<std::uint8_t, count> bytes;
    std::memcpy(bytes.data(), from, count);
    std::memcpy(to, bytes.data(), count);
}

void copyByteByByte(std::uint8_t* to, Match match)
{
    const std::uint8_t* from = to - match.distance;
    for (std::size_t i = 0; i < match.length; ++i)
        to[i] = from[i];
}

/// May write up to matchMove bytes, whatever the length.
void copyWide(std::uint8_t* to, Match match)
{
    if (match.distance >= match.length)
        move<matchMove>(to, to - match.distance);
    else if (match.distance == 1)
        std::memset(to, to[-1], matchMove);
    else
        copyByteByByte(to, match);
}

class Decoder {
public:
    Decoder(const void* source, void* destination, std::int32_t size, std::int32_t minimum)
        : in_(static_cast<const std::uint8_t*>(source)), start_(static_cast<std::uint8_t*>(destination)), out_(start_),
          end_(start_ + std::max(size, 0)), minimum_(static_cast<std::size_t>(minimum))
    {
    }

    void runFast()
    {
        while (room() >= fastMargin)
            if (!fastGroup())
                return;
        runCarefully();
    }

    void runCarefully()
    {
        while (room() > 0)
            if (!carefulGroup())
                return;
    }

private:
    std::size_t room() const { return static_cast<std::size_t>(end_ - out_); }
    bool reachesBeforeStart(Match match) const { return match.distance > static_cast<std::size_t>(out_ - start_); }

    Match nextMatch()
    {
        const Match match = readMatch(in_, minimum_);
        in_ += matchBytes;
        return match;
    }

    /// Takes a group as runs of literals, perhaps empty, between matches. False when the stream is damaged.
    bool fastGroup()
    {
        // One set bit for each match, and one more for the end of the group.
        unsigned stops = (*in_++ ^ 0xFFU) | 1U << itemsPerGroup;
        for (;;) {
            const int literals = std::countr_zero(stops);
            move<literalMove>(out_, in_);
            in_ += literals;
            out_ += literals;
            stops >>= literals + 1; // NOLINT(clang-analyzer-core.*): a stop remains, so this is at most 9.
            if (stops == 0)
                return true;

            const Match match = nextMatch();
            if (reachesBeforeStart(match))
                return false;
            copyWide(out_, match);
            out_ += match.length;
        }
    }

    /// Touches no byte that the items do not name. False when the stream is damaged.
    bool carefulGroup()
    {
        const unsigned flags = *in_++;
        for (unsigned item = 0; item < itemsPerGroup && room() > 0; ++item) {
            if (flags >> item & 1) {
                *out_++ = *in_++;
                continue;
            }
            Match match = nextMatch();
            if (reachesBeforeStart(match))
                return false;
            match.length = std::min(match.length, room());
            copyByteByByte(out_, match);
            out_ += match.length;
        }
        return true;
    }

    const std::uint8_t* in_;
    std::uint8_t* const start_;
    std::uint8_t* out_;
    std::uint8_t* const end_;
    const std::size_t minimum_;
};

void Nep_ExpandStream(const void* source, void* destination, std::int32_t size)
{
    Decoder(source, destination, size, lznepMinimum).runFast();
}

} // namespace
} // namespace orq::lz

using namespace orq::lz;

ORQCOMP_API(int32_t) ExpandLZ(void* destination, const void* source, int32_t size, int32_t minimum)
{
    if (minimum > lznepMinimum) // Such matches outgrow the wide moves.
        Decoder(source, destination, size, minimum).runCarefully();
    else if (minimum >= 1)
        Decoder(source, destination, size, minimum).runFast();
    return 0;
}

ORQCOMP_API(int32_t) Expand_LZNEP(const void* source, void* destination, int32_t size)
{
    Nep_ExpandStream(source, destination, size);
    return 0;
}

ORQCOMP_API(int32_t) Nep_UnCompress_Lzss(const void* source, void* destination, int32_t size)
{
    Decoder(source, destination, size, lznepMinimum).runCarefully();
    return 0;
}
