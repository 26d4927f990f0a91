/*
 * Checks the tables against facts spelled out here: which palette entries share a colour, how each
 * area's name begins and how many areas each island has. Both tables are filled by their Init
 * methods before the first lookup.
 */
#include "savegame/areas.h"
#include "savegame/palette.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace orq::test {
namespace {

TEST(Palette, AColourGivesItsLowestIndexOrBlack)
{
    PaletteTable table;
    table.InitPalette();
    for (int index = 0; index < 256; ++index) {
        // Repeated colours are found at their first place: 9 to 14 repeat 8, 63 and 251 to 255
        // repeat 15, and 240 repeats 0.
        int lowest = index;
        if (index >= 9 && index <= 14)
            lowest = 8;
        else if (index == 63 || index >= 251)
            lowest = 15;
        else if (index == 240)
            lowest = 0;
        EXPECT_EQ(table.GetPaletteIndex(table.Palette[index]), lowest);
    }
    EXPECT_EQ(table.GetPaletteIndex(0x00A4F4), 243);
    EXPECT_EQ(table.GetPaletteIndex(0x00A4F5), 0);
    EXPECT_EQ(table.GetPaletteIndex(0xFF00A4F4), 0);
}

TEST(Areas, EveryRowHasItsCodeAndItsIsland)
{
    AreaTables areas;
    areas.InitAreaTables();
    std::array<int, 12> areasPerIsland{};
    for (int row = 1; row <= 222; ++row) {
        // Row 1 gives 1000, cut to 000, so codes run one behind their rows and keep their zeros.
        EXPECT_EQ(areas.AreaNames(row).substr(0, 6), std::to_string(999 + row).substr(1) + " - ");
        ++areasPerIsland.at(std::ranges::find(islandNames, areas.AreaIslands(row)) - islandNames.begin());
    }
    EXPECT_THAT(areasPerIsland, testing::ElementsAre(38, 51, 14, 49, 8, 2, 20, 10, 17, 7, 1, 5));

    EXPECT_EQ(areas.AreaNames(0), "");
    EXPECT_EQ(areas.AreaNames(55), "054 - Emerald Moon, Baldino's cell (room #47) ");
    EXPECT_EQ(areas.AreaNames(64), "063 - Desert Island, near Temple of B\u00FA\"");
    EXPECT_EQ(areas.AreaIslands(177), "Island of the Mosquibees");
    EXPECT_THROW(areas.AreaNames(223), std::out_of_range);
    EXPECT_THROW(areas.AreaIslands(223), std::out_of_range);
}

} // namespace
} // namespace orq::test
