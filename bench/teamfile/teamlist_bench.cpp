// Saving and loading a team list of many rows: the writer, the atomic file write, the checked
// reader with its sort, and the sort alone.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "grid/sortgrid.h"
#include "support/textfile.h"
#include "teamfile/teamlistfile.h"
#include "tests/grid/gridtesthelpers.h"
#include "tests/teamfile/fakewindow.h"

namespace {

using namespace trz;

// Windows-1251 names of 4 to 20 bytes, Cyrillic and Latin letters, about one in eight with a
// blank (written quoted), in random order.
std::vector<std::string> Names(int count) {
    std::mt19937 random(1000);
    std::uniform_int_distribution<int> length(4, 20);
    std::uniform_int_distribution<int> cyrillic(0xC0, 0xFF);
    std::uniform_int_distribution<int> latin('a', 'z');
    std::uniform_int_distribution<int> kind(0, 7);
    std::vector<std::string> names(static_cast<std::size_t>(count));
    for (std::string& name : names) {
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            const int k = kind(random);
            name.push_back(char(k == 0 && i > 0 && i + 1 < n ? ' '
                                : k < 3                      ? latin(random)
                                                             : cyrillic(random)));
        }
    }
    return names;
}

SortGrid GridOf(int rows) {
    SortGrid grid;
    test::FillTeams(grid, Names(rows));
    return grid;
}

std::string TempPath() {
    return (std::filesystem::temp_directory_path() /
            ("trz_bench_" + std::to_string(::getpid()) + ".trz"))
        .string();
}

void ReportFileSize(benchmark::State& state, const std::string& path) {
    const auto bytes = std::int64_t(std::filesystem::file_size(path));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}

void BM_BuildTeamListLines(benchmark::State& state) {
    const SortGrid grid = GridOf(int(state.range(0)));
    const test::FakeWindow window{209, 151, 623, 427};
    for (auto _ : state) benchmark::DoNotOptimize(BuildTeamListLines(grid, window));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveTeamList(benchmark::State& state) {
    const SortGrid grid = GridOf(int(state.range(0)));
    const test::FakeWindow window{209, 151, 623, 427};
    const std::string path = TempPath();
    for (auto _ : state) {
        if (!SaveTeamList(path, grid, window).ok()) state.SkipWithError("save failed");
    }
    ReportFileSize(state, path);
    std::filesystem::remove(path);
}

// Reading from the file: open, split, check, clear the grid, write the rows, sort.
void BM_LoadTeamList(benchmark::State& state) {
    const test::FakeWindow saver{209, 151, 623, 427};
    const std::string path = TempPath();
    if (!SaveTeamList(path, GridOf(int(state.range(0))), saver).ok()) {
        state.SkipWithError("save failed");
        return;
    }
    SortGrid grid;
    test::FakeWindow window{0, 0, 800, 600};
    for (auto _ : state) {
        if (!LoadTeamList(path, grid, window).ok()) state.SkipWithError("load failed");
    }
    ReportFileSize(state, path);
    std::filesystem::remove(path);
}

void BM_SortByColumn(benchmark::State& state) {
    SortGrid grid = GridOf(int(state.range(0)));
    bool ascending = true;
    for (auto _ : state) {
        // Alternating directions: every sort really reorders the rows.
        grid.setSortDirection(ascending ? TSortDirection::sdAscending
                                        : TSortDirection::sdDescending);
        grid.SortByColumn(0);
        ascending = !ascending;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kRows = 100000;
BENCHMARK(BM_BuildTeamListLines)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTeamList)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTeamList)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
