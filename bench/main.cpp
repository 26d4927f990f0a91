/*
 * Runs the registered benchmarks and prints the ratios between them. Ratios arrive through report
 * while static objects are initialised, before main starts. The reporter then files each median
 * under its benchmark's name, and Finalize looks both sides of every ratio up there.
 */
#include "bench/ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace orq::bench {
namespace {

std::vector<Ratio>& allRatios()
{
    // Created on the first call, so initialisers in other sources may add ratios in whatever order
    // they run.
    static std::vector<Ratio> ratios;
    return ratios;
}

/// Shows the median of each benchmark's repetitions, and closes with the table of ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The library computes a median only from two repetitions up; with a single one
            // nothing gets past this line.
            if (run.aggregate_name != "median")
                continue;
            // The function name leaves out suffixes such as "/iterations:10", so
            // "firstPaint/editor" matches the name used in its ratio.
            const std::string& name = run.run_name.function_name;
            figures_[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters)
                figures_[std::string(name).append(":").append(counter)] = value;
            ConsoleReporter::ReportRuns({run});
        }
    }

    void Finalize() override
    {
        // Indexed by Ratio::Bound, so the order must follow that enum.
        constexpr const char* bounds[] = {"at least", "at most", "about"};
        std::printf("\n");
        for (const Ratio& ratio : allRatios())
            if (figures_.contains(ratio.numerator) && figures_.contains(ratio.denominator))
                std::printf("%-66s %5.2f  (goal: %s %.1f)\n", ratio.meaning.c_str(),
                            figures_[ratio.numerator] / figures_[ratio.denominator], bounds[ratio.bound], ratio.goal);
    }

private:
    std::map<std::string, double> figures_;
};

} // namespace

bool report(std::initializer_list<Ratio> ratios)
{
    allRatios().insert(allRatios().end(), ratios);
    return true;
}

} // namespace orq::bench

int main(int argc, char** argv)
{
    // Short repetitions in random order spread the machine's moods over both sides of every ratio.
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.15",
                              "--benchmark_enable_random_interleaving=true"};
    // The defaults come before the user's arguments, so that a flag given again on the command
    // line overrides them.
    std::vector<char*> arguments = {argv[0], defaults[0].data(), defaults[1].data(), defaults[2].data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    orq::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
