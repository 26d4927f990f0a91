/*
 * Exports thin wrappers over the C heap and memory functions, passing their pointers straight
 * through.
 */
#include "compression/lz_stream.h"
#include "compression/orqcomp.h"

#include <cstdlib>
#include <cstring>

ORQCOMP_API(void*) AllocateMemory(uint32_t size)
{
    if (size == 0 || size > orq::lz::maxSize)
        return nullptr;
    void* block = std::malloc(size);
    return block ? std::memset(block, ' ', size) : nullptr;
}

ORQCOMP_API(int32_t) FreeMemory(void* address)
{
    std::free(address);
    return 0;
}

ORQCOMP_API(void*) CopyMemory(void* destination, const void* source, uint32_t count)
{
    // memcpy needs valid pointers even for a count of zero, so an empty copy returns before the
    // call.
    return count == 0 ? destination : std::memcpy(destination, source, count);
}

ORQCOMP_API(void*) SetMemory(void* destination, int32_t value, uint32_t count)
{
    return count == 0 ? destination : std::memset(destination, value, count);
}

ORQCOMP_API(uint8_t) GetMemory(const void* address)
{
    return *static_cast<const uint8_t*>(address);
}
