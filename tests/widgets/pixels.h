#pragma once

#include <QImage>
#include <QWidget>

// Helpers for tests that look at what a widget paints.
namespace pixels {

// The widget as it would be painted now, one image pixel per widget pixel.
inline QImage render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// The bounding box of the pixels inside area that differ from background: where the text is.
inline QRect inkBounds(const QImage& image, const QRect& area, const QColor& background) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

}  // namespace pixels
