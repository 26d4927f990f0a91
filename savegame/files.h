// Files as the loader and the saver need them. Every failure is a std::runtime_error that names the file and the cause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace orq {

/// The path as messages show it.
std::string quoted(const std::filesystem::path& path);

class InputFile {
public:
    /// Only a regular file is opened: a device or a pipe might never end.
    explicit InputFile(std::filesystem::path path);

    /// False when the file ends first.
    [[nodiscard]] bool read(std::span<std::uint8_t> bytes);

    /// Reads up to and including the next zero byte, and gives what came before it. False when there is none.
    [[nodiscard]] bool readZeroTerminated(std::string& text);

    std::uintmax_t size() const { return size_; }

private:
    bool succeeded() const;

    std::filesystem::path path_;
    std::ifstream stream_;
    std::uintmax_t size_ = 0;
};

/// Creates or replaces a file with `parts` in a row. A file that could not be finished is removed.
void writeFile(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> parts);

/// The place for the payload in transit. It lies in a fresh folder that only this user can enter, so neither another
/// editor nor a planted link can get at it. The folder goes with this object.
class TemporaryFile {
public:
    TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    std::filesystem::path path() const { return folder_ / "TEMP$$$$.$$$"; }

private:
    std::filesystem::path folder_;
};

} // namespace orq
