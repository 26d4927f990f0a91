#pragma once

#include "savegame/areas.h"
#include "savegame/compression_library.h"
#include "savegame/palette.h"
#include "savegame/saved_game.h"

#include <filesystem>
#include <functional>
#include <string>

namespace orq {

/// Why a load failed. The loader's own checks carry a number from 8000 to 8006; every other failure has 0.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& description, int errorNumber = 0)
        : runtime_error(description), number(errorNumber)
    {
    }

    static constexpr const char* source = "LoadORQ2SavedGame";
    int number;
};

struct HolomapEntryFlags {
    bool Active = false;
    bool AskedAbout = false;
    bool Outside = false;

    bool operator==(const HolomapEntryFlags&) const = default;
};

/// The store: one saved game at a time, the way in and out of its file, and the game's tables.
/// Texts, those of errors included, are UTF-8.
class mdlSavedGames {
public:
    using FailureReport = std::function<void(const LoadError&)>;

    /// `library` is the full path of the compression library; it is not touched before the first load.
    mdlSavedGames(std::filesystem::path library, FailureReport reportFailure)
        : library_(std::move(library)), reportFailure_(std::move(reportFailure))
    {
    }

    /// Replaces `game` and returns 1; or reports why not, leaves `game` as it was and returns 0.
    int LoadORQ2SavedGame(const std::filesystem::path& path);

    /// Writes `game` to `path`, replacing any file there. On failure it leaves no unfinished file and throws a
    /// std::runtime_error that names the file and the cause.
    void SaveORQ2SavedGame(const std::filesystem::path& path);

    /// Both throw std::out_of_range for an area above 221. Setting keeps the bits that the editor does not know.
    HolomapEntryFlags GetHolomapFlags(int area) const;
    void SetHolomapFlags(int area, const HolomapEntryFlags& flags);

    SavedGame game;
    HolomapEntryFlags CurHolomapFlags;
    PaletteTable palette;
    AreaTables areas;

private:
    CompressionLibrary library_;
    FailureReport reportFailure_;
};

} // namespace orq
