// The layout of an LZ stream, for everything that reads or writes one.
//
// A stream is a row of groups: a flag byte, then up to eight items. From bit 0 up, a set flag marks a literal byte and
// a clear one a match: a little-endian word with the length in its low 4 bits and the distance in its high 12.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace orq::lz {

inline constexpr unsigned itemsPerGroup = 8;
inline constexpr std::size_t matchBytes = 2;
inline constexpr unsigned lengthBits = 4;
inline constexpr unsigned lengthMask = (1U << lengthBits) - 1;
inline constexpr std::size_t maxDistance = 4096;

/// The shortest match of each method; a stream does not say which one it uses.
inline constexpr int lzssMinimum = 2;
inline constexpr int lznepMinimum = 3;

/// Sizes travel as signed 32-bit numbers, so no stream decodes to more and no block is larger.
inline constexpr std::uint32_t maxSize = std::numeric_limits<std::int32_t>::max();

struct Match {
    std::size_t length = 0;
    std::size_t distance = 0;
};

constexpr Match readMatch(const std::uint8_t* item, std::size_t minimum)
{
    const unsigned word = item[0] | item[1] << 8;
    return {.length = (word & lengthMask) + minimum, .distance = (word >> lengthBits) + 1};
}

/// Appends items to a stream. The caller sees to it that there is room.
class Writer {
public:
    Writer(std::uint8_t* stream, std::size_t minimum) : stream_(stream), minimum_(minimum) {}

    void literal(std::uint8_t byte)
    {
        stream_[used_++] = byte;
        flags_ |= 1U << items_;
        endItem();
    }

    void match(Match match)
    {
        const std::size_t word = (match.distance - 1) << lengthBits | (match.length - minimum_);
        stream_[used_++] = static_cast<std::uint8_t>(word);
        stream_[used_++] = static_cast<std::uint8_t>(word >> 8);
        endItem();
    }

    /// The bytes taken so far, counting the flag byte reserved for a group that is still empty.
    std::size_t used() const { return used_; }

    /// The size of the stream if it ends here.
    std::size_t size() const { return items_ == 0 ? used_ - 1 : used_; }

private:
    void endItem()
    {
        stream_[flagsAt_] = static_cast<std::uint8_t>(flags_);
        if (++items_ == itemsPerGroup) {
            flagsAt_ = used_++;
            flags_ = 0;
            items_ = 0;
        }
    }

    std::uint8_t* stream_;
    std::size_t minimum_;
    std::size_t used_ = 1;
    std::size_t flagsAt_ = 0;
    unsigned flags_ = 0;
    unsigned items_ = 0;
};

enum class Verdict {
    Sound,
    Overshoots, ///< Yields every byte, but the last match has to be cut.
    EndsEarly,
    ReachesBeforeStart,
};

/// Tells how decoding `size` bytes would go, without decoding. Bytes after the last item needed are ignored.
constexpr Verdict inspect(std::span<const std::uint8_t> stream, std::size_t size, std::size_t minimum)
{
    std::size_t read = 0;
    std::size_t produced = 0;
    unsigned flags = 0;
    for (unsigned item = 0; produced < size; ++item, flags >>= 1) {
        if (item % itemsPerGroup == 0) {
            if (read == stream.size())
                return Verdict::EndsEarly;
            flags = stream[read++];
        }
        const bool isLiteral = flags & 1;
        const std::size_t itemBytes = isLiteral ? 1 : matchBytes;
        if (stream.size() - read < itemBytes)
            return Verdict::EndsEarly;
        const Match match = isLiteral ? Match{.length = 1} : readMatch(&stream[read], minimum);
        if (match.distance > produced)
            return Verdict::ReachesBeforeStart;
        read += itemBytes;
        produced += match.length;
    }
    return produced == size ? Verdict::Sound : Verdict::Overshoots;
}

} // namespace orq::lz
