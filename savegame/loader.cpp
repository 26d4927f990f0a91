/*
 * Turns a file into a SavedGame in stages: the preamble yields the header, the name and the
 * payload's place, the library reads and unpacks the payload, and a temporary file serves to split
 * it into game data, extra data and slate. The pieces gather in a local object that replaces the
 * current game only after the last stage. Failures travel as exceptions and end at the report
 * callback.
 */
#include "compression/lz_stream.h"
#include "savegame/files.h"
#include "savegame/store.h"

namespace orq {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

/// Where the payload, or its stream, lies in the file.
struct PayloadPlace {
    std::int32_t position; ///< Counted from 1.
    std::uintmax_t count;
};

LoadError notASavedGame(const std::string& reason)
{
    return LoadError("This file is damaged, or is not an ORQ 2 saved game: " + reason + ".");
}

/// Reads the header, the name and the size field into `game`.
PayloadPlace readPreamble(const fs::path& path, SavedGame& game)
{
    InputFile file(path);
    if (!file.read(game.Header.bytes))
        throw notASavedGame("it is too short");
    if (!game.isCompressed() && game.Header.get(field::CompressionFlag) != storedFlag)
        throw notASavedGame("it does not begin like one");

    std::string name;
    if (!file.readZeroTerminated(name))
        throw notASavedGame("it ends within the name");
    game.NameBytes.assign(name.begin(), name.end());
    std::uintmax_t offset = game.Header.bytes.size() + name.size() + sizeof game.SizeInfo.Terminator;

    if (game.isCompressed()) {
        std::array<std::uint8_t, 4> size{};
        if (!file.read(size))
            throw notASavedGame("it ends right after the name");
        // The lowest byte comes first: 7C 51 00 00 gives 0x517C, or 20860, the smallest payload
        // that splitPayload accepts.
        for (std::size_t i = 0; i < size.size(); ++i)
            game.SizeInfo.UncompressedSize |= std::uint32_t{size[i]} << 8 * i;
        offset += size.size();
    }
    if (offset >= lz::maxSize)
        throw notASavedGame("its name is too long");
    // With a name of 8 bytes, a compressed file has 5 + 8 + 1 + 4 = 18 bytes before its stream, so
    // the position is 19. A stored file has no size field, and its payload starts at 15.
    return {.position = static_cast<std::int32_t>(offset + 1), .count = file.size() - offset};
}

/// The decoder trusts its source, and a save would make any damage permanent, so the stream is judged first.
void checkStream(std::span<const std::uint8_t> stream, std::uint32_t size)
{
    if (size > lz::maxSize)
        return; // The library refuses the block, which has an error of its own.
    // Overshoots is accepted as well as Sound, because ExpandLZ cuts a match that runs past the
    // requested size.
    switch (lz::inspect(stream, size, lz::lzssMinimum)) {
    case lz::Verdict::EndsEarly:
        throw notASavedGame("its compressed data ends too early");
    case lz::Verdict::ReachesBeforeStart:
        throw notASavedGame("its compressed data cannot be unpacked");
    case lz::Verdict::Sound:
    case lz::Verdict::Overshoots:
        break;
    }
}

Bytes unpackPayload(CompressionLibrary& library, const fs::path& path, PayloadPlace place, const SavedGame& game)
{
    const bool compressed = game.isCompressed();
    // The same failure has a different number in each mode, so both are passed and the header's
    // flag picks one.
    const auto allocationError = [&](int ifCompressed, int ifStored, const std::string& what) {
        return LoadError("AllocateMemory for " + what + (compressed ? " in compressed mode" : " in uncompressed mode"),
                         compressed ? ifCompressed : ifStored);
    };

    const RawBlock Data = library.AllocateMemory(place.count);
    if (!Data)
        throw allocationError(8001, 8000, "Data returned NULL pointer");
    // The library takes an early end for success, so a file that the game is just rewriting would be padded out.
    if (!library.readFile(path, Data, place.position) || InputFile(path).size() != place.position - 1 + place.count)
        throw LoadError("Error reading data", 8002);

    // A stored payload is as long as its bytes in the file; for a compressed one only the size
    // field tells the length.
    const std::uint32_t length = compressed ? game.SizeInfo.UncompressedSize : Data.size();
    if (compressed)
        checkStream(Data.bytes(), length);
    RawBlock DecompressedData = library.AllocateMemory(length);
    if (!DecompressedData)
        throw allocationError(8003, 8005, "DecompressedData returned NULL pointer");
    // Unpacking a block onto itself would overwrite the source while it is being read. Data keeps
    // the shared address and releases it once.
    if (DecompressedData.data() == Data.data()) {
        DecompressedData.disown();
        throw allocationError(8004, 8006, "DecompressedData returned the same pointer twice");
    }

    if (compressed)
        library.ExpandLZ(DecompressedData, Data, lz::lzssMinimum);
    else
        library.copyMemory(DecompressedData, Data);
    // The bytes are copied out here because both blocks go back to the library on return.
    return {DecompressedData.data(), DecompressedData.data() + length};
}

void splitPayload(const Bytes& payload, SavedGame& game)
{
    // An equal size is refused too, since at least one byte of extra data must remain. The check
    // also keeps the subtraction below from wrapping around.
    if (payload.size() <= fixedPayloadSize)
        throw notASavedGame("it holds too little data");
    game.ExtraData.resize(payload.size() - fixedPayloadSize);

    const TemporaryFile temporary;
    writeFile(temporary.path(), {payload});
    // Declared after the temporary folder, so the stream is closed before the folder's destructor
    // deletes the file, which Windows may refuse while it is open.
    InputFile file(temporary.path());
    if (!file.read(game.GameData.bytes) || !file.read(game.ExtraData) || !file.read(game.Slate.bytes))
        throw LoadError("The temporary file " + quoted(temporary.path()) + " was cut short.");
}

} // namespace

int mdlSavedGames::LoadORQ2SavedGame(const fs::path& path)
{
    try {
        SavedGame loaded;
        const PayloadPlace place = readPreamble(path, loaded);
        splitPayload(unpackPayload(library_, path, place, loaded), loaded);
        game = std::move(loaded);
        return 1;
    } catch (const LoadError& error) {
        // LoadError must be caught before std::exception, its base, or its number would be lost
        // and reported as 0.
        reportFailure_(error);
    } catch (const std::bad_alloc&) {
        reportFailure_(LoadError("There is not enough memory to open this file."));
    } catch (const std::exception& error) {
        reportFailure_(LoadError(error.what()));
    }
    return 0;
}

} // namespace orq
