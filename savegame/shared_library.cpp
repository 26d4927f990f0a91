/*
 * Loads a library by its absolute path, finds its exports by name and unloads it with its owner,
 * once for Windows and once for POSIX systems.
 */
#include "savegame/shared_library.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace orq {

#ifdef _WIN32

SharedLibrary::SharedLibrary(const std::filesystem::path& file)
{
    const std::filesystem::path native = std::filesystem::absolute(file).make_preferred();
    // The flag confines the search for the library's own dependencies to System32.
    handle_.reset(LoadLibraryExW(native.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!handle_)
        throw std::runtime_error(std::system_category().message(static_cast<int>(GetLastError())));
}

SharedLibrary::Function SharedLibrary::find(const char* name) const
{
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(handle_.get()), name));
}

void SharedLibrary::Unload::operator()(void* handle) const
{
    FreeLibrary(static_cast<HMODULE>(handle));
}

#else

// dlopen would search for a name without a slash, hence the absolute path. RTLD_NOW makes
// unresolved symbols fail here, not at a later call.
SharedLibrary::SharedLibrary(const std::filesystem::path& file)
    : handle_(dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        throw std::runtime_error(dlerror());
}

SharedLibrary::Function SharedLibrary::find(const char* name) const
{
    return reinterpret_cast<Function>(dlsym(handle_.get(), name));
}

void SharedLibrary::Unload::operator()(void* handle) const
{
    dlclose(handle);
}

#endif

} // namespace orq
