#pragma once

#include "tests/support/game_builder.h"

#include <filesystem>

namespace orq::test {

namespace fs = std::filesystem;

/// A fresh folder, removed with all that is in it.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    const fs::path& path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

    /// Creates or replaces a file and returns its path.
    fs::path write(const fs::path& name, const Bytes& content) const;

private:
    fs::path path_;
};

Bytes readFile(const fs::path& path);

#ifndef _WIN32
/// While it lives no file can grow beyond `bytes`, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    std::uint64_t previous_;
};
#endif

} // namespace orq::test
