#include "tests/editor/editor_test.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace orq::test {
namespace {

using testing::HasSubstr;

class Images : public EditorTest {
protected:
    void importFrom(const fs::path& path)
    {
        expectFileDialog(path);
        click("cmdImport");
    }

    QImage exportTo(const fs::path& path)
    {
        expectFileDialog(path);
        click("cmdExport");
        return QImage(toQString(path), "BMP");
    }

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
    const QImage exported = exportTo(sandbox / "named-like-a.jpg");
    ASSERT_EQ(exported.size(), QSize(160, 120));
    EXPECT_EQ(exported.pixel(1, 2), qRgb(0xE4, 0x5C, 0));

    open({}, Image);
    importFrom(sandbox / "named-like-a.jpg");
    EXPECT_TRUE(saved() == game.setByte(19199, 8)) << "a colour that stands twice comes back as its lower index";
}

TEST_F(Images, ImportTakesTheTopLeftAndOnlyExactColours)
{
    QImage picture(320, 2, QImage::Format_RGB32);
    picture.fill(qRgb(0xE4, 0x5C, 0x01));
    picture.setPixel(159, 1, qRgb(0xE4, 0x5C, 0));
    picture.setPixel(160, 0, qRgb(0xE4, 0x5C, 0));
    GameFile game{.payload = Bytes(smallestPayload, 1)};
    open(game, Image);
    importFrom(write("wide@2x.bmp", picture));

    std::fill_n(game.payload.begin(), 19200, 0);
    EXPECT_TRUE(saved() == game.setByte(159 + 160, 241));
    EXPECT_EQ(exportTo(sandbox / "out.bmp"), picture) << "the loaded picture is what stays shown";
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
        open(GameFile().setByte(0, 7), Image);
        importFrom(path);
        EXPECT_EQ(savedChanges(), (Changes{{0, 0}})) << path;
    }
}

TEST_F(Images, FailuresAreToldAndChangeNothing)
{
    open({.payload = typicalPayload(1)}, Image);
    expectCancelledDialog();
    click("cmdImport");

    expectFileDialog(sandbox.write("broken.bmp", hex("42 4D 01 02")));
    expectError(HasSubstr("broken.bmp"));
    click("cmdImport");
    EXPECT_EQ(savedChanges(), Changes{});

    expectFileDialog(sandbox / "nowhere" / "out.bmp");
    expectError(HasSubstr("out.bmp"));
    click("cmdExport");
}

TEST_F(Images, ExportAsksBeforeItReplacesAFile)
{
    open({}, Image);
    expectFileDialog(sandbox.write("old.bmp", hex("01")));
    expectDialog([&](QDialog& question) {
        EXPECT_EQ(readFile(sandbox / "old.bmp"), hex("01"));
        dynamic_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
    });
    click("cmdExport");
    EXPECT_EQ(QImage(toQString(sandbox / "old.bmp")).size(), QSize(160, 120));
}

} // namespace
} // namespace orq::test
