// Saving and loading a team list of many rows: the writer, the atomic file write, the checked
// reader with its sort, and the sort alone.
//
// teamfile_bench --peak rows N | breaks MB | onlybreaks MB: one load in this process, with the
// heap it holds afterwards and at its peak (this binary counts every operator new).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>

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

// Bytes the program holds through operator new, now and at most since the last reset.
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

void* allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    liveBytes += malloc_usable_size(p);
    peakBytes = std::max(peakBytes, liveBytes);
    return p;
}

void release(void* p) {
    if (p == nullptr) return;
    liveBytes -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace {

using namespace trz;

// Windows-1251 names of 4 to 20 bytes, Cyrillic and Latin letters, about one in eight with a
// blank (written quoted), in random order.
std::vector<std::string> numberedNames(int count) {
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

SortGrid gridOf(int rows) {
    SortGrid grid;
    test::fillTeams(grid, numberedNames(rows));
    return grid;
}

std::string tempPath() {
    return (std::filesystem::temp_directory_path() /
            ("trz_bench_" + std::to_string(::getpid()) + ".trz"))
        .string();
}

void reportFileSize(benchmark::State& state, const std::string& path) {
    const auto bytes = std::int64_t(std::filesystem::file_size(path));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}

void BM_BuildTeamListLines(benchmark::State& state) {
    const SortGrid grid = gridOf(int(state.range(0)));
    const test::FakeWindow window{209, 151, 623, 427};
    for (auto _ : state) benchmark::DoNotOptimize(buildTeamListLines(grid, window));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveTeamList(benchmark::State& state) {
    const SortGrid grid = gridOf(int(state.range(0)));
    const test::FakeWindow window{209, 151, 623, 427};
    const std::string path = tempPath();
    for (auto _ : state) {
        if (!saveTeamList(path, grid, window).ok()) state.SkipWithError("save failed");
    }
    reportFileSize(state, path);
    std::filesystem::remove(path);
}

// Reading from the file: open, split, check, clear the grid, write the rows, sort.
void BM_LoadTeamList(benchmark::State& state) {
    const test::FakeWindow saver{209, 151, 623, 427};
    const std::string path = tempPath();
    if (!saveTeamList(path, gridOf(int(state.range(0))), saver).ok()) {
        state.SkipWithError("save failed");
        return;
    }
    SortGrid grid;
    test::FakeWindow window{0, 0, 800, 600};
    for (auto _ : state) {
        if (!loadTeamList(path, grid, window).ok()) state.SkipWithError("load failed");
    }
    reportFileSize(state, path);
    std::filesystem::remove(path);
}

void BM_SortByColumn(benchmark::State& state) {
    SortGrid grid = gridOf(int(state.range(0)));
    bool ascending = true;
    for (auto _ : state) {
        // Alternating directions: every sort really reorders the rows.
        grid.setSortDirection(ascending ? SortDirection::Ascending : SortDirection::Descending);
        grid.sortByColumn(0);
        ascending = !ascending;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kRows = 100000;
BENCHMARK(BM_BuildTeamListLines)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTeamList)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTeamList)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByColumn)->Arg(kRows)->Unit(benchmark::kMillisecond);

double MB(std::size_t bytes) {
    return double(bytes) / 1e6;
}

// One load of a generated file into a fresh grid, with the heap figures.
int peak(const std::string& kind, long n) {
    const std::string path = tempPath();
    if (kind == "rows") {
        const test::FakeWindow saver{209, 151, 623, 427};
        if (!saveTeamList(path, gridOf(int(n)), saver).ok()) return 1;
    } else if (kind == "breaks" || kind == "onlybreaks") {
        std::ofstream file(path, std::ios::binary);
        if (kind == "breaks") file << "GenerelSettings,0\r\n623,427,293,209,151\r\n";
        const std::string megabyte(1000000, '\n');
        for (long i = 0; i < n; ++i) file << megabyte;
    } else {
        return 2;
    }
    const auto fileBytes = std::filesystem::file_size(path);
    SortGrid grid;
    test::FakeWindow window{0, 0, 800, 600};
    const std::size_t before = liveBytes;
    peakBytes = liveBytes;
    const auto start = std::chrono::steady_clock::now();
    const LoadResult result = loadTeamList(path, grid, window);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%s %ld: file %.1f MB, %s, rows %d, %.2f s; grid holds %.1f MB, peak %.1f MB "
        "(%.2f x the grid, %.1f x the file); max RSS %.1f MB\n",
        kind.c_str(), n, MB(fileBytes), result.ok() ? "loaded" : result.message().c_str(),
        grid.rowCount(), seconds, MB(liveBytes - before), MB(peakBytes - before),
        double(peakBytes - before) / double(std::max<std::size_t>(liveBytes - before, 1)),
        double(peakBytes - before) / double(fileBytes), double(usage.ru_maxrss) / 1e3);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return peak(argv[2], std::atol(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
