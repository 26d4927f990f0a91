/*
 * Reads input files front to back, writes output files in one go, and keeps a private folder for
 * one temporary file. The work goes through standard streams, and a stream that breaks is turned
 * into an exception with the path and the system's cause. An input that merely ends too soon gives
 * false instead, so the caller decides what that means.
 */
#include "savegame/files.h"

#include <cerrno>
#include <random>
#include <stdexcept>

namespace orq {

namespace fs = std::filesystem;

namespace {

/// Streams do not say why they failed, but the system call beneath them has just set errno.
std::error_code lastError()
{
    // EIO stands in when errno is still 0, so that the message never reads like a success.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::runtime_error fileError(const char* action, const fs::path& path, std::error_code cause)
{
    return std::runtime_error(std::string("Cannot ") + action + " " + quoted(path) + ": " + cause.message() + ".");
}

} // namespace

std::string quoted(const fs::path& path)
{
    // make_preferred changes a path in place, hence the copy.
    const std::u8string text = fs::path(path).make_preferred().u8string();
    return '"' + std::string(text.begin(), text.end()) + '"';
}

InputFile::InputFile(fs::path path) : path_(std::move(path))
{
    std::error_code error;
    // An error from status is passed over here, so that file_size below reports the cause.
    if (const fs::file_status status = fs::status(path_, error); !error && !fs::is_regular_file(status))
        throw std::runtime_error(quoted(path_) + " is not an ordinary file.");
    size_ = fs::file_size(path_, error);
    if (error)
        throw fileError("open", path_, error);
    stream_.open(path_, std::ios::binary);
    if (!stream_)
        throw fileError("open", path_, lastError());
}

bool InputFile::read(std::span<std::uint8_t> bytes)
{
    stream_.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return succeeded();
}

bool InputFile::readZeroTerminated(std::string& text)
{
    // When the file ends before a zero byte, getline sets eofbit even if it has gathered some
    // text, so the result is false.
    std::getline(stream_, text, '\0');
    return succeeded();
}

bool InputFile::succeeded() const
{
    if (stream_.bad())
        throw fileError("read", path_, lastError());
    return stream_.good();
}

void writeFile(const fs::path& path, std::initializer_list<std::span<const std::uint8_t>> parts)
{
    std::ofstream stream(path, std::ios::binary);
    if (!stream)
        throw fileError("create", path, lastError());
    // Clears what earlier calls left behind, which would otherwise be reported as the cause.
    errno = 0;
    for (const auto part : parts)
        stream.write(reinterpret_cast<const char*>(part.data()), std::ssize(part));
    // Closing flushes the buffer, so a full disk may show only here; the stream must be tested
    // afterwards.
    stream.close();
    if (stream)
        return;

    // Taken before the cleanup, whose own calls may change errno.
    const std::error_code cause = lastError();
    if (std::error_code ignored; fs::is_regular_file(path, ignored))
        fs::remove(fs::canonical(path, ignored), ignored); // The file itself, should the path be a link.
    throw fileError("write", path, cause);
}

TemporaryFile::TemporaryFile()
{
    std::error_code error;
    const fs::path parent = fs::temp_directory_path(error);
    if (error)
        throw std::runtime_error(
            "Cannot use the system's folder for temporary files (TMPDIR or TMP): " + error.message() + ".");

    std::random_device random;
    // Goes round again only when the name is already taken by a folder, which create_directory
    // reports as false without an error.
    do
        folder_ = parent / ("orq2kdt-" + std::to_string(random()) + std::to_string(random()));
    while (!fs::create_directory(folder_, error) && !error);
    if (error)
        throw fileError("create the temporary folder", folder_, error);

    // Until it is closed the folder is as open as the user's umask, so see that nothing has slipped in.
    fs::permissions(folder_, fs::perms::owner_all, error);
    if (error || !fs::is_empty(folder_, error)) {
        fs::remove_all(folder_, error);
        throw std::runtime_error("Cannot make the temporary folder " + quoted(folder_) + " private.");
    }
}

TemporaryFile::~TemporaryFile()
{
    std::error_code ignored;
    // The file goes first, since remove deletes a folder only when it is empty.
    fs::remove(path(), ignored);
    fs::remove(folder_, ignored);
}

} // namespace orq
