/*
 * Writes the current game to a file: its three payload parts are joined through a temporary file,
 * packed or copied by the library, and put behind the header, the name and the size field. The
 * payload is complete in memory before the target is opened, so a failure in packing leaves an
 * existing file untouched. The flag in the written header follows the outcome of packing, while
 * the game in memory keeps its own.
 */
#include "compression/lz_stream.h"
#include "savegame/files.h"
#include "savegame/store.h"

#include <algorithm>

namespace orq {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

/// The payload as it goes into the file.
struct PackedPayload {
    bool compressed;
    std::uint32_t unpackedSize;
    Bytes bytes;
};

// A null block becomes bad_alloc, which packPayloadFor turns into a message about memory.
void require(const RawBlock& block)
{
    if (!block)
        throw std::bad_alloc();
}

void readPayload(CompressionLibrary& library, const SavedGame& game, const RawBlock& destination)
{
    const TemporaryFile temporary;
    writeFile(temporary.path(), {game.GameData.bytes, game.ExtraData, game.Slate.bytes});
    if (!library.readFile(temporary.path(), destination, 1))
        throw std::runtime_error("Cannot read the temporary file " + quoted(temporary.path()) + ".");
}

PackedPayload packPayload(CompressionLibrary& library, const SavedGame& game)
{
    const RawBlock Data = library.AllocateMemory(fixedPayloadSize + game.ExtraData.size());
    require(Data);
    readPayload(library, game, Data);

    // The encoder gets twice the payload as room, 41720 bytes for 20860, up to maxSize; a plain
    // copy needs no more than the payload.
    const std::uint32_t room = game.isCompressed() ? std::min(2 * Data.size(), lz::maxSize) : Data.size();
    const RawBlock output = library.AllocateMemory(room);
    require(output);
    std::size_t size = Data.size();
    if (game.isCompressed())
        size = library.Compress_LZSS(Data, output);
    else
        library.copyMemory(output, Data);

    // Without gain the encoder leaves no usable stream, and the payload is stored after all.
    const bool compressed = size < Data.size();
    // Data is used only when compression was tried without gain; otherwise output holds either the
    // stream or the plain copy.
    const std::uint8_t* start = game.isCompressed() && !compressed ? Data.data() : output.data();
    return {.compressed = compressed, .unpackedSize = Data.size(), .bytes = {start, start + size}};
}

/// Fails in the name of the file that the user wants saved, whichever step went wrong.
PackedPayload packPayloadFor(const fs::path& path, CompressionLibrary& library, const SavedGame& game)
{
    try {
        return packPayload(library, game);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("There is not enough memory to save " + quoted(path) + ".");
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot save " + quoted(path) + ". " + error.what());
    }
}

} // namespace

void mdlSavedGames::SaveORQ2SavedGame(const fs::path& path)
{
    const PackedPayload payload = packPayloadFor(path, library_, game);

    SavedGameHeader header = game.Header;
    header.set(field::CompressionFlag, payload.compressed ? compressedFlag : storedFlag);
    Bytes sizeInfo = {game.SizeInfo.Terminator};
    // Appends the size with its lowest byte first, 7C 51 00 00 for 20860. A stored payload skips
    // the loop and gets the terminator alone.
    for (int shift = 0; payload.compressed && shift < 32; shift += 8)
        sizeInfo.push_back(static_cast<std::uint8_t>(payload.unpackedSize >> shift));
    writeFile(path, {header.bytes, game.NameBytes, sizeInfo, payload.bytes});
}

} // namespace orq
