/*
 * Edits the team list held in column 0 of a SortGrid, with row 0 as the header: appending a row,
 * deleting the first selected row, pasting names, and finding the last named row. Row-count
 * changes reach the grid only through setRowCount, after any cell writes.
 */
#include "teamcommands.h"

#include "sortgrid.h"

#include <climits>

namespace trz {

void addTeamRow(SortGrid& grid) {
    grid.setRowCount(grid.rowCount() + 1);
}

void deleteSelectedTeam(SortGrid& grid) {
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.isRowSelected(row)) {
            deleteRow(grid, row);
            return;
        }
    }
}

void deleteRow(SortGrid& grid, int row) {
    const int n = grid.rowCount();
    if (n > 2 && row >= 1) {
        // Each name below row moves up one; e.g. rows 1..4 named A, B, C, D with row 2 give A, C,
        // D, and then the last row is cut.
        for (int i = row; i <= n - 2; ++i) grid.setCell(0, i, grid.cell(0, i + 1));
        grid.setRowCount(n - 1);
    } else if (n == 2 && row == 1) {
        grid.setCell(0, 1, std::string());
    }
}

bool pasteNames(SortGrid& grid, int firstRow, std::vector<std::string> names) {
    if (names.empty() || firstRow < 0 || names.size() > std::size_t(INT_MAX - firstRow)) {
        return false;
    }
    const int end = firstRow + int(names.size());
    // Rows past the count are written quietly; the one count change announces them.
    for (std::size_t i = 0; i < names.size(); ++i) {
        grid.setCell(0, firstRow + int(i), std::move(names[i]));
    }
    if (end > grid.rowCount()) grid.setRowCount(end);
    return true;
}

int lastNamedRow(const SortGrid& grid) {
    for (int row = grid.rowCount() - 1; row >= 1; --row) {
        if (!grid.cell(0, row).empty()) return row;
    }
    return 0;
}

}  // namespace trz
