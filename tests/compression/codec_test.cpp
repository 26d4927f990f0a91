#include "compression/orqcomp.h"
#include "tests/compression/guarded_buffer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace orq::test {
namespace {

struct Encoded {
    std::int32_t result;
    Bytes stream; ///< Empty when the encoder gave up.
};

template <typename Encoder>
Encoded encode(Encoder encoder, const Bytes& input)
{
    const GuardedBuffer source(input);
    const GuardedBuffer destination(Bytes(input.size()));
    const auto length = static_cast<std::int32_t>(input.size());
    const std::int32_t result = encoder(source.data(), destination.data(), length);
    return {result, destination.first(result > 0 && result < length ? result : 0)};
}

/// Decodes through every decoder that knows `minimum`, with a guard on either side, and expects `expected` from each.
void expectDecodes(const Bytes& stream, int minimum, const Bytes& expected)
{
    const auto size = static_cast<std::int32_t>(expected.size());
    for (const auto side : {GuardedBuffer::Behind, GuardedBuffer::InFront}) {
        const auto check = [&](auto decoder) {
            const GuardedBuffer source(stream, side);
            const GuardedBuffer destination(Bytes(expected.size(), 0xEE), side);
            decoder(source.data(), destination.data(), size);
            EXPECT_EQ(destination.first(expected.size()), expected);
        };
        check([=](const void* from, void* to, std::int32_t count) { ExpandLZ(to, from, count, minimum); });
        if (minimum == 3) {
            check(Expand_LZNEP);
            check(Nep_UnCompress_Lzss);
        }
    }
}

Bytes repeated(const Bytes& pattern, std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = pattern[i % pattern.size()];
    return bytes;
}

Bytes allDifferent(std::size_t size)
{
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0x41);
    return bytes;
}

struct Example {
    Bytes input;
    std::int32_t result;
    const char* stream = "";
};

void expectExamples(auto encoders, std::initializer_list<Example> examples)
{
    for (const auto encoder : encoders) {
        for (const Example& example : examples) {
            SCOPED_TRACE(testing::PrintToString(example.input));
            const Encoded encoded = encode(encoder, example.input);
            EXPECT_EQ(encoded.result, example.result);
            EXPECT_EQ(encoded.stream, hex(example.stream));
        }
    }
}

TEST(Lzss, GivesTheKnownStreams)
{
    expectExamples(std::array{Compress_LZSS, Compress_LZSS_C},
                   {
                       {Bytes(19, 0x41), 5, "05 41 0F 00 41"},
                       {repeated(hex("41 42 43"), 9), 6, "07 41 42 43 24 00"},
                       {repeated(hex("41 42"), 30), 7, "03 41 42 1F 00 19 00"},
                       {Bytes(5, 0x41), 4, "01 41 02 00"},
                       {{}, 0},
                       {hex("41"), 1},
                       {hex("41 41"), 2},
                       {Bytes(4, 0x41), 4},
                       {allDifferent(10), 10},
                       // Twelve bytes would do, but the flag byte reserved after a full group counts.
                       {hex("42 42 41 41 42 42 41 42 42 42 41 41 41"), 13},
                   });
}

TEST(Lznep, GivesTheKnownStreams)
{
    expectExamples(std::array{Compress_LZNEP, Compress_LZNEP_C},
                   {
                       {Bytes(36, 0x41), 6, "01 41 0F 00 0E 00"},
                       {repeated(hex("41 42 43"), 36), 8, "07 41 42 43 2F 00 2C 00"},
                       {{}, 0},
                       {hex("41"), -1},
                       {Bytes(19, 0x41), -1},
                       // Four bytes stand before the last item: 17 short of the first length, 18 of the second.
                       {Bytes(21, 0x41), -1},
                       {Bytes(22, 0x41), 6, "01 41 0F 00 E0 00"},
                       {allDifferent(40), -1},
                   });
}

std::uint32_t fingerprint(const Bytes& bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), 2166136261U,
                           [](std::uint32_t hash, std::uint8_t byte) { return (hash ^ byte) * 16777619U; });
}

