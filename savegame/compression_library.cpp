/*
 * Calls compression functions in a shared library that is loaded while the program runs. The first
 * call that needs it makes bound() open the file and look up all six functions; later calls use
 * the stored pointers. Memory is granted by the library and goes back to it through FreeBuffer(),
 * so each RawBlock is given the object that it came from.
 */
#include "savegame/compression_library.h"

#include "compression/orqcomp.h" // For the functions' types only: nothing here links to them.
#include "savegame/files.h"

#include <algorithm>
#include <stdexcept>

namespace orq {
namespace {

SharedLibrary loadLibrary(const std::filesystem::path& file)
{
    // Only a file that is certainly absent gets this message. If the check itself fails, loading
    // is tried all the same and reports its own cause.
    if (std::error_code error; !std::filesystem::exists(file, error) && !error)
        throw std::runtime_error("The compression library " + quoted(file) + " is missing. Install the editor again.");
    try {
        return SharedLibrary(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("The compression library " + quoted(file) + " cannot be loaded: " + error.what());
    }
}

} // namespace

/// All are bound together, so that a game that could be loaded can also be saved.
struct CompressionLibrary::Bindings {
    explicit Bindings(const std::filesystem::path& file) : library(loadLibrary(file))
    {
        // Takes the pointer type from the member it fills. A name that is not found ends the
        // construction, so no partly bound object comes into being.
        const auto bind = [&]<typename Pointer>(Pointer& function, const char* name) {
            function = reinterpret_cast<Pointer>(library.find(name));
            if (!function)
                throw std::runtime_error("The compression library " + quoted(file) + " lacks the function " + name +
                                         ". Install the editor again.");
        };
        bind(AllocateMemory, "AllocateMemory");
        bind(ReadFile, "ReadFile");
        bind(ExpandLZ, "ExpandLZ");
        bind(CopyMemory, "CopyMemory");
        bind(Compress_LZSS, "Compress_LZSS");
        bind(FreeMemory, "FreeMemory");
    }

    // Declared first, so it is loaded before the constructor's body looks up names, and kept as
    // long as the pointers into it.
    SharedLibrary library;
    decltype(&::AllocateMemory) AllocateMemory = nullptr;
    decltype(&::ReadFile) ReadFile = nullptr;
    decltype(&::ExpandLZ) ExpandLZ = nullptr;
    decltype(&::CopyMemory) CopyMemory = nullptr;
    decltype(&::Compress_LZSS) Compress_LZSS = nullptr;
    decltype(&::FreeMemory) FreeMemory = nullptr;
};

CompressionLibrary::CompressionLibrary(std::filesystem::path file) : file_(std::move(file)) {}

// Defined here because destroying the bindings needs their complete type.
CompressionLibrary::~CompressionLibrary() = default;

const CompressionLibrary::Bindings& CompressionLibrary::bound()
{
    // If loading throws, bindings_ stays empty and the next call tries again.
    if (!bindings_)
        bindings_ = std::make_unique<Bindings>(file_);
    return *bindings_;
}

RawBlock CompressionLibrary::AllocateMemory(std::uintmax_t size)
{
    // A size beyond 32 bits must be refused, not wrapped around to one that is granted.
    const auto narrowSize = static_cast<std::uint32_t>(std::min<std::uintmax_t>(size, UINT32_MAX));
    return {*this, bound().AllocateMemory(narrowSize), narrowSize};
}

void CompressionLibrary::FreeBuffer(std::uint8_t*& address) const
{
    // An address other than null must come from AllocateMemory(), which has set bindings_ by then;
    // so nothing needs loading here.
    if (address)
        bindings_->FreeMemory(address);
    // The caller's own pointer is cleared, which makes a second call do nothing.
    address = nullptr;
}

bool CompressionLibrary::readFile(const std::filesystem::path& path, const RawBlock& destination, std::int32_t position)
{
    // The narrow form is UTF-8; on Windows the program's manifest makes that the code page of the process.
    const auto count = static_cast<std::int32_t>(destination.size());
    // The temporary string lives until the call has returned, so its c_str() stays valid
    // throughout.
    return bound().ReadFile(path.string().c_str(), destination.data(), position, count) != 0;
}

void CompressionLibrary::ExpandLZ(const RawBlock& destination, const RawBlock& source, int minimum)
{
    bound().ExpandLZ(destination.data(), source.data(), static_cast<std::int32_t>(destination.size()), minimum);
}

void CompressionLibrary::copyMemory(const RawBlock& destination, const RawBlock& source)
{
    // The destination's size decides how much is copied, so the source must hold at least as many
    // bytes.
    bound().CopyMemory(destination.data(), source.data(), destination.size());
}

std::size_t CompressionLibrary::Compress_LZSS(const RawBlock& source, const RawBlock& destination)
{
    // Only the source's size is passed on; the caller must provide a destination with enough room.
    return static_cast<std::size_t>(bound().Compress_LZSS(source.data(), destination.data(), source.size()));
}

} // namespace orq
