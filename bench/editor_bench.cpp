/*
 * Measures how long the editor takes to open a game, and how long a whole process takes to reach
 * its first paint. The first runs inside this process with a real window. The second starts a
 * child process in each iteration and reads its peak memory from its standard output, for the
 * editor and for a plain window alike.
 */
#include "bench/games.h"
#include "bench/ratios.h"
#include "editor/editor.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace orq::bench {
namespace {

/// Load and fill; painting is left to the event loop, outside the measurement.
void open(benchmark::State& state)
{
    const Games games;
    // QApplication keeps references to argc and argv, so both must outlive it.
    int argc = 1;
    char name[] = "benchmarks";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);
    applyLook();
    Editor editor(ORQCOMP_FILE);
    editor.window.show();

    for (std::size_t turn = 0; state.KeepRunning(); ++turn) {
        editor.window.fileCommands().openFile(QFile(games.file(turn)).fileName());
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

/// Runs the very program, with a probe preloaded that ends it after its first paint and prints its peak memory.
void firstPaint(benchmark::State& state, const char* program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", PROBE_FILE);
    for ([[maybe_unused]] auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        // By default waitForFinished gives up after 30 seconds, so a program that never paints
        // ends in this error instead of blocking the run.
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return state.SkipWithError("the program did not reach its first paint");
        // Each iteration overwrites the counter, so the last one's figure is reported.
        state.counters["peak_kB"] = process.readAllStandardOutput().toDouble();
    }
}

BENCHMARK(open);
BENCHMARK_CAPTURE(firstPaint, editor, EDITOR_FILE)->Iterations(10);
BENCHMARK_CAPTURE(firstPaint, plain, PLAIN_WINDOW_FILE)->Iterations(10);

// "save" is registered with the store's benchmarks, so the first ratio needs both to run.
const bool reported = report({
    {"Open: time against a compressed save", "open", "save", Ratio::AtMost, 1},
    {"First paint: time against a plain Qt main window", "firstPaint/editor", "firstPaint/plain", Ratio::AtMost, 1.3},
    {"First paint: peak memory against a plain Qt main window", "firstPaint/editor:peak_kB", "firstPaint/plain:peak_kB",
     Ratio::AtMost, 1.3},
});

} // namespace
} // namespace orq::bench
