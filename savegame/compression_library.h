#pragma once

#include "savegame/shared_library.h"

#include <cstdint>
#include <span>

namespace orq {

class RawBlock;

/// The compression library, bound by name at the first call into it. Should the library or one of its functions be
/// missing, that call throws a std::runtime_error that names it, and the next call tries again.
class CompressionLibrary {
public:
    explicit CompressionLibrary(std::filesystem::path file);
    ~CompressionLibrary();

    /// The block is null when the library gives none. It must not outlive this object.
    RawBlock AllocateMemory(std::uintmax_t size);

    /// Fills `destination` from `position`, counted from 1.
    bool readFile(const std::filesystem::path& path, const RawBlock& destination, std::int32_t position);

    /// Fills `destination` from a source that is known to be long enough.
    void ExpandLZ(const RawBlock& destination, const RawBlock& source, int minimum);
    void copyMemory(const RawBlock& destination, const RawBlock& source);

    /// Returns the size of the stream, or that of `source` when there is no gain.
    std::size_t Compress_LZSS(const RawBlock& source, const RawBlock& destination);

private:
    friend class RawBlock;
    struct Bindings;

    const Bindings& bound();
    void FreeBuffer(std::uint8_t*& address) const;

    std::filesystem::path file_;
    std::unique_ptr<const Bindings> bindings_;
};

/// Memory lent by the library, and given back on every road.
class RawBlock {
public:
    RawBlock(const RawBlock&) = delete;
    RawBlock& operator=(const RawBlock&) = delete;
    ~RawBlock() { library_.FreeBuffer(address_); }

    explicit operator bool() const { return address_ != nullptr; }
    std::uint8_t* data() const { return address_; }
    std::uint32_t size() const { return size_; }
    std::span<const std::uint8_t> bytes() const { return {address_, size_}; }

    /// For an address that another block holds too, which must not be released twice.
    void disown() { address_ = nullptr; }

private:
    friend class CompressionLibrary;

    RawBlock(const CompressionLibrary& library, void* address, std::uint32_t size)
        : library_(library), address_(static_cast<std::uint8_t*>(address)), size_(size)
    {
    }

    const CompressionLibrary& library_;
    std::uint8_t* address_;
    std::uint32_t size_;
};

} // namespace orq
