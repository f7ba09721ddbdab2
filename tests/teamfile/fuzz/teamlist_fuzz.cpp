// Fuzz target over the team list reader and the comma text. Properties checked on every input:
// - readCommaText never yields a byte 0, and writing what it read reads back the same;
// - writeCommaText then readCommaText is the identity for any texts without a byte 0;
// - reading the input as a team list either fails and leaves grid and window untouched, or
//   succeeds with sorted team rows, and saving that grid and reading it again gives the same grid;
// - a grid of any texts without byte 0, CR or LF is written and read back unchanged.
// A broken property aborts, which the fuzzer reports like a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "grid/sortgrid.h"
#include "teamfile/commatext.h"
#include "teamfile/teamlistfile.h"
#include "tests/grid/gridtesthelpers.h"
#include "tests/teamfile/fakewindow.h"

namespace {

using namespace trz;
using Texts = std::vector<std::string>;

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// The input cut at every byte of separators: the pieces hold none of them.
Texts split(std::string_view input, std::string_view separators) {
    Texts pieces(1);
    for (char c : input) {
        if (separators.find(c) != std::string_view::npos) {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(c);
        }
    }
    return pieces;
}

void checkCommaText(std::string_view input) {
    const Texts items = readCommaText(input);
    for (const std::string& item : items) {
        require(item.find('\0') == std::string::npos, "an item read holds a byte 0");
    }
    require(readCommaText(writeCommaText(items)) == items, "items read do not survive a write");
    require(countCommaItems(input) == items.size(), "items counted are not the items read");
    const Texts texts = split(input, std::string_view("\0", 1));
    require(readCommaText(writeCommaText(texts)) == texts, "write then read is not the identity");
}

void checkSavedAgain(const SortGrid& grid, test::FakeWindow& window) {
    const std::string text = buildTeamListLines(grid, window).toText();
    SortGrid again;
    require(applyTeamListText(text, again, window).ok(), "a saved grid does not read");
    require(test::snapshotOf(again) == test::snapshotOf(grid), "a saved grid reads back different");
}

void checkReader(std::string_view input) {
    SortGrid grid;
    test::fillTeams(grid, {"Old 2", "Old 1", ""});
    grid.setCell(0, 0, "Header");
    test::FakeWindow window{209, 151, 623, 427};
    const test::GridSnapshot before = test::snapshotOf(grid);

    const LoadResult result = applyTeamListText(input, grid, window);
    if (!result.ok()) {
        require(result.line() >= 1, "a failure without its line");
        require(test::snapshotOf(grid) == before, "a failed read changed the grid");
        require(window.calls.empty(), "a failed read moved the window");
        return;
    }
    require(grid.rowCount() >= 1 && grid.colCount() >= 1, "counts below 1");
    require(grid.currentRow() == std::min(1, grid.rowCount() - 1), "cursor not on row 1");
    require(grid.rowFonts().size() >= std::size_t(grid.rowCount()), "row font table too short");
    for (int row = 2; row < grid.rowCount(); ++row) {
        require(compareSortTexts(grid.cell(0, row - 1), grid.cell(0, row), false) <= 0,
                "team rows not in ascending order");
    }
    checkSavedAgain(grid, window);
}

void checkWriteThenRead(std::string_view input) {
    const Texts texts = split(input, std::string_view("\0\r\n", 3));
    const int cols = 1 + int(input.size() % 3);
    SortGrid grid;
    grid.setColCount(cols);
    grid.setRowCount(std::max(2, int(texts.size() + std::size_t(cols) - 1) / cols));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        grid.setCell(int(i % std::size_t(cols)), int(i / std::size_t(cols)), texts[i]);
    }
    grid.setSortDirection(SortDirection::Ascending);
    grid.sortByColumn(0);
    grid.sizeChanged();
    test::FakeWindow window{209, 151, 623, 427};
    checkSavedAgain(grid, window);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkCommaText(input);
    checkReader(input);
    checkWriteThenRead(input);
    return 0;
}
