#pragma once

namespace trz {

// What the grid model tells its view. Every call comes synchronously from inside the model's
// operation that caused it; the default implementations ignore the call.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    // The size-change behaviour ran: the counts may differ, the current cell is back on
    // (0, 1) or the nearest cell. Close an open editor and scroll back to the top.
    virtual void gridSizeChanged() {}
    // The texts of rows firstRow..lastRow (inclusive, all columns) may have changed.
    virtual void gridCellsChanged(int /*firstRow*/, int /*lastRow*/) {}
    // The current cell or the selected rows moved (besides a size change).
    virtual void gridCurrentCellChanged() {}
    // A column width changed.
    virtual void gridColumnWidthChanged(int /*column*/) {}
    // sortCol or SortDirection changed: the header arrow needs redrawing.
    virtual void gridSortChanged() {}
    // The row count fell below 2: show the message kRowsizeTooSmall with an OK button.
    virtual void gridRowsizeTooSmall() {}
};

}  // namespace trz
