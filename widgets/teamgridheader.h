#pragma once

#include <QHeaderView>

#include "grid/headerclick.h"
#include "widgets/gridlook.h"

namespace trz {

// The team grid's fixed header row: one cell per column in the header colour, closed by grid
// lines, with the header texts of the model and, at the left end of the sort column's cell, an
// arrow pointing up (ascending) or down (descending). The user can neither resize nor move
// columns.
//
// It also recognises a sorting click: a mouse button pressed anywhere in a column (header or
// cells, once watchCells() names the cell area) and released over the header of that same
// column, more than kHeaderBorderZone pixels from its left and right edges. The second
// press of a double click is a press like the first, so a double click sorts twice.
class TeamGridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TeamGridHeader(QWidget* parent = nullptr);

    void setLook(const GridLook& look);
    // Presses in area (the view's cell viewport, sharing the header's x axis) count as presses
    // in their column.
    void watchCells(QWidget* area);

    QSize sizeHint() const override;

signals:
    void sortClicked(int column, MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void paintCell(QPainter& painter, int column) const;
    void paintArrow(QPainter& painter, const QRect& slot, Qt::SortOrder order) const;
    void notePress(QPointF globalPos);
    void noteRelease(QPointF globalPos, Qt::MouseButton button);

    GridLook look_;
    int pressColumn_ = -1;
};

}  // namespace trz
