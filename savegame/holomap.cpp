/*
 * Unpacks three flags from an area's byte in the game data and packs them again, leaving the other
 * five bits alone.
 */
#include "savegame/store.h"

namespace orq {
namespace {

constexpr int activeBit = 1;
constexpr int askedAboutBit = 2;
constexpr int outsideBit = 4;

} // namespace

HolomapEntryFlags mdlSavedGames::GetHolomapFlags(int area) const
{
    const int byte = game.GameData.get(field::Holomap(area));
    return {.Active = (byte & activeBit) != 0,
            .AskedAbout = (byte & askedAboutBit) != 0,
            .Outside = (byte & outsideBit) != 0};
}

void mdlSavedGames::SetHolomapFlags(int area, const HolomapEntryFlags& flags)
{
    // With 0xF9 stored and only AskedAbout set, unknown is 0xF8 and known is 2, so 0xFA is
    // written.
    const int unknown = game.GameData.get(field::Holomap(area)) & ~(activeBit | askedAboutBit | outsideBit);
    const int known =
        (flags.Active ? activeBit : 0) | (flags.AskedAbout ? askedAboutBit : 0) | (flags.Outside ? outsideBit : 0);
    game.GameData.set(field::Holomap(area), unknown | known);
}

} // namespace orq
