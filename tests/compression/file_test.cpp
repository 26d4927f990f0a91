/*
 * Checks the memory, file and compression calls of orqcomp.h on real blocks and real files. Blocks
 * that the library hands out are copied into Bytes and released at once, so that the checks
 * compare plain values. The file tests write an input into the fixture's sandbox, pass paths to
 * the library and read the result back from disk. CompressORQ and ExpandORQ return 0 for bad input
 * as well as for success here, so only the content of the output tells the two apart.
 */
#include "compression/orqcomp.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <memory>

namespace orq::test {
namespace {

// Takes ownership of the block, which FreeMemory releases even if the copy throws. A null block
// gives empty Bytes; otherwise `size` must not exceed what was allocated.
Bytes takeBlock(void* block, std::size_t size)
{
    const std::unique_ptr<std::uint8_t, decltype(&FreeMemory)> owner(static_cast<std::uint8_t*>(block), FreeMemory);
    return block ? Bytes(owner.get(), owner.get() + size) : Bytes();
}

TEST(Memory, BlocksAreFilledWithSpacesOrRefused)
{
    EXPECT_EQ(takeBlock(AllocateMemory(5), 5), Bytes(5, 0x20));
    EXPECT_EQ(AllocateMemory(0), nullptr);
    EXPECT_EQ(AllocateMemory(0x8000'0000), nullptr);
    FreeMemory(nullptr);
}

TEST(Memory, SetsCopiesAndGets)
{
    Bytes bytes(5);
    // Only the low byte of 0x1C1 is stored, which gives C1 C1 00 00 00. Copying C1 00 from index 1
    // to index 3 then gives C1 C1 00 C1 00.
    EXPECT_EQ(SetMemory(&bytes[0], 0x1C1, 2), &bytes[0]);
    EXPECT_EQ(CopyMemory(&bytes[3], &bytes[1], 2), &bytes[3]);
    EXPECT_EQ(bytes, hex("C1 C1 00 C1 00"));
    EXPECT_EQ(GetMemory(&bytes[3]), 0xC1);
}

class Files : public testing::Test {
protected:
    std::string write(const char* name, const Bytes& content) const { return sandbox.write(name, content).string(); }

    // Must stay ahead of the paths: members are initialised in the order of their declaration, and
    // these are built from it.
    const Sandbox sandbox;
    const std::string folder = sandbox.path().string();
    const std::string missing = (sandbox / "missing").string();
    const std::string output = (sandbox / "output").string();
};

TEST_F(Files, ReadFileCountsFromOneAndAcceptsAnEarlyEnd)
{
    const std::string path = write("file", hex("01 0D 0A 1A"));
    Bytes bytes(5, 0xEE);
    // Position 2 skips the 01 and leaves three bytes for a request of five. That still counts as
    // success, and the rest of the buffer keeps its EE. Text mode on Windows would alter 0D 0A and
    // stop at 1A.
    EXPECT_EQ(ReadFile(path.c_str(), bytes.data(), 2, 5), 1);
    EXPECT_EQ(bytes, hex("0D 0A 1A EE EE"));
    EXPECT_EQ(ReadFile(path.c_str(), bytes.data(), 1, 1), 1);
    EXPECT_EQ(bytes, hex("01 0A 1A EE EE"));

    EXPECT_EQ(ReadFile(path.c_str(), bytes.data(), 0, 1), 0);
    EXPECT_EQ(ReadFile(path.c_str(), nullptr, 1, 1), 0);
    EXPECT_EQ(ReadFile(missing.c_str(), bytes.data(), 1, 1), 0);
    EXPECT_EQ(ReadFile(folder.c_str(), bytes.data(), 1, 1), 0) << "a read error is not success";
}

TEST_F(Files, ReadFromFileGivesTheWholeFileOrNothing)
{
    EXPECT_EQ(takeBlock(ReadFromFile(write("file", hex("01 0D 0A")).c_str()), 3), hex("01 0D 0A"));
    for (const std::string& path : {write("empty", {}), missing, folder})
        EXPECT_EQ(ReadFromFile(path.c_str()), nullptr) << path;
}

TEST_F(Files, WriteToFileOverwritesTheStartOfAnExistingFile)
{
    const std::string path = write("file", hex("01 02 03"));
    EXPECT_EQ(WriteToFile(path.c_str(), "A\n", 2), 2);
    EXPECT_EQ(readFile(path), hex("41 0A 03"));

    // Each call mends one more argument, which shows the order of the checks: path, data, count,
    // and last the file, which must already exist.
    EXPECT_EQ(WriteToFile(nullptr, nullptr, 0), -1);
    EXPECT_EQ(WriteToFile(missing.c_str(), nullptr, 0), -2);
    EXPECT_EQ(WriteToFile(missing.c_str(), "A", 0), -3);
    EXPECT_EQ(WriteToFile(missing.c_str(), "A", 1), -4);
    EXPECT_FALSE(fs::exists(missing));
}

#ifndef _WIN32
TEST_F(Files, WriteToFileCountsOnlyWhatReachedTheFile)
{
    const std::string path = write("file", {});
    // The limit ends with the lambda, before the result is compared and reported.
    const auto writeToFullDisk = [&] {
        const FileSizeLimit limit(4);
        return WriteToFile(path.c_str(), "0123456789", 10);
    };
    EXPECT_EQ(writeToFullDisk(), 4);
}
#endif

TEST_F(Files, WholeFilesHoldTheBareStreamOfTheirMethod)
{
    const std::string input = write("input", Bytes(36, 0x41));
    const std::pair<int, Bytes> methods[] = {
        {1, hex("09 41 0F 00 0F 00 41")},
        {2, hex("01 41 0F 00 0E 00")},
        {0, Bytes(36, 0x41)},
        {3, Bytes(36, 0x41)},
    };
    for (const auto& [method, expected] : methods) {
        // The 100 old bytes outnumber every expected result, so a tail that was not cut off would
        // show.
        write("output", Bytes(100, 0xEE));
        EXPECT_EQ(CompressORQ(input.c_str(), output.c_str(), method), 0);
        EXPECT_EQ(readFile(output), expected) << method;
    }
    // Method -1 copies the first `size` bytes. Going from 36 to 0 also shows that an earlier
    // output is emptied.
    for (const int size : {3, 36, 0}) {
        ExpandORQ(input.c_str(), output.c_str(), size, -1);
        EXPECT_EQ(readFile(output), Bytes(size, 0x41));
    }
}

TEST_F(Files, AnyFileComesBackEvenInPlace)
{
    for (const int method : {0, 1, 2}) {
        for (const Bytes& content : {Bytes(), hex("41"), randomBytes(16, 1), randomBytes(999, 2), typicalPayload(3)}) {
            const std::string path = write("file", content);
            CompressORQ(path.c_str(), path.c_str(), method);
            // Methods 1 and 2 must really change a file that has content, or the round trip would
            // prove nothing.
            EXPECT_EQ(readFile(path) != content, method != 0 && !content.empty());
            EXPECT_EQ(ExpandORQ(path.c_str(), path.c_str(), static_cast<std::int32_t>(content.size()), method), 0);
            EXPECT_EQ(readFile(path), content) << method;
        }
    }
}

TEST_F(Files, BadInputLeavesTheOutputUntouched)
{
    const Bytes precious = hex("01 02 03");
    write("output", precious);
    const std::string nineteen = write("nineteen", hex("05 41 0F 00 41"));
    // The stream unpacks to 19 bytes, so 20 asks for one too many and 10 ends inside a match. A
    // plain copy of 6 fails because the file itself has only 5. The folder shows that even a
    // request for 0 bytes must not empty the output when the input cannot be read.
    const std::tuple<const char*, std::string, int, int> cases[] = {
        {"missing input", missing, 1, 1},
        {"a folder", folder, 0, 0},
        {"stream too short", nineteen, 20, 1},
        {"match crosses the size", nineteen, 10, 1},
        {"match before the start", write("damaged", hex("01 41 10 00")), 3, 1},
        {"negative size", nineteen, -1, 1},
        {"copy longer than the input", nineteen, 6, 0},
    };
    for (const auto& [what, input, size, method] : cases) {
        EXPECT_EQ(ExpandORQ(input.c_str(), output.c_str(), size, method), 0);
        EXPECT_EQ(readFile(output), precious) << what;
    }
    EXPECT_EQ(CompressORQ(missing.c_str(), output.c_str(), 1), 0);
    EXPECT_EQ(readFile(output), precious);
}

} // namespace
} // namespace orq::test
