/*
 * Drives the import and export of pictures through the window, as a user would, and compares the
 * saved game, the painted box and the written bitmap. A picture is the first 19200 bytes of the
 * payload, one colour number per pixel, row by row from the top, so pixel (x, y) is byte x + 160 *
 * y. Import looks up the exact colour of a pixel and stores 0 where there is none. Tests announce
 * the dialogs they expect before the click that opens them, because the click returns only after
 * they are answered.
 */
#include "tests/editor/editor_test.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace orq::test {
namespace {

using testing::HasSubstr;

/// A bitmap without its file header. `rest` follows the 40 bytes that every info header begins with.
Bytes dib(int width, int height, int bits, int compression, int colours, const Bytes& rest, int headerSize = 40)
{
    // Ten numbers of four bytes, lowest byte first, make the 40. The fourth holds two 16-bit
    // fields: the plane count 1 and above it `bits`, so 24 bits give 0x00180001. With a positive
    // height, the rows follow from the bottom up. A larger `headerSize` needs its extra bytes at
    // the start of `rest`.
    Bytes header;
    for (const int word : {headerSize, width, height, 1 | bits << 16, compression, 0, 0, 0, colours, 0})
        for (int shift = 0; shift < 32; shift += 8)
            header.push_back(static_cast<std::uint8_t>(word >> shift));
    return header + rest;
}

/// Without an offset the pixels are taken to follow the colours.
const Bytes fileHeader = hex("42 4D") + Bytes(12);

class Images : public EditorTest {
protected:
    void importFrom(const fs::path& path)
    {
        expectFileDialog(path);
        click("cmdImport");
    }

    // The format is named instead of left to Qt to find, so an export that is no BMP gives a null
    // image, whatever its file name says.
    QImage exportTo(const fs::path& path)
    {
        expectFileDialog(path);
        click("cmdExport");
        return QImage(toQString(path), "BMP");
    }

    /// A pixel of the picture as the box paints it, inside its border.
    QRgb painted(int x, int y) { return get("picImage").grab().toImage().pixel(x + 1, y + 1); }

