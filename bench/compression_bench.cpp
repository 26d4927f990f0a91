/*
 * Measures how fast the LZ encoders and decoders work, on 48 short inputs taken in turn or on one
 * input joined from 1000 payloads. Inputs are built on first use, and the decoders' streams are
 * made from them with Compress_LZNEP, so all decoders read the same data. One loop times every
 * function, with small adapters where a signature differs. The ratios at the end pick the results
 * up by benchmark name.
 */
#include "bench/ratios.h"
#include "compression/orqcomp.h"
#include "tests/support/game_builder.h"

#include <benchmark/benchmark.h>

#include <map>

namespace orq::bench {
namespace {

using test::Bytes;

/// How many 30 KB payloads make one input, and how many different inputs are taken in turn:
/// one input repeated would teach the branch predictor its every step.
enum Size { Small = 1, Large = 1000 };
constexpr unsigned smallInputs = 48;

const std::vector<Bytes>& inputsOf(Size size)
{
    // Growing a std::map moves none of its values, so a reference handed out for one size stays
    // valid when the other is added.
    static std::map<Size, std::vector<Bytes>> cache;
    std::vector<Bytes>& inputs = cache[size];
    if (inputs.empty()) {
        inputs.resize(size == Small ? smallInputs : 1);
        // Small gives each of the seeds 0 to 47 an input of its own; Large sends seeds 0 to 999 to
        // index 0, since seed / 1000 is 0.
        for (unsigned seed = 0; seed < inputs.size() * size; ++seed)
            inputs[seed / size] = test::operator+(std::move(inputs[seed / size]), test::typicalPayload(seed));
    }
    return inputs;
}

using Encoder = std::int32_t (*)(const void*, void*, std::int32_t);
using Decoder = Encoder;

template <auto compress>
std::int32_t lzss(const void* source, void* destination, std::int32_t length)
{
    return compress(source, destination, static_cast<std::uint32_t>(length));
}

std::int32_t expandLz(const void* source, void* destination, std::int32_t size)
{
    // The 3 must equal the shortest match of Compress_LZNEP, which made the streams; any other
    // value would give every match a wrong length.
    return ExpandLZ(destination, source, size, 3);
}

const std::vector<Bytes>& streamsOf(Size size)
{
    static std::map<Size, std::vector<Bytes>> cache;
    std::vector<Bytes>& streams = cache[size];
    if (streams.empty()) {
        for (const Bytes& input : inputsOf(size)) {
            Bytes& stream = streams.emplace_back(input.size());
            // A buffer of the input's size is enough, because the encoder gives up before its
            // output comes that close to the input's length.
            stream.resize(Compress_LZNEP(input.data(), stream.data(), static_cast<std::int32_t>(input.size())));
        }
    }
    return streams;
}

// Every source must stand for plainSize plain bytes: an encoder takes that number as its input
// length, a decoder as its output length.
void convertAll(benchmark::State& state, Encoder convert, const std::vector<Bytes>& sources, std::size_t plainSize)
{
    Bytes output(plainSize);
    for ([[maybe_unused]] auto _ : state)
        for (const Bytes& source : sources)
            benchmark::DoNotOptimize(convert(source.data(), output.data(), static_cast<std::int32_t>(plainSize)));
    // One iteration covers all the sources, and decoders too are credited with plain bytes, not
    // compressed ones.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sources.size() * plainSize));
}

void encode(benchmark::State& state, Encoder encoder, Size size)
{
    convertAll(state, encoder, inputsOf(size), inputsOf(size).front().size());
}

void decode(benchmark::State& state, Decoder decoder, Size size)
{
    convertAll(state, decoder, streamsOf(size), inputsOf(size).front().size());
}

// The ratios below find these by name, such as "decode/ExpandLZ"; the ending _30MB is the one that
// flatness appends.
BENCHMARK_CAPTURE(decode, ExpandLZ, expandLz, Small);
BENCHMARK_CAPTURE(decode, Expand_LZNEP, Expand_LZNEP, Small);
BENCHMARK_CAPTURE(decode, Nep_UnCompress_Lzss, Nep_UnCompress_Lzss, Small);
BENCHMARK_CAPTURE(decode, ExpandLZ_30MB, expandLz, Large);
BENCHMARK_CAPTURE(encode, LZSS, lzss<Compress_LZSS>, Small);
BENCHMARK_CAPTURE(encode, LZSS_C, lzss<Compress_LZSS_C>, Small);
BENCHMARK_CAPTURE(encode, LZSS_30MB, lzss<Compress_LZSS>, Large);
BENCHMARK_CAPTURE(encode, LZNEP, Compress_LZNEP, Small);
BENCHMARK_CAPTURE(encode, LZNEP_C, Compress_LZNEP_C, Small);
BENCHMARK_CAPTURE(encode, LZNEP_30MB, Compress_LZNEP, Large);

// Dividing the small input's bytes per second by the large one's gives the large one's relative
// time per byte: 2 GB/s against 1 GB/s yields 2.
Ratio flatness(const std::string& function, const std::string& benchmark)
{
    return {function + ": time per byte, 30 MB against 30 KB", benchmark + ":bytes_per_second",
            benchmark + "_30MB:bytes_per_second", Ratio::About, 1};
}

const bool reported = report({
    {"ExpandLZ: speed against a byte at a time", "decode/Nep_UnCompress_Lzss", "decode/ExpandLZ", Ratio::AtLeast, 2.5},
    {"Expand_LZNEP: speed against a byte at a time", "decode/Nep_UnCompress_Lzss", "decode/Expand_LZNEP",
     Ratio::AtLeast, 2.5},
    {"Compress_LZSS: speed against its plain twin", "encode/LZSS_C", "encode/LZSS", Ratio::AtLeast, 1.2},
    {"Compress_LZNEP: speed against its plain twin", "encode/LZNEP_C", "encode/LZNEP", Ratio::AtLeast, 1.5},
    flatness("ExpandLZ", "decode/ExpandLZ"),
    flatness("Compress_LZSS", "encode/LZSS"),
    flatness("Compress_LZNEP", "encode/LZNEP"),
});

} // namespace
} // namespace orq::bench
