// Stands in for the compression library, to make it fail in ways that the real one cannot be made to.
// The fault is chosen when it is compiled.
#include "compression/orqcomp.h"

#include <cstdio>
#include <cstdlib>

namespace {

enum Fault { UnreadableFile, ShrinkingFile, NoBlock, NoSecondBlock, SameBlockTwice };
constexpr Fault fault = FAULT;
void* lent = nullptr;

} // namespace

ORQCOMP_API(void*) AllocateMemory(uint32_t size)
{
    if (lent || fault == NoBlock)
        return fault == SameBlockTwice ? lent : nullptr;
    return lent = std::malloc(size);
}

ORQCOMP_API(int32_t) FreeMemory(void* address)
{
    if (address != lent)
        std::abort();
    std::free(lent);
    lent = nullptr;
    return 0;
}

/// All bits set make a sound stream of literals.
ORQCOMP_API(int32_t) ReadFile(const char* path, void* destination, int32_t, int32_t count)
{
    if (fault == ShrinkingFile)
        std::fclose(std::fopen(path, "wb"));
    for (int32_t i = 0; i < count; ++i)
        static_cast<uint8_t*>(destination)[i] = 0xFF;
    return fault != UnreadableFile;
}

ORQCOMP_API(int32_t) ExpandLZ(void*, const void*, int32_t, int32_t)
{
    std::abort();
}

ORQCOMP_API(void*) CopyMemory(void*, const void*, uint32_t)
{
    std::abort();
}

#ifndef WITHOUT_ENCODER
ORQCOMP_API(int32_t) Compress_LZSS(const void*, void*, uint32_t)
{
    std::abort();
}
#endif
