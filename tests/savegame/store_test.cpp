/*
 * Tests loading and saving through the store against files that GameFile builds and parses, and
 * provokes failures with damaged files, faulty libraries and missing folders. Each test has its
 * own sandbox, temporary folder and store, whose error reports are collected in one list. A
 * refused load must leave the game in memory alone and give exactly one report with the right
 * number. A failed save is judged by its exception and, where the target could have been made, by
 * its absence.
 */
#include "savegame/files.h"
#include "savegame/store.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace orq::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

void setTemporaryFolder(const fs::path& folder)
{
#ifdef _WIN32
    _wputenv_s(L"TMP", folder.c_str());
#else
    setenv("TMPDIR", folder.c_str(), 1);
#endif
}

/// Every test ends by seeing that the store left nothing among the temporary files.
class Store : public testing::Test {
protected:
    // The members are initialised before this body runs, so the sandbox itself is made in the
    // system's folder and only later temporary files go into the new one.
    Store()
    {
        fs::create_directory(temporaries);
        setTemporaryFolder(temporaries);
    }

    ~Store() override
    {
        // The folder must be set back here, or the next test would take a deleted folder for the
        // system's one.
        setTemporaryFolder(systemTemporaries);
        EXPECT_TRUE(fs::is_empty(temporaries));
    }

    mdlSavedGames storeWith(const fs::path& library)
    {
        return {library, [this](const LoadError& error) { errors.push_back(error); }};
    }

    mdlSavedGames faultyStore(const std::string& fault)
    {
        return storeWith(fs::path(ORQCOMP_FILE).replace_filename(fault + ".fault"));
    }

    void load(const Bytes& file) { ASSERT_EQ(store.LoadORQ2SavedGame(sandbox.write("in.orq", file)), 1); }

    Bytes save()
    {
        store.SaveORQ2SavedGame(target);
        return readFile(target);
    }

    /// The load must fail with one report and change nothing.
    void expectRefusal(mdlSavedGames& from, const fs::path& path, int number, const std::string& text)
    {
        const SavedGame before = from.game;
        errors.clear();
        EXPECT_EQ(from.LoadORQ2SavedGame(path), 0) << text;
        EXPECT_TRUE(from.game == before) << text;
        ASSERT_EQ(errors.size(), 1U) << text;
        EXPECT_EQ(errors[0].number, number) << text;
        EXPECT_THAT(errors[0].what(), HasSubstr(text));
    }

    const fs::path systemTemporaries = fs::temp_directory_path();
    const Sandbox sandbox;
    const fs::path temporaries = sandbox / "temporaries";
    const fs::path target = sandbox / "out.orq";
    std::vector<LoadError> errors;
    mdlSavedGames store = storeWith(ORQCOMP_FILE);
};

