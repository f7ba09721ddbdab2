#include "tshape.h"

#include <QPainter>

#include "widgets/palette.h"

TShape::TShape(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(trz::palette::Black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
