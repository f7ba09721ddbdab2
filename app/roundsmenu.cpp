#include "app/roundsmenu.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QMenu>

#include "app/uitext.h"
#include "app/windowtexts.h"

namespace trz {

RoundsMenu::RoundsMenu(QAbstractButton* box)
    : QObject(box), box_(box), menu_(new QMenu(box)), choices_(new QActionGroup(this)) {
    menu_->setObjectName(QStringLiteral("RoundsMenu"));
    choices_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const int rounds : {3, 4}) {
        QAction* choice = menu_->addAction(text(texts::kRoundsChoice).arg(rounds));
        choice->setObjectName(QStringLiteral("Rounds%1").arg(rounds));
        choice->setCheckable(true);
        choice->setData(rounds);
        choices_->addAction(choice);
    }
    connect(choices_, &QActionGroup::triggered, this, [this](QAction* choice) {
        if (choice->isChecked()) box_->setChecked(true);
    });
    connect(box_, &QAbstractButton::toggled, this, [this](bool ticked) {
        if (ticked) return;
        if (QAction* chosen = choices_->checkedAction()) chosen->setChecked(false);
    });
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(box_->mapToGlobal(at)); });
}

std::int32_t RoundsMenu::rounds() const {
    if (!box_->isChecked()) return 1;
    const QAction* chosen = choices_->checkedAction();
    return chosen ? chosen->data().toInt() : 2;
}

}  // namespace trz
