#include "appicon.h"

#include <QPainter>

#include "widgets/palette.h"

QPixmap AppIconPixmap() {
    QPixmap pixmap(32, 32);
    pixmap.fill(trz::palette::SkyBlue);
    QPainter painter(&pixmap);
    painter.setPen(trz::palette::Black);
    painter.drawRect(0, 0, 31, 31);
    painter.fillRect(4, 4, 24, 7, trz::palette::DarkBlue);
    for (int top : {13, 19, 25}) {
        painter.fillRect(4, top, 24, 4, trz::palette::White);
        painter.drawRect(4, top, 23, 3);
    }
    painter.setPen(trz::palette::White);
    painter.drawLine(8, 7, 23, 7);  // the heading's text, as a stroke
    return pixmap;
}

QIcon AppIcon() { return QIcon(AppIconPixmap()); }
