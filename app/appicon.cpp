#include "appicon.h"

#include <QPainter>
#include <algorithm>

#include "widgets/palette.h"

namespace trz {

namespace {

constexpr int kDesignSize = 32;
constexpr int kRowTops[] = {13, 19, 25};

// A rectangle of the 32-unit design in pixels of an icon `size` wide: edges are rounded to the
// nearest pixel, and nothing shrinks below one pixel.
QRect designRect(int left, int top, int width, int height, int size) {
    const auto at = [size](int unit) { return (unit * size + kDesignSize / 2) / kDesignSize; };
    const int x0 = at(left);
    const int y0 = at(top);
    const int x1 = std::max(at(left + width), x0 + 1);
    const int y1 = std::max(at(top + height), y0 + 1);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

QImage appIconImage(int size) {
    const int line = std::max(1, size / kDesignSize);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(palette::kBlack);
    QPainter painter(&image);
    painter.fillRect(line, line, size - 2 * line, size - 2 * line, palette::kSkyBlue);
    painter.fillRect(designRect(4, 4, 24, 7, size), palette::kDarkBlue);
    painter.fillRect(designRect(8, 7, 16, 1, size), palette::kWhite);  // the heading's text
    for (int top : kRowTops) {
        const QRect row = designRect(4, top, 24, 4, size);
        // A row too thin for a frame and a white inside is white only.
        if (row.height() > 2 * line + 1) {
            painter.fillRect(row, palette::kBlack);
            painter.fillRect(row.adjusted(line, line, -line, -line), palette::kWhite);
        } else {
            painter.fillRect(row, palette::kWhite);
        }
    }
    return image;
}

QPixmap appIconPixmap() {
    return QPixmap::fromImage(appIconImage(kDesignSize));
}

QIcon appIcon() {
    return QIcon(appIconPixmap());
}

}  // namespace trz
