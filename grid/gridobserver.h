#pragma once

namespace trz {

// What the grid tells those who watch it (a table model, a test's recorder). Every call comes
// synchronously from inside the grid's operation that caused it; the default implementations
// ignore the call.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    // The counts are about to change or the whole contents to be replaced; the grid still holds
    // what it held. gridSizeChanged follows once the change is done. A table model begins its
    // reset here, and an open cell edit is written back while its row still holds its team.
    virtual void gridAboutToChangeSize() {}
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
