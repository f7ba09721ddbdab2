#include "buttonstyle.h"

#include <QPushButton>
#include <typeinfo>

#include "widgets/colorbutton.h"
#include "widgets/palette.h"

namespace trz {

void applyButtonStyle(const QList<QWidget*>& windows, std::uint32_t style) {
    for (QWidget* window : windows) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (typeid(*button) != typeid(QPushButton)) continue;  // exactly the plain class
            if (style & kFlatButtonStyle) button->setFlat(true);
            button->update();
        }
    }
}

void applyColorButtonColours(const QList<QWidget*>& windows) {
    for (QWidget* window : windows) {
        for (ColorButton* button : window->findChildren<ColorButton*>()) {
            if (typeid(*button) != typeid(ColorButton)) continue;  // a derived class keeps its own
            button->setHoverColor(palette::kDarkBlue);
            button->setPressColor(palette::kMiddleBlue);
            button->setRestColor(palette::kSkyBlue);
        }
    }
}

}  // namespace trz
