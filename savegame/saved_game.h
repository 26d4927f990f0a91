// The records of a saved game and the fields in them. docs/file-format.md shows how they lie in the file.
#pragma once

#include "savegame/record.h"

#include <vector>

namespace orq {

using SavedGameHeader = Record<5>;
using SavedGameData = Record<20840>;
using SlateInfo = Record<19>;

/// What follows the name. Only a compressed file holds the size.
struct SavedGameSizeInfo {
    std::uint8_t Terminator = 0;
    std::uint32_t UncompressedSize = 0;

    bool operator==(const SavedGameSizeInfo&) const = default;
};

/// The two values of CompressionFlag.
inline constexpr int storedFlag = 0x24;
inline constexpr int compressedFlag = 0xA4;

inline constexpr int imageWidth = 160;
inline constexpr int imageHeight = 120;
inline constexpr int areaCount = 222;
inline constexpr int emptySlateSlot = 255;

/// A payload is the game data, at least one byte of extra data, and the slate.
inline constexpr std::size_t fixedPayloadSize = sizeof(SavedGameData::bytes) + sizeof(SlateInfo::bytes);
static_assert(fixedPayloadSize == 20859);

namespace field {

using enum FieldType;

// clang-format off
inline constexpr SavedGameHeader::Field CompressionFlag {0, Byte};
inline constexpr SavedGameHeader::Field AreaCode        {1, Byte};
inline constexpr SavedGameHeader::Array HeaderRest      {2, Byte, 3};

inline constexpr SavedGameData::Array Image             {    0, Byte, imageWidth * imageHeight};
inline constexpr SavedGameData::Array Inventory         {19200, Int16, 40};
inline constexpr SavedGameData::Field Clovers           {19702, Int16};
inline constexpr SavedGameData::Field Raining           {19706, Int16};
inline constexpr SavedGameData::Field InventoryFilled   {19708, Byte};
inline constexpr SavedGameData::Field CanTalk           {19710, Byte};
inline constexpr SavedGameData::Field EnemiesAttack     {19713, Byte};
inline constexpr SavedGameData::Field Behavior          {19792, Byte};
inline constexpr SavedGameData::Field Kashes            {19793, Int16};
inline constexpr SavedGameData::Field Zlitos            {19795, Int16};
inline constexpr SavedGameData::Field MagicLevel        {19797, Byte};
inline constexpr SavedGameData::Field MagicPoints       {19798, Byte};
inline constexpr SavedGameData::Field Keys              {19799, Byte};
inline constexpr SavedGameData::Field CloverBoxes       {19800, Int16};
inline constexpr SavedGameData::Field CurrentWeapon     {19826, Byte};
inline constexpr SavedGameData::Array Holomap           {19884, Byte, areaCount};
inline constexpr SavedGameData::Field WTunic            {20187, Byte};
inline constexpr SavedGameData::Field Token             {20197, Byte};
inline constexpr SavedGameData::Field ZarnonLevel       {20237, Byte};
inline constexpr SavedGameData::Field SJetPack          {20267, Byte};
inline constexpr SavedGameData::Field TritonLife        {20359, Byte};
inline constexpr SavedGameData::Field Blowtron          {20377, Byte};
inline constexpr SavedGameData::Field DKey              {20457, Byte};
inline constexpr SavedGameData::Field Life              {20732, Byte};
inline constexpr SavedGameData::Field PosX              {20822, Int16};
inline constexpr SavedGameData::Field PosZ              {20826, Int16};
inline constexpr SavedGameData::Field PosY              {20830, Int16};

inline constexpr SlateInfo::Array SlateImages           {0, Byte, 5};
inline constexpr SlateInfo::Field CurrentImage          {5, Byte};
inline constexpr SlateInfo::Field ImageCount            {6, Byte};
inline constexpr SlateInfo::Array SlateRest             {7, Byte, 12};
// clang-format on

} // namespace field

/// The entries of Inventory that are more than an object held or not.
namespace slot {
inline constexpr int magicWeapon = 1;
inline constexpr int darts = 2;
inline constexpr int money = 8;
inline constexpr int pistoLaser = 9;
inline constexpr int penguins = 14;
inline constexpr int magicObject = 19;
inline constexpr int gems = 21;
inline constexpr int blowtronWeapon = 23;
} // namespace slot

struct SavedGame {
    SavedGameHeader Header;
    std::vector<std::uint8_t> NameBytes; ///< One byte a character; never a zero byte.
    SavedGameSizeInfo SizeInfo;
    SavedGameData GameData;
    std::vector<std::uint8_t> ExtraData;
    SlateInfo Slate;

    std::int32_t NameLength() const { return static_cast<std::int32_t>(NameBytes.size()); }
    bool isCompressed() const { return Header.get(field::CompressionFlag) == compressedFlag; }

    bool operator==(const SavedGame&) const = default;
};

} // namespace orq
