// Generation and listing for 100, 1000 and 2000 teams; the exports of 2000 teams.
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

#include "schedule/calendarplan.h"
#include "schedule/exportcsv.h"
#include "schedule/exportics.h"
#include "schedule/exportjson.h"
#include "schedule/makeschedule.h"
#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"
#include "support/textlinewriter.h"

namespace {

std::vector<std::string> teamNames(int n) {
    std::vector<std::string> names;
    names.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) names.push_back("Team " + std::to_string(1000 + i));
    return names;
}

std::size_t matchCount(const trz::GeneratedSchedule& schedule) {
    return std::size_t(schedule.tourCount()) * std::size_t(schedule.matchCount(0));
}

// The listing streamed as trz-cli streams it, into an output that only counts the bytes.
std::size_t streamListing(const trz::GeneratedSchedule& schedule) {
    std::size_t bytes = 0;
    trz::TextLineWriter writer([&](std::string_view chunk) {
        bytes += chunk.size();
        return true;
    });
    schedule.writeListing(writer);
    writer.finish();
    return bytes;
}

void BM_MakeScheduleWithListing(benchmark::State& state) {
    const std::vector<std::string> names = teamNames(int(state.range(0)));
    trz::RandomSource random;
    std::size_t matches = 0, bytes = 0;
    for (auto _ : state) {
        const trz::GenerateResult result =
            trz::makeSchedule(names, trz::ScheduleOptions{}, random, {});
        matches += matchCount(result.schedule);
        bytes += streamListing(result.schedule);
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

// Each export of two rounds of n teams, worked out of the drawn order as it is written, into a
// 1 MB buffer handed to an output that only counts the bytes.
template <class Write>
void exportBench(benchmark::State& state, Write write) {
    const std::vector<std::string> names = teamNames(int(state.range(0)));
    trz::RandomSource random;
    const trz::GeneratedSchedule tours(trz::RoundRobin(names, random, trz::DrawMode::KeepOrder), 2);
    trz::ExportOptions options;
    options.startDate = std::chrono::year(2027) / std::chrono::January / 1;
    options.everyDays = 1;
    options.venues = {"Stadium"};
    std::size_t bytes = 0, games = 0;
    for (auto _ : state) {
        trz::TextLineWriter out(
            [&](std::string_view chunk) { return bytes += chunk.size(), true; });
        benchmark::DoNotOptimize(write(tours, options, out));
        games += 2 * std::size_t(tours.tourCount()) * std::size_t(tours.matchCount(0));
    }
    state.counters["games/s"] = benchmark::Counter(double(games), benchmark::Counter::kIsRate);
    state.counters["bytes/s"] = benchmark::Counter(double(bytes), benchmark::Counter::kIsRate);
    state.counters["bytes"] = double(bytes) / double(state.iterations());
}

void BM_ExportCsv(benchmark::State& state) {
    exportBench(state, [](auto& tours, auto& options, auto& out) {
        return trz::writeCsv(tours, options, out);
    });
}
void BM_ExportJson(benchmark::State& state) {
    exportBench(state, [](auto& tours, auto& options, auto& out) {
        return trz::writeJson(tours, options, out);
    });
}
void BM_ExportIcs(benchmark::State& state) {
    exportBench(state, [](auto& tours, auto& options, auto& out) {
        return trz::writeIcs(tours, options, std::chrono::sys_seconds(), out);
    });
}
BENCHMARK(BM_ExportCsv)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJson)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportIcs)->Arg(2000)->Unit(benchmark::kMillisecond);

// Every game's place in one round of n teams over 2 start times at 3 venues (6 places a day,
// 334 days a tour at 4000 teams). Arg 1: spread over the season (the tours known to the plan);
// arg 0: the fixed turn the places used to take, kept here to compare the cost.
void BM_CalendarPlaces(benchmark::State& state) {
    using namespace std::chrono;
    const std::vector<std::string> names = teamNames(int(state.range(0)));
    trz::RandomSource random;
    const trz::RoundRobin tours(names, random, trz::DrawMode::KeepOrder);
    trz::ExportOptions options;
    options.everyDays = trz::kMaxEveryDays;
    options.startTimes = {minutes(18 * 60), minutes(20 * 60)};
    options.venues = {"A", "B", "C"};
    options.gamePlaces = true;
    std::size_t games = 0;
    for (auto _ : state) {
        trz::ScheduleShape shape = trz::scheduleShape(tours, 1);
        if (state.range(1) == 0) shape.tours = nullptr;
        const trz::CalendarPlan plan(options, shape);
        std::int64_t sum = 0;
        for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
            const trz::CalendarPlan::Tour tour = plan.tour(t, trz::tourCenter(tours, t));
            for (std::int32_t m = 0; m < tours.matchCount(t); ++m) {
                const trz::CalendarPlan::Game game = tour.game(m);
                sum += game.slot + game.venue + game.dayInTour;
            }
            games += std::size_t(tours.matchCount(t));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["games/s"] = benchmark::Counter(double(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalendarPlaces)
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Args({30, 1})
    ->Args({160, 1})
    ->Unit(benchmark::kMillisecond);

int peak(int n) {
    const std::vector<std::string> names = teamNames(n);
    trz::RandomSource random;
    const auto start = std::chrono::steady_clock::now();
    const trz::GeneratedSchedule schedule =
        trz::makeSchedule(names, trz::ScheduleOptions{}, random, {}).schedule;
    const std::size_t bytes = streamListing(schedule);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "n=%d tours=%d matches=%zu listing_lines=%zu listing_bytes=%zu time_s=%.4f "
        "peak_rss_mb=%.1f\n",
        n, schedule.tourCount(), matchCount(schedule), schedule.lineCount(), bytes, seconds,
        double(usage.ru_maxrss) / 1024.0);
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
