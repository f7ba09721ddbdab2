/*
 * Draws the horizontal header itself and turns a press followed by a release into sortClicked.
 * Each press, whether on the header or on a cell area watched through eventFilter, stores the
 * column under the pointer's x in pressColumn_. The next release clears it, and only when it lands
 * inside the visible header does it ask headerReleaseSorts whether the pair sorts. paintEvent
 * fills the dirty area in the cell colour and then paints each column with paintCell, which adds
 * the arrow that SortArrowRole reports.
 */
#include "widgets/teamgridheader.h"

#include <QMouseEvent>
#include <QPainter>

#include "grid/columnfit.h"
#include "widgets/teamgridmodel.h"

namespace trz {

namespace {

// The middle button and any extra buttons all become Other.
MouseButton gridButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return MouseButton::Other;
    }
}

}  // namespace

TeamGridHeader::TeamGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // The base's section clicking and resizing are off; clicks go through notePress and
    // noteRelease, and section widths are set by the view.
    setSectionsClickable(false);
    setSectionsMovable(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setHighlightSections(false);
    setStretchLastSection(false);
    // Allows a section no wider than its grid line, which is what a column of width 0 becomes once
    // the view adds the line.
    setMinimumSectionSize(kGridLineWidth);
    // The header takes no focus, so keyboard focus stays with the cells.
    setFocusPolicy(Qt::NoFocus);
}

void TeamGridHeader::setLook(const GridLook& look) {
    look_ = look;
    // Repaints at once so the new colours show without waiting for another change.
    viewport()->update();
}

// Makes the header the area's event filter; eventFilter records the area's presses and never
// consumes them.
void TeamGridHeader::watchCells(QWidget* area) {
    area->installEventFilter(this);
}

QSize TeamGridHeader::sizeHint() const {
    // Keeps the base width but fixes the height at one row plus its bottom line, matching the
    // view's cell rows.
    return {QHeaderView::sizeHint().width(), kGridRowHeight + kGridLineWidth};
}

void TeamGridHeader::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // Right of the last column the header row shows the grid's colour, without lines.
    painter.fillRect(event->rect(), look_.cellColor);
    // Sections are placed by sectionViewportPosition, so a column scrolled out of view gets a
    // rectangle outside the viewport.
    for (int column = 0; column < count(); ++column) paintCell(painter, column);
}

void TeamGridHeader::paintCell(QPainter& painter, int column) const {
    // Uses the viewport's full height, so the bottom grid line sits on the header's lower edge.
    const QRect section(sectionViewportPosition(column), 0, sectionSize(column),
                        viewport()->height());
    const QRect cell = section.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
    painter.fillRect(cell, look_.fixedColor);
    QRect textArea = cell.adjusted(kGridTextIndent, 0, -kGridTextIndent, 0);
    const QVariant arrow = model()->headerData(column, orientation(), TeamGridModel::SortArrowRole);
    if (arrow.isValid()) {
        // Moving the right edge by kSortArrowWidth minus the area's width leaves a slot exactly
        // kSortArrowWidth wide at the left. A text area from x 4 to 93 (width 90) with a slot
        // width of 10 gives a slot from 4 to 13, and the text then starts at 14.
        paintArrow(painter, textArea.adjusted(0, 0, kSortArrowWidth - textArea.width(), 0),
                   arrow.value<Qt::SortOrder>());
        textArea.setLeft(textArea.left() + kSortArrowWidth);
    }
    painter.setPen(look_.textColor);
    painter.setFont(font());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     model()->headerData(column, orientation()).toString());
    painter.fillRect(cell.right() + 1, section.top(), kGridLineWidth, section.height(),
                     look_.gridLineColor);
    painter.fillRect(section.left(), cell.bottom() + 1, section.width(), kGridLineWidth,
                     look_.gridLineColor);
}

void TeamGridHeader::paintArrow(QPainter& painter, const QRect& slot, Qt::SortOrder order) const {
    // A triangle 7 pixels wide and 4 high, centred in the slot.
    const QPoint centre = slot.center();
    // Ascending puts the tip 2 pixels above the centre and the base 2 below, so it points up;
    // descending swaps them. Centred on (20, 10), ascending gives a tip at (20, 8) and base
    // corners at (17, 12) and (23, 12).
    const int tip = order == Qt::AscendingOrder ? centre.y() - 2 : centre.y() + 2;
    const int base = order == Qt::AscendingOrder ? centre.y() + 2 : centre.y() - 2;
    const QPoint points[] = {{centre.x(), tip}, {centre.x() - 3, base}, {centre.x() + 3, base}};
    painter.save();
    painter.setPen(look_.textColor);
    painter.setBrush(look_.textColor);
    painter.drawPolygon(points, 3);
    painter.restore();
}

void TeamGridHeader::mousePressEvent(QMouseEvent* event) {
    // The press is recorded from the global position, the same way a press in the cell area is
    // mapped.
    notePress(event->globalPosition());
    QHeaderView::mousePressEvent(event);
}

void TeamGridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click records the column again, so its release can sort a
    // second time.
    notePress(event->globalPosition());
    QHeaderView::mouseDoubleClickEvent(event);
}

void TeamGridHeader::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    noteRelease(event->globalPosition(), event->button());
}

bool TeamGridHeader::eventFilter(QObject* object, QEvent* event) {
    // A cell-area press is mapped by global position into the header viewport. This works because
    // both share the x axis, and logicalIndexAt on a horizontal header reads only x.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        notePress(static_cast<QMouseEvent*>(event)->globalPosition());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        noteRelease(mouse->globalPosition(), mouse->button());
    }
    return QHeaderView::eventFilter(object, event);  // the cells handle the click as well
}

void TeamGridHeader::notePress(QPointF globalPos) {
    // Past the last column this is -1, which noteRelease treats as no press.
    pressColumn_ = logicalIndexAt(viewport()->mapFromGlobal(globalPos).toPoint());
}

void TeamGridHeader::noteRelease(QPointF globalPos, Qt::MouseButton button) {
    const int pressColumn = pressColumn_;
    // Cleared before any check, so every release uses up the press, even one that does not sort.
    pressColumn_ = -1;
    const QPoint at = viewport()->mapFromGlobal(globalPos).toPoint();
    // A sort needs a recorded press, a shown header (the view hides it when the grid has no fixed
    // rows) and a release inside the header; a release over the cells does nothing.
    if (pressColumn < 0 || !isVisible() || !viewport()->rect().contains(at)) return;
    const int column = logicalIndexAt(at);
    if (column < 0) return;
    // The column's own width, without the grid line that closes it.
    if (headerReleaseSorts(pressColumn, column, at.x() - sectionViewportPosition(column),
                           sectionSize(column) - kGridLineWidth)) {
        // If kGridLineWidth were 1 and the column started at viewport x 50 with a section size of
        // 81, a release at x 60 would pass offset 10 and width 80.
        emit sortClicked(column, gridButton(button));
    }
}

}  // namespace trz
