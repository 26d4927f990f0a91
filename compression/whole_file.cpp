/*
 * Converts whole files in memory: the input is read into a block, passed through or turned into a
 * second block, and only then written. A step that fails yields an empty optional, which travels
 * on to writeIfAny and keeps the output from being opened. Before an expansion the stream is
 * inspected against the requested size, and ExpandLZ runs only on one found sound.
 */
#include "compression/file_io.h"
#include "compression/lz_stream.h"
#include "compression/orqcomp.h"

#include <utility>

namespace orq {
namespace {

constexpr std::int32_t lzssMethod = 1;
constexpr std::int32_t lznepMethod = 2;

bool isPlainCopy(std::int32_t method)
{
    return method != lzssMethod && method != lznepMethod;
}

std::size_t writeAsLiterals(std::span<const std::uint8_t> input, std::uint8_t* stream)
{
    lz::Writer out(stream, lz::lzssMinimum);
    for (const std::uint8_t byte : input)
        out.literal(byte);
    return out.size();
}

std::optional<io::Block> compress(io::Block input, std::int32_t method)
{
    if (isPlainCopy(method))
        return input;
    // Literals take an eighth more than the input, so 800 bytes become 900 and fit in the 1600
    // obtained here.
    auto stream = io::Block::obtain(2 * input.size);
    if (!stream)
        return std::nullopt;

    const auto length = static_cast<std::int32_t>(input.size);
    const std::int32_t result = method == lzssMethod
                                    ? Compress_LZSS(input.data(), stream->data(), static_cast<std::uint32_t>(length))
                                    : Compress_LZNEP(input.data(), stream->data(), length);
    // LZSS reports no gain by returning the length itself and LZNEP by returning -1, so both
    // bounds are tested. The literals then overwrite whatever the encoder left in the block.
    const bool gained = result >= 0 && result < length;
    stream->size = gained ? static_cast<std::size_t>(result) : writeAsLiterals(input.bytes(), stream->data());
    return stream;
}

std::optional<io::Block> expand(io::Block input, std::size_t size, std::int32_t method)
{
    if (isPlainCopy(method)) {
        // A plain copy can be cut but not extended: from 100 bytes, size 40 keeps the first 40 and
        // size 101 yields nothing.
        if (size > input.size)
            return std::nullopt;
        input.size = size;
        return input;
    }
    const int minimum = method == lzssMethod ? lz::lzssMinimum : lz::lznepMinimum;
    if (lz::inspect(input.bytes(), size, minimum) != lz::Verdict::Sound)
        return std::nullopt;
    auto output = io::Block::obtain(size);
    if (output)
        ExpandLZ(output->data(), input.data(), static_cast<std::int32_t>(size), minimum);
    return output;
}

void writeIfAny(const char* path, const std::optional<io::Block>& content)
{
    if (!content)
        return;
    if (const io::File file = io::open(path, "wb"))
        std::fwrite(content->data(), 1, content->size, file.get());
}

} // namespace
} // namespace orq

using namespace orq;

ORQCOMP_API(int32_t) CompressORQ(const char* inputPath, const char* outputPath, int32_t method)
{
    if (auto input = io::readWhole(inputPath))
        writeIfAny(outputPath, compress(std::move(*input), method));
    return 0;
}

ORQCOMP_API(int32_t) ExpandORQ(const char* inputPath, const char* outputPath, int32_t size, int32_t method)
{
    // The sign is tested before the cast, which would turn -1 into a huge size.
    if (auto input = io::readWhole(inputPath); input && size >= 0)
        writeIfAny(outputPath, expand(std::move(*input), static_cast<std::size_t>(size), method));
    return 0;
}
