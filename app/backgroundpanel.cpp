#include "backgroundpanel.h"

#include <QPainter>

#include "widgets/palette.h"

namespace trz {

BackgroundPanel::BackgroundPanel(const QColor& fill, QWidget* parent)
    : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(palette::kBlack);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace trz
