#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grid/gridobserver.h"
#include "grid/sortgrid.h"
#include "grid/textmeasure.h"

namespace trz::test {

// Every byte is 7 pixels wide: widths in tests are simple sums.
class FixedWidthMeasure : public TextMeasure {
public:
    static constexpr int kByteWidth = 7;
    int textWidth(std::string_view bytes) const override { return kByteWidth * int(bytes.size()); }
};

// Counts what the grid told its view.
class RecordingObserver : public GridObserver {
public:
    void gridAboutToChangeSize() override { ++aboutToChangeSize; }
    void gridSizeChanged() override { ++sizeChanges; }
    void gridCellsChanged(int first, int last) override { cellChanges.push_back({first, last}); }
    void gridCurrentCellChanged() override { ++currentChanges; }
    void gridColumnWidthChanged(int) override { ++widthChanges; }
    void gridSortChanged() override { ++sortChanges; }
    void gridRowsizeTooSmall() override { ++rowsizeTooSmall; }

    struct Range {
        int first;
        int last;
        friend bool operator==(const Range&, const Range&) = default;
    };
    int aboutToChangeSize = 0;
    int sizeChanges = 0;
    std::vector<Range> cellChanges;
    int currentChanges = 0;
    int widthChanges = 0;
    int sortChanges = 0;
    int rowsizeTooSmall = 0;
};

// A grid of one column with the names in rows 1.. (the header row empty), as typed.
inline void fillTeams(SortGrid& grid, const std::vector<std::string>& names) {
    grid.setRowCount(int(names.size()) + 1);
    for (std::size_t i = 0; i < names.size(); ++i) grid.setCell(0, int(i) + 1, names[i]);
}

// Column 0 of every row, header row included.
inline std::vector<std::string> firstColumn(const SortGrid& grid) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid.rowCount(); ++row) texts.push_back(grid.cell(0, row));
    return texts;
}

// Everything of a grid that a user or a file could see, for "nothing changed" checks.
struct GridSnapshot {
    int rowCount = 0;
    int colCount = 0;
    int fixedRows = 0;
    std::vector<std::vector<std::string>> cells;
    std::vector<int> colWidths;
    bool columnFontsFirst = false;
    std::vector<FontSetting> columnFonts;
    std::vector<FontSetting> rowFonts;
    std::vector<std::string> userSettings;
    bool canSort = false;
    int sortCol = 0;
    SortDirection sortDirection = SortDirection::Ascending;
    bool sortCaseSensitive = false;
    int currentCol = 0;
    int currentRow = 0;

    friend bool operator==(const GridSnapshot&, const GridSnapshot&) = default;
};

inline GridSnapshot snapshotOf(const SortGrid& grid) {
    GridSnapshot s{grid.rowCount(),
                   grid.colCount(),
                   grid.fixedRows(),
                   {},
                   {},
                   grid.columnFontsFirst(),
                   grid.columnFonts(),
                   grid.rowFonts(),
                   grid.userSettings(),
                   grid.canSort(),
                   grid.sortCol(),
                   grid.sortDirection(),
                   grid.sortCaseSensitive(),
                   grid.currentCol(),
                   grid.currentRow()};
    for (int row = 0; row < grid.rowCount(); ++row) {
        s.cells.emplace_back();
        for (int col = 0; col < grid.colCount(); ++col)
            s.cells.back().push_back(grid.cell(col, row));
    }
    for (int col = 0; col < grid.colCount(); ++col) s.colWidths.push_back(grid.colWidth(col));
    return s;
}

}  // namespace trz::test
