// No file harms the loader, and whatever loads is saved and loaded again without loss.
#include "savegame/store.h"
#include "tests/fuzz/fuzz.h"
#include "tests/support/sandbox.h"

#include <algorithm>

using namespace orq;
using namespace orq::test;

namespace {

void check(const Bytes& file)
{
    static const Sandbox sandbox;
    static mdlSavedGames store(ORQCOMP_FILE, [](const LoadError&) {});

    const SavedGame before = store.game;
    if (!store.LoadORQ2SavedGame(sandbox.write("in.orq", file))) {
        require(store.game == before, "a failed load changes nothing");
        return;
    }
    SavedGame loaded = store.game;
    store.SaveORQ2SavedGame(sandbox / "out.orq");
    require(loaded.isCompressed() || readFile(sandbox / "out.orq") == file, "a stored file comes back whole");
    require(store.LoadORQ2SavedGame(sandbox / "out.orq"), "what was saved loads");
    if (!store.game.isCompressed()) { // A payload that does not compress is stored.
        loaded.Header.set(field::CompressionFlag, storedFlag);
        loaded.SizeInfo.UncompressedSize = 0;
    }
    require(store.game == loaded, "the game comes back");
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Hardly any random input is a saved game, so the first byte may choose a sound one for the rest to overwrite.
    static const Bytes bases[] = {
        {},
        GameFile{.flag = stored}.bytes(),
        GameFile{.flag = compressed}.bytes(),
        GameFile{.flag = compressed, .payload = randomBytes(smallestPayload, 1)}.bytes(),
    };
    Bytes file = bases[data[0] % std::size(bases)];
    const std::size_t at = std::min<std::size_t>(data[0] / std::size(bases), file.size());
    file.resize(std::max(file.size(), at + size - 1));
    std::copy(data + 1, data + size, file.data() + at);
    check(file);
    return 0;
}
