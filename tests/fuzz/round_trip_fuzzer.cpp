// Whatever an encoder accepts decodes back, and twins give streams of one size.
#include "compression/orqcomp.h"
#include "tests/fuzz/fuzz.h"

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the encoder's result even when it is not decoded, so that the twins are compared on such
// input too.
template <typename Encoder>
std::int32_t roundTrip(Encoder encoder, int minimum, const Bytes& input)
{
    const auto length = static_cast<std::int32_t>(input.size());
    Bytes room(input.size());
    const std::int32_t result = encoder(input.data(), room.data(), length);
    if (result > 0 && result < length) {
        // The copy holds exactly the bytes the encoder counted, so the decoder gets nothing else
        // that lies in the room.
        const Bytes stream(room.begin(), room.begin() + result);
        Bytes output(input.size());
        ExpandLZ(output.data(), stream.data(), length, minimum);
        require(output == input, "the input comes back");
    }
    return result;
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes input(data, data + size);
    // The minimum must suit the encoder: 2 for LZSS, 3 for LZNEP.
    require(roundTrip(Compress_LZSS, 2, input) == roundTrip(Compress_LZSS_C, 2, input), "the LZSS twins agree");
    require(roundTrip(Compress_LZNEP, 3, input) == roundTrip(Compress_LZNEP_C, 3, input), "the LZNEP twins agree");
    return 0;
}
