/*
 * Times loading and saving through the store, and Compress_LZSS alone on the same payloads. The
 * ratios then show what a save costs beyond its compression.
 */
#include "bench/games.h"
#include "bench/ratios.h"
#include "compression/orqcomp.h"

#include <benchmark/benchmark.h>

namespace orq::bench {
namespace {

void compressAlone(benchmark::State& state)
{
    const Games games;
    // Even a stream of literals alone takes only 9 bytes for every 8, about 34 KB for 30 KB.
    test::Bytes stream(60'000);
    for (std::size_t turn = 0; state.KeepRunning(); ++turn) {
        const test::Bytes& payload = games.payload(turn);
        Compress_LZSS(payload.data(), stream.data(), static_cast<std::uint32_t>(payload.size()));
    }
}

void load(benchmark::State& state)
{
    Games games;
    for (std::size_t turn = 0; state.KeepRunning(); ++turn)
        games.store.LoadORQ2SavedGame(games.file(turn));
}

void save(benchmark::State& state)
{
    Games games;
    for (std::size_t turn = 0; state.KeepRunning(); ++turn) {
        // Loading gives the store the game to save, and removing the file makes each save create
        // it anew. Turn 24 loads what turn 0 saved.
        state.PauseTiming();
        games.store.LoadORQ2SavedGame(games.file(turn));
        std::filesystem::remove(games.file(turn));
        state.ResumeTiming();
        games.store.SaveORQ2SavedGame(games.file(turn));
    }
}

BENCHMARK(compressAlone);
BENCHMARK(load);
BENCHMARK(save);

const bool reported = report({
    {"Compressed save: time against Compress_LZSS alone", "save", "compressAlone", Ratio::AtMost, 1.5},
    {"Load: time against a compressed save", "load", "save", Ratio::AtMost, 1},
});

} // namespace
} // namespace orq::bench
