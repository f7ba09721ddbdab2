#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fontsetting.h"
#include "headerclick.h"
#include "sortorder.h"

namespace trz {

class GridObserver;

// The message the grid shows whenever its row count falls below 2.
inline constexpr const char* kRowsizeTooSmall = "Rowsize too small";

// Design values of the team grid.
inline constexpr int kDesignColWidth = 293;
// Width a column gets when the column count grows.
inline constexpr int kDefaultColWidth = 64;

// The state and rules of the sortable string grid that holds the team list, without any GUI.
// Cells are single-byte (Windows-1251) texts, kept byte for byte. Row 0 is the header row; rows
// 1 to rowCount() - 1 are the team rows. The view shows this model and reports user actions to it.
//
// Rows and columns beyond the counts: a cell may be written anywhere (the team list reader
// writes rows before it sets the count). Lowering a count empties the cells it drops, so raising
// it again always shows empty cells.
class SortGrid {
public:
    // The design state: one column 293 pixels wide, the header row and one empty team row,
    // current cell (0, 1), selectedRows {1}, sorting on, sortCol 0, Descending, ASCII letters
    // compared without case, one default font entry per column and per row.
    SortGrid();

    // Not copyable, since a copy would notify the same observers.
    SortGrid(const SortGrid&) = delete;
    SortGrid& operator=(const SortGrid&) = delete;
    SortGrid(SortGrid&&) = default;
    SortGrid& operator=(SortGrid&&) = default;

    // Observers hear every notification, in the order they were added, until removed. An
    // observer must be removed before it is destroyed; adding one twice adds it once.
    void addObserver(GridObserver* observer);
    void removeObserver(GridObserver* observer);
    const std::vector<GridObserver*>& observers() const { return observers_; }
    // Calls call(observer) for every observer: for news that a change made from outside the
    // grid's own operations brings (a whole-grid replacement, see swapContents).
    template <class Call>
    void notifyObservers(Call call) {
        // By index: an observer may add or remove observers while it is told.
        for (std::size_t i = 0; i < observers_.size(); ++i) call(*observers_[i]);
    }

    // --- Whole-grid replacement -------------------------------------------------------------
    // A grid without observers holding this one's header row (row 0), counts, fixedRows, column
    // widths, current cell and settings (sorting, columnFontsFirst), with empty team rows,
    // default font tables and no user settings: what a loaded list is built on before it
    // replaces this grid's contents.
    SortGrid headerOnlyCopy() const;
    // Exchanges everything the grids hold except their observers. Allocates nothing, cannot fail
    // and tells no observer: the caller announces the change (gridAboutToChangeSize before it,
    // gridSizeChanged after).
    void swapContents(SortGrid& other) noexcept;

    // --- Cells ------------------------------------------------------------------------------
    // The text of a cell; empty for a cell never written or out of range.
    const std::string& cell(int col, int row) const;
    // Writes a cell, also beyond the counts. Negative indexes are ignored.
    void setCell(int col, int row, std::string text);
    // Writes items[c] into column c of the row, also beyond the counts; cells of the row beyond
    // items.size() keep their text. An empty list writes nothing.
    void setRowCells(int row, std::vector<std::string> items);
    // The same as setRowCells(r, rows[r]) for every r, taking the lists whole: a row's cells
    // beyond its list keep their text. Observers hear one gridCellsChanged for all rows.
    void setAllRowCells(std::vector<std::vector<std::string>> rows);
    // Empties every cell of rows first..last (inclusive), as far as they exist.
    void emptyRows(int first, int last);
    // Column 0 of the team rows, in row order: the names the schedule is made from.
    std::vector<std::string> teamNames() const;

    // --- Counts and widths ------------------------------------------------------------------
    int rowCount() const { return rowCount_; }
    int colCount() const { return colCount_; }
    // Values below 1 become 1. Observers hear gridAboutToChangeSize before a change, which then
    // runs the size-change behaviour (sizeChanged).
    void setRowCount(int rows);
    void setColCount(int cols);
    // 1 at start; drops to 0 for good once rowCount falls to 1 (row 0 is then an ordinary row).
    int fixedRows() const { return fixedRows_; }
    int colWidth(int col) const;
    void setColWidth(int col, int width);

