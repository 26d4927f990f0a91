#pragma once

#include <array>
#include <cstdint>

namespace orq {

/// 0x00BBGGRR: red is the low byte.
using Colour = std::uint32_t;

/// The colours of the saved-game image.
struct PaletteTable {
    void InitPalette();

    /// The lowest index with exactly this colour; 0, which is black, when there is none.
    std::uint8_t GetPaletteIndex(Colour colour) const;

    std::array<Colour, 256> Palette{};
};

} // namespace orq