    fs::path write(const char* name, const QImage& picture)
    {
        EXPECT_TRUE(picture.save(toQString(sandbox / name)));
        return sandbox / name;
    }
};

TEST_F(Images, ExportThenImportGivesBackEveryColour)
{
    GameFile game;
    for (std::size_t pixel = 0; pixel < 19200; ++pixel)
        game.setByte(pixel, static_cast<int>(16 + pixel % 47));
    open(game.setByte(1 + 160 * 2, 241).setByte(19199, 9), Image);
    EXPECT_EQ(painted(1, 2), qRgb(0xE4, 0x5C, 0));
    EXPECT_EQ(painted(159, 119), qRgb(0x7C, 0, 0xDC));
    const QImage exported = exportTo(sandbox / "named-like-a.jpg");
    ASSERT_EQ(exported.size(), QSize(160, 120));
    EXPECT_EQ(exported.pixel(1, 2), qRgb(0xE4, 0x5C, 0));

    open({}, Image);
    importFrom(sandbox / "named-like-a.jpg");
    EXPECT_TRUE(saved() == game.setByte(19199, 8)) << "a colour that stands twice comes back as its lower index";
}

TEST_F(Images, ImportTakesTheTopLeftAndOnlyExactColours)
{
    // The fill is one step of blue away from colour 241 and so becomes 0. Pixel (159, 1) is in the
    // last column that counts and lands in byte 159 + 160 = 319. Pixel (160, 0) is just outside;
    // if rows were not cut, it would turn up in byte 160.
    QImage picture(320, 2, QImage::Format_RGB32);
    picture.fill(qRgb(0xE4, 0x5C, 0x01));
    picture.setPixel(159, 1, qRgb(0xE4, 0x5C, 0));
    picture.setPixel(160, 0, qRgb(0xE4, 0x5C, 0));
    GameFile game{.payload = Bytes(smallestPayload, 1)};
    open(game, Image);
    // Qt gives a file whose name ends in @2x a device pixel ratio of 2. Import, box and export
    // must count its real pixels all the same.
    importFrom(write("wide@2x.bmp", picture));

    std::fill_n(game.payload.begin(), 19200, 0);
    EXPECT_TRUE(saved() == game.setByte(159 + 160, 241));
    EXPECT_EQ(painted(0, 0), qRgb(0xE4, 0x5C, 0x01)) << "the loaded picture is what stays shown";
    EXPECT_EQ(exportTo(sandbox / "out.bmp"), picture);
}

TEST_F(Images, ImportReadsEveryKindThatItsDialogOffers)
{
    QImage black(160, 120, QImage::Format_RGB32);
    black.fill(Qt::black);
    const Bytes bitmap = readFile(write("black.bmp", black));
    const Bytes gif = hex("47 49 46 38 39 61 01 00 01 00 80 00 00 00 00 00 FF FF FF "
                          "2C 00 00 00 00 01 00 01 00 00 02 02 44 01 00 3B");
    for (const fs::path& path :
         {write("black.jpg", black), sandbox.write("black.gif", gif), sandbox.write("a.dib", bitmap),
          sandbox.write("headless.dib", {bitmap.begin() + 14, bitmap.end()})}) {
        // The 7 makes the import visible: black is colour 0, so a file that was not read would
        // leave no change at all.
        open(GameFile().setByte(0, 7), Image);
        importFrom(path);
        EXPECT_EQ(savedChanges(), (Changes{{0, 0}})) << path;
    }
}

TEST_F(Images, WhatAFileLeavesOutIsNotTakenFromMemory)
{
    constexpr QRgb black = qRgb(0, 0, 0);
    constexpr QRgb blue = qRgb(0x54, 0x54, 0xFC);
    const QRgb background = window.palette().color(QPalette::Inactive, QPalette::Mid).rgb();
    const Bytes blueAndOrange = hex("FC 54 54 00 00 5C E4 00");
    const Bytes alphaMask = Bytes(12) + hex("00 00 00 FF") + Bytes(52);
    // A row of 160 pixels takes 480 bytes here, 640 at 32 bits and 20 at one bit. The file
    // "no-such-colour.bmp" is long enough for the whole picture, but its 200 points past the two
    // colours it defines.
    const Bytes trueColour = dib(160, 120, 24, 0, 0, hex("00 5C E4") + Bytes(477));

    // Each holds no more than its bottom row, which begins with an orange pixel.
    const std::tuple<const char*, Bytes, QRgb> cases[] = {
        {"1-bit.bmp", fileHeader + dib(160, 120, 1, 0, 2, blueAndOrange + Bytes(20, 0x80)), blue},
        {"8-bit.bmp", fileHeader + dib(160, 120, 8, 0, 2, blueAndOrange + Bytes(160, 1)), blue},
        {"run-length.bmp", fileHeader + dib(160, 120, 8, 1, 2, blueAndOrange + hex("01 01 00 01")), blue},
        {"half-a-run.bmp", fileHeader + dib(160, 120, 8, 1, 2, blueAndOrange + hex("01 01 00 02 00 77 9F")), blue},
        {"no-such-colour.bmp", fileHeader + dib(160, 120, 8, 0, 2, blueAndOrange + hex("01") + Bytes(19199, 200)),
         background},
        {"24-bit.bmp", fileHeader + trueColour, black},
        {"headless.dib", trueColour, black},
        {"alpha.bmp", fileHeader + dib(160, 120, 32, 0, 0, alphaMask + hex("00 5C E4 FF") + Bytes(636), 108),
         background},
    };
    for (const auto& [name, file, missing] : cases) {
        open({}, Image);
        importFrom(sandbox.write(name, file));
        const QImage shown = exportTo(sandbox / (std::string(name) + ".out"));
        QImage expected(160, 119, QImage::Format_RGB32);
        expected.fill(missing);
        EXPECT_TRUE(shown.copy(expected.rect()) == expected) << name;

        const Bytes payload = saved().payload;
        // The 19040 pixels above the bottom row come first in the payload, although the files
        // store the bottom row first. Blue is colour 246; black and the background both end up as
        // 0.
        EXPECT_EQ(std::count(payload.begin(), payload.begin() + 160 * 119, missing == blue ? 246 : 0), 160 * 119)
            << name;
        EXPECT_EQ(payload[160 * 119], 241) << name;
    }
}

TEST_F(Images, FailuresAreToldAndChangeNothing)
{
    open({.payload = typicalPayload(1)}, Image);
    for (const char* button : {"cmdImport", "cmdExport"}) {
        expectCancelledDialog();
        click(button);
    }

    // The second claims more memory than Qt allows a picture.
    for (const Bytes& file : {hex("42 4D 01 02"), fileHeader + dib(16'000, 16'000, 24, 0, 0, Bytes(4))}) {
        expectFileDialog(sandbox.write("broken.bmp", file));
        expectError(HasSubstr("broken.bmp"));
        click("cmdImport");
        EXPECT_EQ(savedChanges(), Changes{});
    }

    expectFileDialog(sandbox / "nowhere" / "out.bmp");
    expectError(HasSubstr("out.bmp"));
    click("cmdExport");
}

TEST_F(Images, ExportAsksBeforeItReplacesAFile)
{
    open({}, Image);
    expectFileDialog(sandbox.write("old.bmp", hex("01")));
    // This runs while the question is open, so the old byte proves that nothing is written before
    // the answer.
    expectDialog([&](QDialog& question) {
        EXPECT_EQ(readFile(sandbox / "old.bmp"), hex("01"));
        dynamic_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
    });
    click("cmdExport");
    EXPECT_EQ(QImage(toQString(sandbox / "old.bmp")).size(), QSize(160, 120));
}

#ifndef _WIN32
TEST_F(Images, ExportToAFullDiskKeepsTheOldFileAndNamesTheCause)
{
    // 14 + 40 bytes of headers and 160 * 120 * 3 bytes of pixels.
    constexpr std::size_t bitmapSize = 57'654;
    open({}, Image);
    fs::create_directory(sandbox / "pictures");
    const fs::path path = sandbox.write("pictures/old.bmp", hex("01"));
    // The full size has to come last: the smaller ones fail and leave the one-byte file for the
    // next round, while the last replaces it.
    for (const std::size_t room : std::initializer_list<std::size_t>{0, 20'000, 50'000, bitmapSize - 1, bitmapSize}) {
        std::optional<FileSizeLimit> limit;
        expectFileDialog(path);
        expectDialog([&](QDialog& question) {
            // The limit starts with the answer and ends before the checks, so it applies to the
            // export alone.
            limit.emplace(room);
            dynamic_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
        });
        if (room < bitmapSize)
            expectError(testing::AllOf(HasSubstr("old.bmp"), HasSubstr("File too large")));
        click("cmdExport");
        limit.reset();
        ASSERT_EQ(fs::file_size(path), room < bitmapSize ? 1 : bitmapSize) << room;
        // The folder was made for this one file, so a temporary file left behind would raise the
        // count to 2.
        EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1) << room;
    }
}
#endif

} // namespace
} // namespace orq::test