    // The size-change behaviour: the current cell goes to (0, 1) limited to the existing rows,
    // selectedRows becomes that row alone, the observer hears gridSizeChanged, and, while
    // rowCount is below 2, gridRowsizeTooSmall. Runs after every change of a count; the team
    // list reader also calls it at its end. Never re-sorts.
    void sizeChanged();

    // --- Settings carried by the team list file ---------------------------------------------
    bool columnFontsFirst() const { return columnFontsFirst_; }
    void setColumnFontsFirst(bool on) { columnFontsFirst_ = on; }
    // The font tables are at least colCount() and rowCount() entries long: setting a table or
    // changing a count appends default entries up to the count. They never shrink on their own.
    const std::vector<FontSetting>& columnFonts() const { return columnFonts_; }
    const std::vector<FontSetting>& rowFonts() const { return rowFonts_; }
    void setColumnFonts(std::vector<FontSetting> fonts);
    void setRowFonts(std::vector<FontSetting> fonts);
    const std::vector<std::string>& userSettings() const { return userSettings_; }
    void setUserSettings(std::vector<std::string> settings) { userSettings_ = std::move(settings); }

    // --- Sort -------------------------------------------------------------------------------
    bool canSort() const { return canSort_; }
    void setCanSort(bool on) { canSort_ = on; }
    int sortCol() const { return sortCol_; }
    SortDirection sortDirection() const { return sortDirection_; }
    void setSortDirection(SortDirection direction);
    bool sortCaseSensitive() const { return sortCaseSensitive_; }
    void setSortCaseSensitive(bool on) { sortCaseSensitive_ = on; }
    // With canSort on: sortCol becomes col, and the team rows are ordered by their text in col
    // (compareSortTexts, reversed for Descending), stably, whole rows moving; the header row
    // stays. The selected row follows its team, and the current cell with it.
    void sortByColumn(int col);
    // A sorting click on the header of col: the right button sorts descending; any other button
    // sorts descending when the grid is sorted ascending on col already, else ascending. Nothing
    // happens with canSort off.
    void headerClickSort(int col, MouseButton button);

    // --- Current cell and selection ---------------------------------------------------------
    int currentCol() const { return currentCol_; }
    int currentRow() const { return currentRow_; }
    // Makes a cell current as a click or a cursor key would, and selectedRows that row alone.
    // Refused (false, nothing changes) outside the grid and on the fixed header row.
    bool moveCurrentCell(int col, int row);
    // With multi-select off the set always holds exactly one row: the row last made current.
    std::set<int> selectedRows() const { return {currentRow_}; }
    bool isRowSelected(int row) const { return row == currentRow_; }

private:
    void padFontTables();
    // Team rows 1..rowCount() - 1 in their sorted order.
    std::vector<int> sortedTeamRows(int col) const;
    template <class Call>
    void notify(Call call) {
        notifyObservers(call);
    }
    std::vector<std::string>& rowCells(int row);

    std::vector<GridObserver*> observers_;
    std::vector<std::vector<std::string>> rows_;  // rows_[row][col]; short rows read as empty
    int rowCount_ = 2;
    int colCount_ = 1;
    int fixedRows_ = 1;
    std::vector<int> colWidths_;
    bool columnFontsFirst_ = false;
    std::vector<FontSetting> columnFonts_;
    std::vector<FontSetting> rowFonts_;
    std::vector<std::string> userSettings_;
    bool canSort_ = true;
    int sortCol_ = 0;
    SortDirection sortDirection_ = SortDirection::Descending;
    bool sortCaseSensitive_ = false;
    int currentCol_ = 0;
    int currentRow_ = 1;  // also the one selected row: with multi-select off they never differ
};

}  // namespace trz
