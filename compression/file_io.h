// Owning handles for the library's files and blocks. Nothing here throws.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

namespace orq::io {

struct Release {
    void operator()(std::FILE* file) const { std::fclose(file); }
    void operator()(std::uint8_t* block) const { std::free(block); }
};

using File = std::unique_ptr<std::FILE, Release>;

/// Null when the file cannot be opened, or `path` is null.
File open(const char* path, const char* mode);

/// Bytes on the heap that FreeMemory releases.
struct Block {
    std::unique_ptr<std::uint8_t, Release> memory;
    std::size_t size = 0;

    /// An empty block is a block too; nothing is returned only when memory runs out.
    static std::optional<Block> obtain(std::size_t size);

    std::uint8_t* data() const { return memory.get(); }
    std::span<const std::uint8_t> bytes() const { return {data(), size}; }
};

/// Nothing when the file cannot be read to its end, or is longer than a 32-bit size can say.
std::optional<Block> readWhole(const char* path);

} // namespace orq::io
