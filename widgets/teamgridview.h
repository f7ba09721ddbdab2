#pragma once

#include <QTableView>

#include "grid/sortgrid.h"
#include "widgets/fonttextmeasure.h"
#include "widgets/gridlook.h"

namespace trz {

class TeamGridDelegate;
class TeamGridHeader;
class TeamGridModel;

// The team grid `Teams`: shows and edits a SortGrid owned elsewhere (through
// TeamGridModel); the grid must outlive the view.
// Designed at 297 x 297 with a flat one-pixel frame, one column 293 pixels wide, sky-blue cells
// under a fixed sky-blue header row, a vertical scroll bar when the rows do not fit, the window
// font; columns cannot be resized or moved by the user.
//
// The cursor is the grid's current cell: arrow, page, home and end keys and a left click on a
// team cell move it (and with it selectedRows); the header row never becomes current. The
// current cell is painted in selectionColor / selectionFontColor whether or not the grid has
// the focus.
//
// Editing in place: a printable character or Backspace on the current cell opens the editor
// with that key applied to an empty text, so typing replaces the name; Enter opens the editor
// on the name and, when open, writes it back and closes it. Moving the current cell and losing
// the focus write the edit back too; commitEdit() does it on demand. A character that
// Windows-1251 cannot hold, or a control character, is refused as it is typed or pasted, with a
// tool-tip hint and characterRefused(); a pasted text keeps its first line. Escape closes the
// editor without writing.
//
// A sorting click on the header (see TeamGridHeader) finishes an edit and calls
// SortGrid::headerClickSort. Every change of the grid's counts or contents writes an open
// editor back while its row still holds the team it was opened on and closes it, then puts the
// cursor on the first team row and scrolls to the top.
class TeamGridView : public QTableView {
    Q_OBJECT

public:
    explicit TeamGridView(SortGrid& grid, QWidget* parent = nullptr);

    SortGrid& grid();
    const SortGrid& grid() const;
    // Widths of texts in the grid's font, for fitting the column widths to a loaded list.
    const TextMeasure& textMeasure() const { return measure_; }

    QColor gridLineColor() const { return look_.gridLineColor; }
    void setGridLineColor(const QColor& color);
    QColor selectionColor() const { return look_.selectionColor; }
    void setSelectionColor(const QColor& color);
    QColor selectionFontColor() const { return look_.selectionFontColor; }
    void setSelectionFontColor(const QColor& color);

    // What assistive technology calls a column whose header text is empty.
    void setColumnAccessibleName(const QString& name);

    // Writes an open editor's text into its cell and closes the editor; nothing when no editor
    // is open. The window calls it before every command.
    void commitEdit();
    bool isEditing() const { return openEditor() != nullptr; }

    QSize sizeHint() const override { return {297, 297}; }

signals:
    // The grid's row count fell below 2; the window shows kRowsizeTooSmall.
    void rowsizeTooSmall();
    // A typed or pasted character was refused: Windows-1251 cannot hold it, or it is a control
    // character.
    void characterRefused(const QString& character);
    // Ctrl+V (the platform's paste key) with no editor open: the window pastes the clipboard's
    // lines as names from the current row down.
    void pasteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;
    // The grid has no search by typing: a typed key opens the editor instead.
    void keyboardSearch(const QString&) override {}

private:
    void setUpLook();
    void applyLook();
    void applyColumnWidth(int column);
    // Every column's width; linear in the columns (a width change takes only its own column).
    void applyColumnWidths();
    void onSizeChanged();
    void syncCurrentCell();
    void sortClicked(int column, MouseButton button);
    void startTyping(const QKeyEvent& event);
    void refuse(const QString& character);
    QWidget* openEditor() const;

    TeamGridModel* model_;
    TeamGridDelegate* delegate_;
    TeamGridHeader* header_;
    GridLook look_;
    FontTextMeasure measure_;
};

}  // namespace trz
