#include <string>
#include <utility>

#include "grid/columnfit.h"
#include "grid/sortgrid.h"
#include "support/textfile.h"
#include "teamlistfile.h"
#include "teamlistparser.h"

namespace trz {
namespace {

// The grid as the reader leaves it before the file's sections: team rows emptied, two rows,
// columns fitted to what is left. The header row keeps its text.
void clearGrid(SortGrid& grid, const TextMeasure& measure) {
    grid.emptyRows(1, grid.RowCount() - 1);
    grid.setRowCount(2);
    FitColumnWidths(grid, measure);
}

void placeWindow(const TeamListGeometry& geometry, WindowGeometry& window) {
    if (geometry.maximize) {
        window.setMaximized();
        return;
    }
    if (geometry.left) window.setLeft(*geometry.left);
    if (geometry.top) window.setTop(*geometry.top);
    window.setWidth(geometry.width);
    window.setHeight(geometry.height);
}

// Applies checked content in the reader's order, so that the grid's notifications (size
// changes, "Rowsize too small") come as they would while reading line by line.
void applyContent(TeamListContent& content, SortGrid& grid, WindowGeometry& window,
                  const TextMeasure& measure) {
    clearGrid(grid, measure);
    if (content.columnFontsFirst) grid.setColumnFontsFirst(*content.columnFontsFirst);
    grid.setColumnFonts(std::move(content.columnFonts));
    grid.setRowFonts(std::move(content.rowFonts));
    grid.setUserSettings(std::move(content.userSettings));
    // The rows are written before the counts are set, mostly beyond the current row count.
    for (std::size_t row = 0; row < content.rows.size(); ++row) {
        grid.setRowCells(int(row), std::move(content.rows[row]));
    }
    grid.setRowCount(content.rowCount);
    grid.setColCount(content.colCount);
    placeWindow(content.geometry, window);
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.setColWidth(col, content.geometry.colWidths[std::size_t(col)]);
    }
    grid.setSortDirection(TSortDirection::sdAscending);
    grid.SortByColumn(0);
    grid.sizeChanged();
}

}  // namespace

LoadResult ApplyTeamListLines(const StringList& lines, SortGrid& grid, WindowGeometry& window,
                              const TextMeasure& measure) {
    // Checked in full first: a file that is not a team list leaves the user's grid alone.
    TeamListContent content;
    LoadResult result = ParseTeamListLines(lines, window.workArea(), content);
    if (result.ok()) applyContent(content, grid, window, measure);
    return result;
}

LoadResult ApplyTeamListText(std::string_view bytes, SortGrid& grid, WindowGeometry& window,
                             const TextMeasure& measure) {
    const std::size_t end = bytes.find('\0');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    return ApplyTeamListLines(StringList::fromText(bytes), grid, window, measure);
}

LoadResult LoadTeamList(const std::string& path, SortGrid& grid, WindowGeometry& window,
                        const TextMeasure& measure) {
    std::string bytes;
    const Status status = readFile(path, bytes);
    if (!status.ok()) return LoadResult::CannotOpen(status.reason());
    return ApplyTeamListText(bytes, grid, window, measure);
}

}  // namespace trz
