#pragma once

#include <filesystem>
#include <memory>

namespace orq {

/// A library loaded at run time. This is the store's one use of the operating system beyond the standard library.
class SharedLibrary {
public:
    using Function = void (*)();

    /// Loads exactly this file and searches nowhere. Throws std::runtime_error with the system's reason.
    explicit SharedLibrary(const std::filesystem::path& file);

    /// Null when the library has no such export.
    Function find(const char* name) const;

private:
    struct Unload {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Unload> handle_;
};

} // namespace orq
