#include "teamcommands.h"

#include "sortgrid.h"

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
        for (int i = row; i <= n - 2; ++i) grid.setCell(0, i, grid.cell(0, i + 1));
        grid.setRowCount(n - 1);
    } else if (n == 2 && row == 1) {
        grid.setCell(0, 1, std::string());
    }
}

}  // namespace trz
