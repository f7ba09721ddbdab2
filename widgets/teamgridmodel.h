#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "grid/gridobserver.h"
#include "grid/sortgrid.h"

namespace trz {

// The Qt face of the team grid: a table model over a SortGrid owned elsewhere (the window's
// team list), which stays the one source of truth and must outlive the model. The fixed header row
// is not a table row but the horizontal header (headerData), so table row t shows grid row t +
// fixedRows(). Texts cross the ANSI boundary here: cells are shown decoded, and an edit is written
// back as Windows-1251 bytes or refused. Changes made to the grid directly reach the view through
// the grid's observer list: a change of the counts or of the whole contents is a model reset, begun
// when the grid announces it (gridAboutToChangeSize, the grid still unchanged) and ended when it is
// done (gridSizeChanged); cell and sort changes come as dataChanged / headerDataChanged, and
// cursor, width and "Rowsize too small" news as the signals below.
class TeamGridModel : public QAbstractTableModel, private GridObserver {
    Q_OBJECT

public:
    enum Role {
        // bool: the cell is the grid's current cell, drawn in the selection colours.
        CurrentCellRole = Qt::UserRole + 1,
        // Horizontal header only: the Qt::SortOrder the sort column's arrow shows; nothing for
        // the other columns.
        SortArrowRole,
    };

    explicit TeamGridModel(SortGrid& grid, QObject* parent = nullptr);
    ~TeamGridModel() override;

    SortGrid& grid() { return grid_; }
    const SortGrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Every table cell is a team cell and editable; the header row is never a table row.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes the text of an edit as Windows-1251 bytes. Returns false, writing nothing, when a
    // character of it cannot be held or the index is not a cell.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // What assistive technology calls a column whose header text is empty (the header row of a
    // team list is usually empty).
    void setColumnAccessibleName(const QString& name) { columnAccessibleName_ = name; }

    // The grid row a table row shows.
    int gridRow(const QModelIndex& index) const { return index.row() + grid_.fixedRows(); }
    // The table index of the grid's current cell.
    QModelIndex currentCellIndex() const;
    // Makes the cell of index current, as a click or a cursor key on it does.
    void makeCurrent(const QModelIndex& index);

signals:
    // The grid is about to change its counts or contents; the model reset follows at once. The
    // grid still holds what it showed: the place to write back an open edit.
    void sizeAboutToChange();
    // The counts may have changed and the cursor is back on (0, 1); the model was reset.
    void sizeChanged();
    // The grid moved its current cell (a sort, or a move made through the grid directly).
    void currentCellChanged();
    void columnWidthChanged(int column);
    // The row count fell below 2: the window shows kRowsizeTooSmall.
    void rowsizeTooSmall();

private:
    void gridAboutToChangeSize() override;
    void gridSizeChanged() override;
    void gridCellsChanged(int firstRow, int lastRow) override;
    void gridCurrentCellChanged() override;
    void gridColumnWidthChanged(int column) override;
    void gridSortChanged() override;
    void gridRowsizeTooSmall() override;
    void headerChanged();

    SortGrid& grid_;
    bool resetting_ = false;  // between beginResetModel and endResetModel
    QString columnAccessibleName_;
};

}  // namespace trz
