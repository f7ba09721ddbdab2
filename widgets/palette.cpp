#include "widgets/palette.h"

#include <QStringList>

namespace trz::palette {

namespace {

// Liberation Sans has Arial's metrics; DejaVu Sans stands in when it is missing. The bitmap
// "MS Sans Serif" has no free twin, so the windows use the same sans at its pixel height.
QFont sansFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QPalette windowPalette(QPalette base) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        base.setColor(role, kBlack);
    }
    base.setColor(QPalette::Base, kSkyBlue);
    return base;
}

QFont windowFont() {
    return sansFont(11);
}

QFont listingFont() {
    return sansFont(13);
}

}  // namespace trz::palette
