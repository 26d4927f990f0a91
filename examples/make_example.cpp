// Usage: make_example PICTURE TARGET
// Writes a made-up saved game with a 160 by 120 picture. Only the fields that the editor knows are filled in.
#include "savegame/store.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <string_view>

using namespace orq;

namespace {

// Tries the whole palette and returns the position of the closest colour, the first one if several
// are equally close. The palette must have been filled before.
int nearestIndex(const PaletteTable& table, int red, int green, int blue)
{
    const auto distance = [=](Colour colour) {
        const auto square = [colour](int shift, int wanted) {
            const int difference = static_cast<int>(colour >> shift & 0xFF) - wanted;
            return difference * difference;
        };
        // Green weighs most and blue least: a difference of 10 costs 400 in green, 300 in red and
        // 200 in blue. The wanted values may lie slightly outside 0 to 255 after the nudge, which
        // does no harm to a difference.
        return 3 * square(0, red) + 4 * square(8, green) + 2 * square(16, blue);
    };
    return static_cast<int>(std::ranges::min_element(table.Palette, {}, distance) - table.Palette.begin());
}

void ditherInto(SavedGameData& data, const QImage& picture, const PaletteTable& table)
{
    // Shifts neighbouring pixels apart, so that a shade between two palette colours comes out as a
    // mixture of both. The four nudges of a 2 by 2 block add up to 0, which keeps its average
    // brightness: -6 at (0, 0), 2 at (1, 0), 6 at (0, 1) and -2 at (1, 1).
    constexpr int nudges[2][2] = {{-6, 2}, {6, -2}};
    for (int y = 0; y < imageHeight; ++y) {
        for (int x = 0; x < imageWidth; ++x) {
            const QRgb rgb = picture.pixel(x, y);
            const int nudge = nudges[y % 2][x % 2];
            data.set(field::Image(x + imageWidth * y),
                     nearestIndex(table, qRed(rgb) + nudge, qGreen(rgb) + nudge, qBlue(rgb) + nudge));
        }
    }
}

SavedGame exampleGame()
{
    using namespace field;
    SavedGame game;
    game.Header.set(CompressionFlag, compressedFlag);
    game.Header.set(AreaCode, 43);
    constexpr std::string_view name = "A day at the harbor";
    // The name is stored without a terminating zero.
    game.NameBytes.assign(name.begin(), name.end());
    game.ExtraData.resize(9000);

    const std::pair<SavedGameData::Field, int> values[] = {
        {Inventory(slot::darts), 3},
        {Inventory(slot::gems), 4},
        {Clovers, 3},
        {CloverBoxes, 5},
        {Kashes, 240},
        {Zlitos, 35},
        {MagicLevel, 2},
        {MagicPoints, 30},
        {Keys, 1},
        {Life, 200},
        {TritonLife, 60},
        {Behavior, 1},
        {CurrentWeapon, 1},
        {ZarnonLevel, 1},
        {WTunic, 1},
        {CanTalk, 1},
        {EnemiesAttack, 1},
        {Holomap(0), 3},
        {Holomap(3), 1},
        {Holomap(42), 4},
        {Holomap(43), 5},
        {PosX, 20480},
        {PosY, 9216},
        {PosZ, 4096},
    };
    for (const auto& [view, value] : values)
        game.GameData.set(view, value);
    // Runs after the table above, so a slot named in both would end up as 1.
    for (const int held : {0, 1, 4, 6, 9, 12, 19, 22, 23, 28, 35})
        game.GameData.set(Inventory(held), 1);

    for (int index = 0; const int code : {5, 7, emptySlateSlot, emptySlateSlot, emptySlateSlot})
        game.Slate.set(SlateImages(index++), code);
    // Has to agree with the two codes that were just put into the first slots.
    game.Slate.set(ImageCount, 2);
    return game;
}

} // namespace

int main(int argc, char** argv)
try {
    // A picture that cannot be loaded has the size 0 by 0, so the check below catches an
    // unreadable file as well.
    const QImage picture(argc == 3 ? argv[1] : "");
    if (picture.size() != QSize(imageWidth, imageHeight))
        throw std::runtime_error("Usage: make_example PICTURE TARGET, with a picture of 160 by 120 pixels");

    mdlSavedGames store(ORQCOMP_FILE, {});
    // nearestIndex() searches this palette, so it must be filled before the dithering.
    store.palette.InitPalette();
    store.game = exampleGame();
    // Only now, because assigning the example game replaces all the game data, the image included.
    ditherInto(store.game.GameData, picture, store.palette);
    store.SaveORQ2SavedGame(argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
