#include "columnfit.h"

#include <algorithm>

#include "sortgrid.h"
#include "textmeasure.h"

namespace trz {

int fittedColumnWidth(const SortGrid& grid, int col, const TextMeasure& measure) {
    int widest = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        int width = measure.textWidth(grid.cell(col, row));
        if (row == 0 && col == grid.sortCol()) width += kSortArrowWidth;
        widest = std::max(widest, width);
    }
    if (widest == 0) widest = measure.textWidth("xx");
    return measure.textWidth("X") + widest;
}

void fitColumnWidths(SortGrid& grid, const TextMeasure& measure) {
    for (int col = 0; col < grid.colCount(); ++col) {
        grid.setColWidth(col, fittedColumnWidth(grid, col, measure));
    }
}

}  // namespace trz
