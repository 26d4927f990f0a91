/*
 * Gives tests a folder that vanishes after use, whole-file reading and writing, and on POSIX
 * systems a limit on file size that is put back on destruction.
 */
#include "tests/support/sandbox.h"

#include <fstream>
#include <iterator>
#include <random>
#include <utility>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace orq::test {

Sandbox::Sandbox() : path_(fs::temp_directory_path() / ("orq-test-" + std::to_string(std::random_device()())))
{
    fs::create_directory(path_);
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path Sandbox::write(const fs::path& name, const Bytes& content) const
{
    std::ofstream file(path_ / name, std::ios::binary);
    // Throws at once if the file could not be opened, since failbit is then already set.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
    return path_ / name;
}

Bytes readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit);
    return {std::istreambuf_iterator<char>(file), {}};
}

#ifndef _WIN32
namespace {

rlim_t exchangeFileSizeLimit(rlim_t bytes)
{
    // Unless ignored, this signal would end the process; now the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    std::swap(limit.rlim_cur, bytes);
    // Only the soft limit changes, so it can be raised again.
    setrlimit(RLIMIT_FSIZE, &limit);
    return bytes;
}

} // namespace

FileSizeLimit::FileSizeLimit(std::size_t bytes) : previous_(exchangeFileSizeLimit(bytes)) {}

FileSizeLimit::~FileSizeLimit()
{
    exchangeFileSizeLimit(previous_);
}
#endif

} // namespace orq::test
