#pragma once

#include "savegame/saved_game.h"

#include <array>
#include <string_view>

namespace orq {

/// The islands, in the order in which they first occur among the area codes.
extern const std::array<std::string_view, 12> islandNames;

/// The areas from this code on are demo scenes, which the holomap does not list.
inline constexpr int firstDemoArea = 193;

/// Two parallel tables of UTF-8 texts. Row r belongs to the area with code r - 1, and row 0 stays empty.
struct AreaTables {
    using Table = std::array<std::string_view, areaCount + 1>;

    void InitAreaTables();

    /// Both throw std::out_of_range for a row above 222. Every name begins with its three-digit code and " - ".
    std::string_view AreaNames(int row) const { return names_.at(static_cast<std::size_t>(row)); }
    std::string_view AreaIslands(int row) const { return islands_.at(static_cast<std::size_t>(row)); }

private:
    Table names_;
    Table islands_;
};

} // namespace orq
