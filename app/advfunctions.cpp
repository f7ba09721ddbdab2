#include "advfunctions.h"

#include <QPushButton>

#include "widgets/colorbtn.h"
#include "widgets/palette.h"

void ApplyButtonStyle(const QList<QWidget*>& windows, std::uint32_t Style) {
    for (QWidget* window : windows) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->metaObject() != &QPushButton::staticMetaObject)
                continue;
            if (Style & BS_FLAT)
                button->setFlat(true);
            button->update();
        }
    }
}

void ApplyColorButtonColours(const QList<QWidget*>& windows) {
    for (QWidget* window : windows) {
        for (TColorBtn* button : window->findChildren<TColorBtn*>()) {
            if (button->metaObject() != &TColorBtn::staticMetaObject)
                continue;
            button->setButtonColorDown(trz::palette::DarkBlue);
            button->setButtonColorPress(trz::palette::MiddleBlue);
            button->setButtonColorUp(trz::palette::SkyBlue);
        }
    }
}
