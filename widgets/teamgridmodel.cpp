/*
 * Presents a SortGrid as a Qt table. Table rows are grid rows shifted by the fixed rows, and cell
 * bytes are converted with ansi::fromAnsi and ansi::toAnsi. The model is on the grid's observer
 * list for its whole life, and each grid callback becomes a Qt notification: size changes become a
 * reset bracketed by resetting_, and changed rows become dataChanged and headerDataChanged. The
 * cursor, width and row-size callbacks pass straight on as the model's own signals. setData only
 * writes to the grid and leaves the notification to the grid's callback.
 */
#include "widgets/teamgridmodel.h"

#include <algorithm>

#include "widgets/ansi.h"

namespace trz {

TeamGridModel::TeamGridModel(SortGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    grid_.addObserver(this);
}

TeamGridModel::~TeamGridModel() {
    // Removing itself here keeps the grid from calling back into a destroyed model.
    grid_.removeObserver(this);
}

int TeamGridModel::rowCount(const QModelIndex& parent) const {
    // Fixed rows are not table rows: a grid of 10 rows with 1 fixed row gives 9.
    return parent.isValid() ? 0 : grid_.rowCount() - grid_.fixedRows();
}

int TeamGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.colCount();
}

QVariant TeamGridModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects indexes that are out of range or belong to another model before the grid
    // is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::AccessibleTextRole:
            return ansi::fromAnsi(grid_.cell(index.column(), gridRow(index)));
        case CurrentCellRole:
            // Compared in grid rows: with 1 fixed row, table row 0 is current when currentRow() is
            // 1.
            return index.column() == grid_.currentCol() && gridRow(index) == grid_.currentRow();
        default:
            return {};
    }
}

QVariant TeamGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Without fixed rows there is no header text or arrow at all; the view hides the header in
    // that case.
    if (orientation != Qt::Horizontal || grid_.fixedRows() == 0) return {};
    if (role == Qt::DisplayRole) return ansi::fromAnsi(grid_.cell(section, 0));
    if (role == Qt::AccessibleTextRole) {
        const QString text = ansi::fromAnsi(grid_.cell(section, 0));
        // The fallback name applies only to AccessibleTextRole; the displayed header text stays
        // empty.
        return text.isEmpty() ? columnAccessibleName_ : text;
    }
    // Only the sort column answers; the other columns get an invalid QVariant, which the header
    // reads as no arrow.
    if (role == SortArrowRole && section == grid_.sortCol()) {
        return grid_.sortDirection() == SortDirection::Ascending ? Qt::AscendingOrder
                                                                 : Qt::DescendingOrder;
    }
    return {};
}

Qt::ItemFlags TeamGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool TeamGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    std::optional<std::string> bytes = ansi::toAnsi(value.toString());
    // A text with an unrepresentable character returns false before anything reaches the grid.
    if (!bytes) return false;
    // The grid reports the write back through gridCellsChanged, which emits dataChanged.
    grid_.setCell(index.column(), gridRow(index), std::move(*bytes));
    return true;
}

QModelIndex TeamGridModel::currentCellIndex() const {
    // With the grid's cursor on a fixed row this asks for row -1, and index() then gives an
    // invalid index.
    return index(grid_.currentRow() - grid_.fixedRows(), grid_.currentCol());
}

void TeamGridModel::makeCurrent(const QModelIndex& index) {
    // An invalid index is ignored, so clearing the view's current index leaves the grid's cursor
    // where it is.
    if (index.isValid()) grid_.moveCurrentCell(index.column(), gridRow(index));
}

void TeamGridModel::gridAboutToChangeSize() {
    // A second announcement before gridSizeChanged is ignored, so beginResetModel is never nested.
    if (resetting_) return;
    // Before the reset begins: an edit written back now is an ordinary dataChanged.
    emit sizeAboutToChange();
    resetting_ = true;
    beginResetModel();
}

void TeamGridModel::gridSizeChanged() {
    // The size-change behaviour also runs on its own (the team list reader ends with it), with
    // no change announced: the cursor moved, so the view is reset all the same.
    if (!resetting_) beginResetModel();
    resetting_ = false;
    endResetModel();
    emit sizeChanged();
}

void TeamGridModel::gridCellsChanged(int firstRow, int lastRow) {
    const int fixed = grid_.fixedRows();
    if (firstRow < fixed) headerChanged();
    // Converts grid rows to table rows and clips off the fixed rows and anything past the last
    // row. With 1 fixed row and 10 rows, a change to rows 0 through 20 refreshes the header and
    // table rows 0 through 8.
    const int first = std::max(firstRow, fixed) - fixed;
    const int last = std::min(lastRow, grid_.rowCount() - 1) - fixed;
    // A change that touches only fixed rows leaves first above last: rows 0 through 0 give 0 and
    // -1, so no dataChanged is sent.
    if (first <= last) {
        emit dataChanged(index(first, 0), index(last, columnCount() - 1),
                         {Qt::DisplayRole, Qt::EditRole, Qt::AccessibleTextRole});
    }
}

void TeamGridModel::gridCurrentCellChanged() {
    emit currentCellChanged();
}

void TeamGridModel::gridColumnWidthChanged(int column) {
    emit columnWidthChanged(column);
}

void TeamGridModel::gridSortChanged() {
    headerChanged();
}

void TeamGridModel::gridRowsizeTooSmall() {
    emit rowsizeTooSmall();
}

void TeamGridModel::headerChanged() {
    // Skipped with no columns, where the range 0 to -1 would be empty.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

}  // namespace trz
