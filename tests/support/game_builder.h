// The one source of saved games and payloads for the tests, the fuzzers and the benchmarks.
// It spells out the file layout by itself, so that it can judge the code under test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orq::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t stored = 0x24;
inline constexpr std::uint8_t compressed = 0xA4;
inline constexpr std::size_t smallestPayload = 20860;

/// "41 0F" gives those two bytes.
Bytes hex(std::string_view text);
Bytes operator+(Bytes left, const Bytes& right);

/// The same seed gives the same bytes on every system.
Bytes randomBytes(std::size_t size, unsigned seed, unsigned alphabet = 256);

/// Shaped like a real payload: a dithered picture, a sparse record, then rows of similar structures.
Bytes typicalPayload(unsigned seed, std::size_t size = 30'000);

/// An LZ stream without matches.
Bytes literalStream(const Bytes& payload);

struct GameFile {
    std::uint8_t flag = stored;
    std::uint8_t area = 0;
    Bytes headerRest = {0x11, 0x00, 0x33};
    std::string name = "Test";
    Bytes payload = Bytes(smallestPayload);

    GameFile& setByte(std::size_t offset, int value);
    GameFile& setWord(std::size_t offset, int value);

    /// Everything in front of the payload or its stream.
    Bytes preamble() const;
    Bytes bytes() const;
    static GameFile parse(const Bytes& file);

    bool operator==(const GameFile&) const = default;
};

} // namespace orq::test
