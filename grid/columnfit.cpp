#include "columnfit.h"

#include <algorithm>

#include "sortgrid.h"
#include "textmeasure.h"

namespace trz {

int FittedColumnWidth(const SortGrid& grid, int col, const TextMeasure& measure) {
    int widest = 0;
    for (int row = 0; row < grid.RowCount(); ++row) {
        int width = measure.textWidth(grid.Cell(col, row));
        if (row == 0 && col == grid.SortCol()) width += kSortArrowWidth;
        widest = std::max(widest, width);
    }
    if (widest == 0) widest = measure.textWidth("xx");
    return measure.textWidth("X") + widest;
}

void FitColumnWidths(SortGrid& grid, const TextMeasure& measure) {
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.setColWidth(col, FittedColumnWidth(grid, col, measure));
    }
}

}  // namespace trz
