#include "advfunctions.h"

#include <QPushButton>
#include <typeinfo>

#include "widgets/colorbtn.h"
#include "widgets/palette.h"

void ApplyButtonStyle(const QList<QWidget*>& windows, std::uint32_t Style) {
    for (QWidget* window : windows) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (typeid(*button) != typeid(QPushButton)) continue;  // exactly the plain class
            if (Style & BS_FLAT) button->setFlat(true);
            button->update();
        }
    }
}

void ApplyColorButtonColours(const QList<QWidget*>& windows) {
    for (QWidget* window : windows) {
        for (TColorBtn* button : window->findChildren<TColorBtn*>()) {
            if (typeid(*button) != typeid(TColorBtn)) continue;  // a derived class keeps its own
            button->setButtonColorDown(trz::palette::DarkBlue);
            button->setButtonColorPress(trz::palette::MiddleBlue);
            button->setButtonColorUp(trz::palette::SkyBlue);
        }
    }
}
