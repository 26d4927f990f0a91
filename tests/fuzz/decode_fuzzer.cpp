// Two bytes of size, then any stream: the decoders stay inside their buffers and agree with each other.
#include "compression/lz_stream.h"
#include "compression/orqcomp.h"
#include "tests/fuzz/fuzz.h"

#include <vector>

using orq::lz::Verdict;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int decodedSize = (data[0] | data[1] << 8) % 8192;
    for (const int minimum : {2, 3}) {
        std::vector<std::uint8_t> stream(data + 2, data + size);
        const Verdict verdict = orq::lz::inspect(stream, decodedSize, minimum);
        const bool yieldsAll = verdict == Verdict::Sound || verdict == Verdict::Overshoots;
        // Supplying enough source is the caller's duty; a stream that yields everything gets not one byte more.
        if (!yieldsAll)
            stream.resize(stream.size() + 2 * decodedSize + 3);

        std::vector<std::uint8_t> fast(decodedSize);
        ExpandLZ(fast.data(), stream.data(), decodedSize, minimum);
        if (minimum == 3) {
            std::vector<std::uint8_t> careful(decodedSize);
            Nep_UnCompress_Lzss(stream.data(), careful.data(), decodedSize);
            require(!yieldsAll || fast == careful, "the decoders agree");
        }
    }
    return 0;
}