// Any valid stream passes a round trip. These figures, from a separate step-by-step model of the two trees, also pin
// the ties, the order of deletion and the mirrored tree.
TEST(Encoders, ChooseAmongEqualMatchesAsTheyAlwaysHave)
{
    const Bytes input = typicalPayload(1) + randomBytes(12'000, 2, 3);
    EXPECT_EQ(fingerprint(encode(Compress_LZSS, input).stream), 1566981648U);
    EXPECT_EQ(fingerprint(encode(Compress_LZSS_C, input).stream), 1566981648U);
    EXPECT_EQ(fingerprint(encode(Compress_LZNEP, input).stream), 1061630080U);
    EXPECT_EQ(fingerprint(encode(Compress_LZNEP_C, input).stream), 3728711598U);
}

TEST(Lzss, KeepsItsRingBetweenCallsAndBetweenTheTwins)
{
    // The last "AB" matches either of two earlier ones; the stale byte behind the input decides.
    const Bytes input = Bytes(20, 0x58) + hex("41 42 01 41 42 02 41 42");
    for (const auto& [stale, lastWord] : {std::pair{1, "50 00"}, std::pair{2, "20 00"}}) {
        encode(Compress_LZSS_C, Bytes(64, stale));
        const Bytes stream = encode(Compress_LZSS, input).stream;
        EXPECT_EQ(Bytes(stream.end() - 2, stream.end()), hex(lastWord));
    }
}

void expectRoundTrips(const Bytes& input)
{
    SCOPED_TRACE(input.size());
    const auto check = [&](const Encoded& tuned, const Encoded& plain, int minimum) {
        EXPECT_EQ(tuned.result, plain.result);
        if (minimum == 2) { // Neither call changes the part of the ring that the other takes over.
            EXPECT_EQ(tuned.stream, plain.stream);
        }
        for (const Bytes& stream : {tuned.stream, plain.stream})
            if (!stream.empty())
                expectDecodes(stream, minimum, input);
    };
    check(encode(Compress_LZSS, input), encode(Compress_LZSS_C, input), 2);
    check(encode(Compress_LZNEP, input), encode(Compress_LZNEP_C, input), 3);
}

TEST(Codecs, RoundTripBehindGuardPages)
{
    // Runs give the least source per byte of output: the worst case for the fast decoder's margin.
    for (unsigned size = 0; size < 600; ++size) {
        expectRoundTrips(Bytes(size, 7));
        expectRoundTrips(randomBytes(size, size, 2 + size % 5));
    }
    for (const unsigned period : {2, 3, 16, 17, 18, 19, 4079, 4080, 4096, 4097})
        expectRoundTrips(repeated(randomBytes(period, period), 13'000));
    expectRoundTrips(typicalPayload(3, 100'000));
    expectRoundTrips(randomBytes(10'000, 4));

    // A key at the ring's last position, which differs from an earlier one only in its last byte.
    Bytes aroundTheEnd = Bytes(100, 1) + allDifferent(16) + hex("00");
    aroundTheEnd.resize(4095, 2);
    expectRoundTrips(aroundTheEnd + allDifferent(16) + Bytes(20, 0x77));
}

TEST(Encoders, ReachBackExactlyTheirWindow)
{
    const auto gains = [](auto encoder, unsigned period) {
        return !encode(encoder, repeated(randomBytes(period, 5), 2 * period)).stream.empty();
    };
    EXPECT_TRUE(gains(Compress_LZSS, 4079));
    EXPECT_FALSE(gains(Compress_LZSS, 4080));
    EXPECT_TRUE(gains(Compress_LZNEP, 4096));
    EXPECT_FALSE(gains(Compress_LZNEP, 4097));
}

TEST(Decoders, ReadHandWrittenStreams)
{
    expectDecodes(hex("05 41 0F 00 41"), 2, Bytes(19, 0x41));
    expectDecodes(hex("05 41 0F 00 41"), 3, Bytes(20, 0x41));
    expectDecodes(hex("FF 41 42 43 44 45 46 47 48"), 3, allDifferent(8));
    expectDecodes(hex("FF 41 42 43 44 45 46 47 48 03 49 4A"), 3, allDifferent(10));
    expectDecodes(hex("01 41 0F 00"), 500, Bytes(516, 0x41));

    const Bytes window = randomBytes(4096, 6);
    expectDecodes(literalStream(window) + hex("00 FF FF"), 2, repeated(window, 4096 + 17));

    for (const std::int32_t size : {0, -1, INT32_MIN}) {
        ExpandLZ(nullptr, nullptr, size, 2);
        Expand_LZNEP(nullptr, nullptr, size);
        Nep_UnCompress_Lzss(nullptr, nullptr, size);
    }
}

TEST(Decoders, CutAMatchAtTheEndAndStopAtOneBeforeTheStart)
{
    expectDecodes(hex("01 41 0F 00"), 3, Bytes(5, 0x41));

    for (const std::int32_t size : {10, 5000}) { // The careful loop, then the fast one.
        const Bytes stream = hex("01 41 1F 00") + Bytes(6000, 0xFF);
        const GuardedBuffer destination(Bytes(size, 0xEE), GuardedBuffer::InFront);
        ExpandLZ(destination.data(), stream.data(), size, 2);
        EXPECT_EQ(destination.data()[0], 0x41);
        EXPECT_EQ(destination.data()[size - 1], 0xEE);
    }
}

} // namespace
} // namespace orq::test
