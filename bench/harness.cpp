/*
 * Runs the registered cases through Google Benchmark. Cases are collected while static objects are
 * initialized, and main then registers a benchmark for each. For each run the process forks a
 * child, which sends its measurement back through a pipe. The fastest run counts, and each size is
 * compared with the one before it to show the growth.
 */
#include "bench/harness.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <optional>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kyt::bench {
namespace {

constexpr int runsPerSize = 3;
constexpr long kibPerMib = 1024;
constexpr double millisecondsPerSecond = 1000;

std::vector<Case>& allCases() {
    // A local static is made at its first use, so the list exists whichever source file registers
    // its cases first.
    static std::vector<Case> all;
    return all;
}

[[noreturn]] void runAndReport(const Case& what, int size, int channel) {
    try {
        const Measurement measurement = what.run(size);
        // The measurement is plain data and small enough for a pipe to take in one piece. Leaving
        // through _exit skips the exit handlers and static destructors that the child has
        // inherited from its parent.
        _exit(write(channel, &measurement, sizeof measurement) == sizeof measurement ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
}

/// Nothing if the run fails or crashes.
std::optional<Measurement> runInOwnProcess(const Case& what, int size, rusage& usage) {
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0)
        runAndReport(what, size, channel[1]);

    // While the parent held its own write end open, the read below would never see the end of the
    // pipe if the child died without reporting. Closed, the read comes back short and the run
    // counts as failed.
    close(channel[1]);
    Measurement measurement;
    const bool reported = read(channel[0], &measurement, sizeof measurement) == sizeof measurement;
    close(channel[0]);
    // Waits for failed runs too, so that no finished child is left behind. If the fork failed,
    // there is no child to wait for.
    if (child > 0)
        wait4(child, nullptr, 0, &usage);
    return reported ? std::optional(measurement) : std::nullopt;
}

/// What ten times the input costs, going by two sizes: 10 is linear, and 100 quadratic.
double growthBetween(const Measurement& small, const Measurement& large) {
    const double sizeRatio = static_cast<double>(large.size) / static_cast<double>(small.size);
    // Scales the time ratio to a tenfold size. If 100 times the size takes 400 times as long, the
    // result is 400 to the power 1/2, which is 20.
    return std::pow(large.seconds / small.seconds, 1 / std::log10(sizeRatio));
}

/// Measures one case, at ascending sizes.
class Series {
public:
    explicit Series(const Case& what) : m_case(what) {}

    /// Reports the fastest of some runs. False if one failed.
    bool measure(benchmark::State& state, int runs) {
        std::optional<Measurement> best;
        rusage usage{};
        while (state.KeepRunning()) {
            for (int run = 0; run < runs; ++run) {
                const auto measurement = runInOwnProcess(m_case, static_cast<int>(state.range()), usage);
                if (!measurement) {
                    state.SkipWithError("A run failed");
                    return false;
                }
                if (!best || measurement->seconds < best->seconds)
                    best = measurement;
            }
            // The benchmark uses manual time and a single iteration, so this one value is its
            // result, without the cost of forking.
            state.SetIterationTime(best->seconds);
        }
        report(state, *best, usage);
        return true;
    }

private:
    void report(benchmark::State& state, const Measurement& measurement, const rusage& usage) {
        // The fit uses the size that the input really had, as shapes are rounded to whole sides.
        state.SetComplexityN(static_cast<std::int64_t>(measurement.size));
        state.counters["identify_ms"] = measurement.identifySeconds * millisecondsPerSecond;
        state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / kibPerMib;
        // Stores this measurement for the next size and takes out the one before. The first size
        // has no growth, and equal sizes are left out because their ratio has a logarithm of zero.
        if (const auto smaller = std::exchange(m_latest, measurement); smaller && smaller->size < measurement.size)
            state.counters["growth"] = growthBetween(*smaller, measurement);
    }

    Case m_case;
    std::optional<Measurement> m_latest;
};

/// False if a case failed, or none ran.
bool runCases(bool onlySmallest) {
    bool allRight = true;
    for (const Case& what : allCases()) {
        // The series is held by value in a mutable body, as it must outlive this loop and remember
        // its latest measurement from one size to the next.
        auto body = [&, series = Series(what)](benchmark::State& state) mutable {
            // The measurement stands first, so that it still runs after an earlier failure.
            allRight = series.measure(state, onlySmallest ? 1 : runsPerSize) && allRight;
        };
        auto* entry = benchmark::RegisterBenchmark(what.name, body);
        // A largest size of 1,000,000 is run at 10,000, 100,000 and 1,000,000, in this order,
        // which the growth relies on.
        entry->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(what.largestSize / 100);
        if (!onlySmallest)
            entry->Arg(what.largestSize / 10)->Arg(what.largestSize)->Complexity(benchmark::oN);
    }
    // The benchmarks run only here, after all are registered. A filter that matches none gives
    // zero and counts as failure.
    return benchmark::RunSpecifiedBenchmarks() > 0 && allRight;
}

} // namespace

Cases::Cases(std::initializer_list<Case> cases) {
    allCases().insert(allCases().end(), cases);
}

} // namespace kyt::bench

/// Takes the options of Google Benchmark, and `--smallest` to run each case just once, at its smallest size.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the options that it knows, so `--smallest` is recognized only
    // if it is the one argument left.
    const bool onlySmallest = argc == 2 && argv[1] == std::string_view("--smallest");
    if (!onlySmallest && benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    return kyt::bench::runCases(onlySmallest) ? EXIT_SUCCESS : EXIT_FAILURE;
}
