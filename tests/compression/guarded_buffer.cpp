#include "tests/compression/guarded_buffer.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace orq::test {
namespace {

constexpr std::size_t page = 64 * 1024; // A multiple of every common page size.

/// Maps `size` bytes, of which the first and the last page are inaccessible.
std::uint8_t* mapWithGuards(std::size_t size)
{
#ifdef _WIN32
    auto* mapping = static_cast<std::uint8_t*>(VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS));
    VirtualAlloc(mapping + page, size - 2 * page, MEM_COMMIT, PAGE_READWRITE);
#else
    auto* mapping = static_cast<std::uint8_t*>(mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    mprotect(mapping + page, size - 2 * page, PROT_READ | PROT_WRITE);
#endif
    return mapping;
}

} // namespace

GuardedBuffer::GuardedBuffer(const Bytes& content, Side guard)
    : mappedSize_((content.size() / page + 3) * page), mapping_(mapWithGuards(mappedSize_)),
      data_(guard == InFront ? mapping_ + page : mapping_ + mappedSize_ - page - content.size())
{
    std::ranges::copy(content, data_);
}

GuardedBuffer::~GuardedBuffer()
{
#ifdef _WIN32
    VirtualFree(mapping_, 0, MEM_RELEASE);
#else
    munmap(mapping_, mappedSize_);
#endif
}

} // namespace orq::test
