/*
 * Reads and writes files for the library's exported functions. Reading a whole file measures it,
 * obtains a block of that size and checks that the file ends where the block does. The other two
 * exports work on the caller's memory, and failures are told by return values.
 */
#include "compression/file_io.h"

#include "compression/lz_stream.h"
#include "compression/orqcomp.h"

#include <algorithm>
#include <utility>

namespace orq::io {
namespace {

std::optional<std::size_t> GetFileLength(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return std::nullopt;
    const long length = std::ftell(file);
    // cmp_greater compares the signed length with the unsigned limit by value. The seek back lets
    // the reading start at the first byte.
    if (length < 0 || std::cmp_greater(length, lz::maxSize) || std::fseek(file, 0, SEEK_SET) != 0)
        return std::nullopt;
    return static_cast<std::size_t>(length);
}

} // namespace

File open(const char* path, const char* mode)
{
    return File(path ? std::fopen(path, mode) : nullptr);
}

std::optional<Block> Block::obtain(std::size_t size)
{
    // malloc may return null for 0 bytes, which would look like a lack of memory, so an empty
    // block still holds one byte.
    Block block{.memory{static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(size, 1))), {}}, .size = size};
    return block.memory ? std::optional(std::move(block)) : std::nullopt;
}

std::optional<Block> readWhole(const char* path)
{
    const File file = open(path, "rb");
    const auto length = file ? GetFileLength(file.get()) : std::nullopt;
    auto block = length ? Block::obtain(*length) : std::nullopt;
    if (!block || std::fread(block->data(), 1, block->size, file.get()) != block->size)
        return std::nullopt;
    // A folder or a device may claim any length; only the end of the file shows that all was read.
    if (std::fgetc(file.get()) != EOF || std::ferror(file.get()))
        return std::nullopt;
    return block;
}

} // namespace orq::io

using namespace orq;

ORQCOMP_API(void*) ReadFromFile(const char* path)
{
    auto block = io::readWhole(path);
    // On success the caller owns the memory. An empty file gives null, just as a failure does.
    return block && block->size > 0 ? block->memory.release() : nullptr;
}

// Positions count from 1, so 1 reads from the first byte. Reaching the end of the file early still
// returns 1; only a read error makes a short read return 0.
ORQCOMP_API(int32_t) ReadFile(const char* path, void* destination, int32_t position, int32_t count)
{
    if (!destination || position < 1 || count < 0)
        return 0;
    const io::File file = io::open(path, "rb");
    if (!file || std::fseek(file.get(), position - 1, SEEK_SET) != 0)
        return 0;
    const auto wanted = static_cast<std::size_t>(count);
    return std::fread(destination, 1, wanted, file.get()) == wanted || !std::ferror(file.get());
}

ORQCOMP_API(int32_t) WriteToFile(const char* path, const void* data, int32_t count)
{
    if (!path)
        return -1;
    if (!data)
        return -2;
    if (count <= 0)
        return -3;
    // This mode neither creates nor truncates: a missing file gives -4, and a longer one keeps its
    // bytes after `count`.
    io::File file = io::open(path, "rb+");
    if (!file)
        return -4;
    // Without a buffer, fwrite counts the bytes that the system took rather than those that it queued.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    const std::size_t written = std::fwrite(data, 1, static_cast<std::size_t>(count), file.get());
    // The handle is released first, so that it is not closed twice; a failed close returns 0.
    return std::fclose(file.release()) == 0 ? static_cast<int32_t>(written) : 0;
}
