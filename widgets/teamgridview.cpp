#include "widgets/teamgridview.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include "widgets/ansi.h"
#include "widgets/ansivalidator.h"
#include "widgets/palette.h"
#include "widgets/teamgriddelegate.h"
#include "widgets/teamgridheader.h"
#include "widgets/teamgridmodel.h"

namespace trz {

namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A key that opens the editor on a fresh text: Backspace, or one that types a printable
// character (not a Ctrl, Alt or Meta combination, which are shortcuts).
bool opensEditor(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) return true;
    const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !(event.modifiers() & shortcut);
}

}  // namespace

TeamGridView::TeamGridView(SortGrid& grid, QWidget* parent)
    : QTableView(parent),
      model_(new TeamGridModel(grid, this)),
      delegate_(new TeamGridDelegate(this)),
      header_(new TeamGridHeader(this)),
      measure_(palette::windowFont()) {
    setFont(palette::windowFont());
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(delegate_);
    header_->watchCells(viewport());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kGridLineWidth);
    verticalHeader()->setDefaultSectionSize(kGridRowHeight + kGridLineWidth);
    setShowGrid(false);  // the delegate draws the lines, in gridLineColor
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionMode(NoSelection);  // the grid's current cell is the selection
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUpLook();

    // A change of the counts writes an open edit back before the grid changes, while the
    // edited row still holds its team; the reset that follows would drop the editor unwritten.
    connect(model_, &TeamGridModel::sizeAboutToChange, this, &TeamGridView::commitEdit);
    connect(model_, &TeamGridModel::sizeChanged, this, &TeamGridView::onSizeChanged);
    connect(model_, &TeamGridModel::currentCellChanged, this, &TeamGridView::syncCurrentCell);
    connect(model_, &TeamGridModel::columnWidthChanged, this, &TeamGridView::applyColumnWidth);
    connect(model_, &TeamGridModel::rowsizeTooSmall, this, &TeamGridView::rowsizeTooSmall);
    connect(header_, &TeamGridHeader::sortClicked, this, &TeamGridView::sortClicked);
    connect(delegate_, &TeamGridDelegate::characterRefused, this, &TeamGridView::characterRefused);
    onSizeChanged();
}

SortGrid& TeamGridView::grid() {
    return model_->grid();
}

const SortGrid& TeamGridView::grid() const {
    return model_->grid();
}

void TeamGridView::setUpLook() {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, look_.cellColor);  // below the last row and right of it
    colours.setColor(QPalette::Text, palette::kBlack);  // also the frame
    colours.setColor(QPalette::WindowText, palette::kBlack);
    setPalette(colours);
    // Until the window sets its own, the current cell shows the system's highlight.
    look_.selectionColor = colours.color(QPalette::Highlight);
    look_.selectionFontColor = colours.color(QPalette::HighlightedText);
    header_->setFont(font());
    applyLook();
}

void TeamGridView::applyLook() {
    delegate_->setLook(look_);
    header_->setLook(look_);
    viewport()->update();
}

void TeamGridView::setGridLineColor(const QColor& color) {
    look_.gridLineColor = color;
    applyLook();
}

void TeamGridView::setSelectionColor(const QColor& color) {
    look_.selectionColor = color;
    applyLook();
}

void TeamGridView::setSelectionFontColor(const QColor& color) {
    look_.selectionFontColor = color;
    applyLook();
}

void TeamGridView::applyColumnWidth(int column) {
    // A width read from a file may be anything an int holds: add the line without overflow.
    const int width = std::clamp(grid().colWidth(column), 0, QWIDGETSIZE_MAX);
    setColumnWidth(column, width + kGridLineWidth);
}

void TeamGridView::applyColumnWidths() {
    // With updates on, the header works out each resized section's place on screen, which costs
    // every column before it: all widths at once would cost columns x columns. Off, it only
    // records the sizes; turning updates on again repaints once.
    const bool updates = header_->updatesEnabled();
    header_->setUpdatesEnabled(false);
    for (int column = 0; column < model_->columnCount(); ++column) applyColumnWidth(column);
    header_->setUpdatesEnabled(updates);
}

void TeamGridView::onSizeChanged() {
    applyColumnWidths();
    header_->setVisible(grid().fixedRows() > 0);
    syncCurrentCell();
    scrollToTop();
}

void TeamGridView::syncCurrentCell() {
    const QModelIndex cell = model_->currentCellIndex();
    // Moving writes an open editor back into its own cell. After a sort the view has already
    // refilled that editor from its cell (dataChanged), so no team is overwritten.
    if (cell != currentIndex()) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);  // scrolls to it
    }
    viewport()->update();
}

void TeamGridView::sortClicked(int column, MouseButton button) {
    commitEdit();
    grid().headerClickSort(column, button);
}

void TeamGridView::setColumnAccessibleName(const QString& name) {
    model_->setColumnAccessibleName(name);
}

void TeamGridView::commitEdit() {
    if (QWidget* editor = openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QWidget* TeamGridView::openEditor() const {
    // An editor only ever opens on the current cell, and moving the cell closes it.
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void TeamGridView::keyPressEvent(QKeyEvent* event) {
    if (!isEditing() && currentIndex().isValid()) {
        if (event->matches(QKeySequence::Paste)) {
            emit pasteRequested();
            event->accept();
            return;
        }
        if (isEnter(*event)) {
            edit(currentIndex());
            event->accept();
            return;
        }
        if (opensEditor(*event)) {
            startTyping(*event);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TeamGridView::startTyping(const QKeyEvent& event) {
    const QString typed = event.key() == Qt::Key_Backspace ? QString() : event.text();
    const QString refused = ansi::firstUnrepresentable(typed);
    if (!refused.isEmpty()) {
        refuse(refused);  // the name stays as it is
        return;
    }
    edit(currentIndex());
    if (auto* editor = qobject_cast<QLineEdit*>(openEditor())) {
        editor->setText(typed);
    }
}

void TeamGridView::refuse(const QString& character) {
    const QRect cell = visualRect(currentIndex());
    QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()),
                       AnsiValidator::hintText(character), this);
    emit characterRefused(character);
}

void TeamGridView::mousePressEvent(QMouseEvent* event) {
    // Only the left button moves the cursor.
    if (event->button() == Qt::LeftButton) QTableView::mousePressEvent(event);
}

void TeamGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QTableView::mouseDoubleClickEvent(event);
}

void TeamGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);  // writes back an edit of the old cell
    model_->makeCurrent(current);
}

void TeamGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measure_ = FontTextMeasure(font());
        header_->setFont(font());
    }
}

}  // namespace trz