TEST_F(Store, LoadThenSaveGivesBackEveryByte)
{
    const GameFile games[] = {
        {.flag = stored, .name = "", .payload = randomBytes(smallestPayload, 1)},
        {.flag = stored, .area = 255, .name = "Zo\xE9\r\n\x1A\xFF", .payload = randomBytes(70'000, 2)},
        {.flag = compressed, .name = "", .payload = typicalPayload(3, smallestPayload)},
        {.flag = compressed, .area = 221, .name = std::string(40'000, 'n'), .payload = typicalPayload(4, 70'000)},
    };
    for (const GameFile& game : games) {
        load(game.bytes());
        const SavedGame loaded = store.game;
        EXPECT_EQ(loaded.NameLength(), std::ssize(game.name));
        EXPECT_TRUE(GameFile::parse(save()) == game);
        EXPECT_TRUE(store.game == loaded);
    }
}

TEST_F(Store, TheFlagAtTheTimeOfSavingDecidesTheForm)
{
    GameFile game{.name = "Seven", .payload = typicalPayload(5, 20'959)};
    load(game.bytes());
    store.game.Header.set(field::CompressionFlag, compressed);
    const Bytes packed = save();
    // Flag, area, three header bytes, the name Seven with its final zero, then the unpacked size
    // with its low byte first: 20'959 is 0x51DF, written DF 51 00 00.
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 15), hex("A4 00 11 00 33 53 65 76 65 6E 00 DF 51 00 00"));
    EXPECT_LT(packed.size(), game.payload.size());

    load(packed);
    store.game.Header.set(field::CompressionFlag, stored);
    EXPECT_EQ(save(), game.bytes());
}

// The loaded file holds a stream of literals that is longer than its payload: 25'000 bytes need
// 3'125 flag bytes besides. Saving writes the stored flag into the file but leaves the flag in
// memory as it was.
TEST_F(Store, APayloadThatDoesNotCompressIsStored)
{
    GameFile game{.flag = compressed, .payload = randomBytes(25'000, 6)};
    load(game.bytes());
    game.flag = stored;
    EXPECT_EQ(save(), game.bytes());
    EXPECT_TRUE(store.game.isCompressed());
}

TEST_F(Store, EachFieldLiesAtItsOffset)
{
    using namespace field;
    const std::tuple<SavedGameData::Field, std::size_t, int> places[] = {
        {Image(0), 0, 1},
        {Image(19199), 19199, 1},
        {Inventory(0), 19200, 2},
        {Inventory(39), 19278, 2},
        {Clovers, 19702, 2},
        {Raining, 19706, 2},
        {InventoryFilled, 19708, 1},
        {CanTalk, 19710, 1},
        {EnemiesAttack, 19713, 1},
        {Behavior, 19792, 1},
        {Kashes, 19793, 2},
        {Zlitos, 19795, 2},
        {MagicLevel, 19797, 1},
        {MagicPoints, 19798, 1},
        {Keys, 19799, 1},
        {CloverBoxes, 19800, 2},
        {CurrentWeapon, 19826, 1},
        {Holomap(0), 19884, 1},
        {Holomap(221), 20105, 1},
        {WTunic, 20187, 1},
        {Token, 20197, 1},
        {ZarnonLevel, 20237, 1},
        {SJetPack, 20267, 1},
        {TritonLife, 20359, 1},
        {Blowtron, 20377, 1},
        {DKey, 20457, 1},
        {Life, 20732, 1},
        {PosX, 20822, 2},
        {PosZ, 20826, 2},
        {PosY, 20830, 2},
    };
    // With AA everywhere, a byte reads as 170 and a word, being signed, as 0xAAAA - 0x10000 =
    // -0x5556. The slate's bytes get values of their own, beyond the offsets in the table.
    GameFile game{.area = 77, .payload = Bytes(21'000, 0xAA)};
    game.setByte(20'981, 5).setByte(20'985, 33).setByte(20'986, 1).setByte(20'987, 2);
    for (const auto& [view, offset, width] : places) {
        load(game.bytes());
        EXPECT_EQ(store.game.GameData.get(view), width == 1 ? 0xAA : -0x5556) << offset;
        // The two bytes of 0x0102 differ, so a word written high byte first would be found out:
        // offset must hold 02 and offset + 1 must hold 01.
        store.game.GameData.set(view, width == 1 ? 0x02 : 0x0102);
        GameFile expected = game;
        width == 1 ? expected.setByte(offset, 0x02) : expected.setWord(offset, 0x0102);
        EXPECT_TRUE(save() == expected.bytes()) << offset;
    }
    const SlateInfo& slate = store.game.Slate;
    EXPECT_EQ(store.game.Header.get(AreaCode), 77);
    EXPECT_THAT((std::array{slate.get(SlateImages(0)), slate.get(SlateImages(4)), slate.get(CurrentImage),
                            slate.get(ImageCount)}),
                testing::ElementsAre(5, 33, 1, 2));
}

TEST_F(Store, ToleratesBytesAfterTheStreamAndALastMatchThatOvershoots)
{
    // 20'856 is a multiple of 8, so the 00 after the literals starts a new group of flags and
    // announces a match. Only four bytes are missing up to 20'860, fewer than the match yields,
    // and they repeat the last literal. DE AD is left over.
    GameFile game{.flag = compressed, .payload = randomBytes(20'856, 7)};
    const Bytes stream = literalStream(game.payload) + hex("00 0F 00 DE AD");
    // The payload grows only after the stream was made from it, but before preamble writes its
    // size.
    game.payload.resize(smallestPayload, game.payload.back());
    load(game.preamble() + stream);
    EXPECT_EQ(GameFile::parse(save()).payload, game.payload);
}

TEST_F(Store, ADamagedFileIsRefusedAndTheLoadedGameStays)
{
    const GameFile good{.flag = compressed, .payload = typicalPayload(8)};
    Bytes cutShort = good.bytes();
    cutShort.pop_back();
    const std::string noBlock = "AllocateMemory for DecompressedData returned NULL pointer in compressed mode";
    // A size of 7FFFFFFF with a two-byte stream must be reported as ending too early, not as a
    // lack of memory, while sizes 0 and 80000000 count as a failed allocation. The 40'000 bytes
    // after the damaged match are more than a payload of 30'000 needs, so that case cannot fail
    // for want of input.
    const std::tuple<Bytes, int, std::string> cases[] = {
        {{}, 0, "too short"},
        {hex("24 00 00 00"), 0, "too short"},
        {GameFile{.flag = 0x25}.bytes(), 0, "does not begin like one"},
        {hex("24 00 00 00 00 41 42"), 0, "within the name"},
        {hex("A4 00 00 00 00 41 00 01 02 03"), 0, "after the name"},
        {GameFile{.payload = Bytes(smallestPayload - 1)}.bytes(), 0, "too little data"},
        {GameFile{.flag = compressed, .payload = Bytes(smallestPayload - 1)}.bytes(), 0, "too little data"},
        {cutShort, 0, "ends too early"},
        {hex("A4 00 00 00 00 00 FF FF FF 7F 01 41"), 0, "ends too early"},
        {good.preamble() + hex("01 41 10 00") + Bytes(40'000, 0xFF), 0, "cannot be unpacked"},
        {GameFile().preamble(), 8000, "AllocateMemory for Data returned NULL pointer in uncompressed mode"},
        {good.preamble(), 8001, "AllocateMemory for Data returned NULL pointer in compressed mode"},
        {hex("A4 00 00 00 00 00 00 00 00 00 01 41"), 8003, noBlock},
        {hex("A4 00 00 00 00 00 00 00 00 80 01 41"), 8003, noBlock},
    };
    load(good.bytes());
    for (const auto& [file, number, text] : cases)
        expectRefusal(store, sandbox.write("bad.orq", file), number, text);
    expectRefusal(store, sandbox / "missing.orq", 0, "missing.orq");
    expectRefusal(store, sandbox.path(), 0, "not an ordinary file");
}

TEST_F(Store, FaultsOfTheLibraryHaveTheirNumbers)
{
    const fs::path plain = sandbox.write("stored.orq", GameFile().bytes());
    // The faulty library reads FF for every byte, which makes the stream all literals. 20'860 of
    // them take 2'608 flag bytes, 23'468 in all, so 30'000 bytes suffice and the load gets as far
    // as the second block.
    const fs::path packed = sandbox.write("packed.orq", GameFile{.flag = compressed}.preamble() + Bytes(30'000));
    const std::string second = "AllocateMemory for DecompressedData returned ";
    // ShrinkingFile empties whatever path it is given, so that case gets a file of its own.
    // NoEncoder must fail even here, where a stored file is loaded and nothing is to be
    // compressed.
    const std::tuple<const char*, fs::path, int, std::string> cases[] = {
        {"UnreadableFile", plain, 8002, "Error reading data"},
        {"ShrinkingFile", sandbox.write("doomed.orq", GameFile().bytes()), 8002, "Error reading data"},
        {"SameBlockTwice", packed, 8004, second + "the same pointer twice in compressed mode"},
        {"NoSecondBlock", plain, 8005, second + "NULL pointer in uncompressed mode"},
        {"SameBlockTwice", plain, 8006, second + "the same pointer twice in uncompressed mode"},
        {"NoEncoder", plain, 0, "lacks the function Compress_LZSS"},
    };
    for (const auto& [fault, file, number, text] : cases) {
        mdlSavedGames faulty = faultyStore(fault);
        expectRefusal(faulty, file, number, text);
    }
}

TEST_F(Store, AFaultOfTheLibraryFailsTheSave)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NoBlock", "not enough memory"},
        {"UnreadableFile", "Cannot read the temporary file"},
        {"NoSecondBlock", "not enough memory"},
    };
    for (const auto& [fault, text] : cases) {
        mdlSavedGames faulty = faultyStore(fault);
        EXPECT_THAT([&] { faulty.SaveORQ2SavedGame(target); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("out.orq"), HasSubstr(text))));
        EXPECT_FALSE(fs::exists(target)) << fault;
    }
}

TEST_F(Store, AMissingLibraryIsNamedAndLookedForAgain)
{
    const fs::path game = sandbox.write("game.orq", GameFile().bytes());
    // One store goes through all three states: making it needs no library, and neither failure is
    // remembered once a working file lies at the path.
    mdlSavedGames late = storeWith(sandbox / "late.dll");
    expectRefusal(late, game, 0, "late.dll\" is missing");
    sandbox.write("late.dll", hex("01 02 03"));
    expectRefusal(late, game, 0, "late.dll\" cannot be loaded");
    sandbox.write("late.dll", readFile(ORQCOMP_FILE));
    EXPECT_EQ(late.LoadORQ2SavedGame(game), 1);
}

TEST_F(Store, PathsMayHoldAnyCharacters)
{
    const fs::path folder = sandbox / u8"Игры 保存 é";
    fs::create_directory(folder);
    setTemporaryFolder(folder);
    const GameFile game{.flag = compressed, .payload = typicalPayload(9)};
    EXPECT_EQ(store.LoadORQ2SavedGame(sandbox.write(folder / u8"один.orq", game.bytes())), 1);
    store.SaveORQ2SavedGame(folder / u8"два.orq");
    EXPECT_TRUE(GameFile::parse(readFile(folder / u8"два.orq")) == game);
    expectRefusal(store, folder / u8"три.orq", 0, "три.orq");
}

TEST_F(Store, ASaveThatCannotStartNamesTheFileAndTheCause)
{
    load(GameFile().bytes());
    EXPECT_THAT([&] { store.SaveORQ2SavedGame(sandbox / "nowhere" / "out.orq"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("out.orq"), HasSubstr("No such file"))));

    // The game has to be loaded before this, since loading needs the temporary folder as well, as
    // the last check shows with the sound file that load left in in.orq.
    setTemporaryFolder(sandbox / "nowhere");
    EXPECT_THAT([&] { save(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("out.orq"), HasSubstr("temporary"))));
    EXPECT_FALSE(fs::exists(target));
    expectRefusal(store, sandbox / "in.orq", 0, "temporary");
}

#ifndef _WIN32
TEST_F(Store, AFullDiskLeavesNoUnfinishedFile)
{
    const fs::path link = sandbox / "link.orq";
    fs::create_symlink(target, link);
    // 10 bytes of preamble and 20'860 of payload make 20'870, so this limit is 20'869 and just the
    // last byte of the target does not fit.
    const std::size_t allButTheLastByte = GameFile().bytes().size() - 1;
    const std::tuple<std::uint8_t, std::size_t, fs::path> cases[] = {
        // The first two stop the temporary file.
        {compressed, 1000, target},
        {compressed, smallestPayload - 1, target},
        {stored, allButTheLastByte, target},
        {stored, allButTheLastByte, link},
    };
    for (const auto& [flag, room, path] : cases) {
        load(GameFile{.flag = flag}.bytes());
        const auto saveToFullDisk = [this, room = room, path = path] {
            // The limit ends when the exception leaves this lambda, so the next load can write its
            // file in full.
            const FileSizeLimit limit(room);
            store.SaveORQ2SavedGame(path);
        };
        EXPECT_THAT(saveToFullDisk,
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(path.string()), HasSubstr("File too large"))));
        EXPECT_FALSE(fs::exists(target)) << room;
    }
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(Store, ASizeAbove4GiBIsNotTakenForASmallOne)
{
    const fs::path huge = sandbox.write("huge.orq", GameFile().bytes());
    // The low 32 bits of the size stay as they were, so a size cut to 32 bits would look like that
    // of the sound file.
    fs::resize_file(huge, fs::file_size(huge) + (1ULL << 32)); // A hole, which takes no room.
    expectRefusal(store, huge, 8000, "Data returned NULL pointer");
}

TEST_F(Store, NobodyElseCanEnterTheTemporaryFolder)
{
    // With an empty mask the system withholds no permission, so the result below is due to the
    // class and not to the user's settings.
    const mode_t mask = umask(0);
    const TemporaryFile temporary;
    umask(mask);
    EXPECT_EQ(fs::status(temporary.path().parent_path()).permissions(), fs::perms::owner_all);
}
#endif

TEST_F(Store, HolomapFlagsChangeOnlyTheirOwnBits)
{
    GameFile game;
    // 13 is 8 + 4 + 1: Outside is 4, Active is 1, and 8 belongs to none of the three flags used
    // here. FA has AskedAbout, which is 2, but neither 1 nor 4.
    load(game.setByte(19884, 13).setByte(20105, 0xFA).bytes());
    EXPECT_EQ(store.GetHolomapFlags(0), (HolomapEntryFlags{.Active = true, .Outside = true}));
    EXPECT_EQ(store.GetHolomapFlags(221), HolomapEntryFlags{.AskedAbout = true});

    store.SetHolomapFlags(0, store.GetHolomapFlags(0));
    store.SetHolomapFlags(1, {.AskedAbout = true});
    store.SetHolomapFlags(221, {.Active = true});
    EXPECT_THROW(store.GetHolomapFlags(222), std::out_of_range);
    EXPECT_THROW(store.SetHolomapFlags(222, {.Active = true}), std::out_of_range);
    // FA loses 2 and gains 1, which gives F9 with the upper bits kept. Entry 0 was written back
    // unchanged, and the refused entry 222 left no trace.
    EXPECT_EQ(save(), game.setByte(19885, 2).setByte(20105, 0xF9).bytes());
    store.SetHolomapFlags(0, {});
    EXPECT_EQ(save(), game.setByte(19884, 8).bytes());
}

} // namespace
} // namespace orq::test
