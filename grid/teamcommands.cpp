#include "teamcommands.h"

#include "sortgrid.h"

namespace trz {

void AddTeamRow(SortGrid& grid) {
    grid.setRowCount(grid.RowCount() + 1);
}

void DeleteSelectedTeam(SortGrid& grid) {
    for (int row = 1; row < grid.RowCount(); ++row) {
        if (grid.IsRowSelected(row)) {
            DeleteRow(grid, row);
            return;
        }
    }
}

void DeleteRow(SortGrid& grid, int Row) {
    const int n = grid.RowCount();
    if (n > 2 && Row >= 1) {
        for (int i = Row; i <= n - 2; ++i) grid.setCell(0, i, grid.Cell(0, i + 1));
        grid.setRowCount(n - 1);
    } else if (n == 2 && Row == 1) {
        grid.setCell(0, 1, std::string());
    }
}

}  // namespace trz
