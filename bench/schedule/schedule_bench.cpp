// Generation and listing for 100, 1000 and 2000 teams.
//   schedule_bench               Google Benchmark timings with matches/s and listing bytes/s
//   schedule_bench --peak N      one generation of N teams, then the process's peak memory
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "schedule/listing.h"
#include "schedule/makeschedule.h"

namespace {

std::vector<std::string> teamNames(int n) {
    std::vector<std::string> names;
    names.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) names.push_back("Team " + std::to_string(1000 + i));
    return names;
}

std::size_t matchCount(const trz::TSchedule& schedule) {
    return trz::OneRoundLineCount(schedule) - std::size_t(schedule.TourCount);
}

void BM_MakeScheduleWithListing(benchmark::State& state) {
    const std::vector<std::string> names = teamNames(int(state.range(0)));
    trz::RandomSource random;
    trz::TSchedule schedule;
    std::size_t matches = 0, bytes = 0;
    for (auto _ : state) {
        trz::StringList Listing;
        const trz::Status status =
            trz::MakeSchedule(names, trz::ScheduleOptions{}, random, schedule, Listing, {});
        benchmark::DoNotOptimize(status);
        matches += matchCount(schedule);
        bytes += Listing.textBytes() + 2 * Listing.size();
    }
    state.counters["matches/s"] = benchmark::Counter(double(matches), benchmark::Counter::kIsRate);
    state.counters["listing_bytes/s"] =
        benchmark::Counter(double(bytes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MakeScheduleWithListing)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

int peak(int n) {
    const std::vector<std::string> names = teamNames(n);
    trz::RandomSource random;
    trz::TSchedule schedule;
    trz::StringList Listing;
    const auto start = std::chrono::steady_clock::now();
    trz::MakeSchedule(names, trz::ScheduleOptions{}, random, schedule, Listing, {});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "n=%d tours=%d matches=%zu listing_lines=%zu listing_bytes=%zu time_s=%.4f "
        "peak_rss_mb=%.1f\n",
        n, schedule.TourCount, matchCount(schedule), Listing.size(),
        Listing.textBytes() + 2 * Listing.size(), seconds, double(usage.ru_maxrss) / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) return peak(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
