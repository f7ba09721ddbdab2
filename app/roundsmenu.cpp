#include "app/roundsmenu.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QMenu>

#include "app/uitext.h"
#include "app/windowtexts.h"
#include "schedule/generatedschedule.h"

namespace trz {

namespace {

// "1 круг", "3 круга", "5 кругов": the count with its noun in the right form.
QString roundsText(std::int32_t rounds) {
    const std::int32_t last = rounds % 10;
    const bool teens = rounds % 100 >= 11 && rounds % 100 <= 14;
    const char* form = teens                    ? texts::kRoundsMany
                       : last == 1              ? texts::kRoundsOne
                       : last >= 2 && last <= 4 ? texts::kRoundsChoice
                                                : texts::kRoundsMany;
    return text(form).arg(rounds);
}

}  // namespace

RoundsMenu::RoundsMenu(QAbstractButton* box)
    : QObject(box), box_(box), menu_(new QMenu(box)), choices_(new QActionGroup(this)) {
    menu_->setObjectName(QStringLiteral("RoundsMenu"));
    choices_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (std::int32_t rounds = 1; rounds <= kMaxRounds; ++rounds) {
        QAction* choice = menu_->addAction(roundsText(rounds));
        choice->setObjectName(QStringLiteral("Rounds%1").arg(rounds));
        choice->setCheckable(true);
        choice->setData(rounds);
        choices_->addAction(choice);
    }
    connect(choices_, &QActionGroup::triggered, this, &RoundsMenu::choose);
    connect(box_, &QAbstractButton::toggled, this, [this](bool ticked) {
        if (!ticked) chosen_ = 0;
        showRounds();
    });
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(box_->mapToGlobal(at)); });
    showRounds();
}

void RoundsMenu::choose(QAction* choice) {
    const std::int32_t rounds = choice->data().toInt();
    if (!choice->isChecked()) {
        // The checked count chosen again: a choice beyond two is taken back, the box stays.
        if (rounds == chosen_) chosen_ = 0;
    } else {
        chosen_ = rounds > 2 ? rounds : 0;
        box_->setChecked(rounds > 1);
    }
    showRounds();
}

std::int32_t RoundsMenu::rounds() const {
    if (!box_->isChecked()) return 1;
    return chosen_ > 0 ? chosen_ : 2;
}

void RoundsMenu::showRounds() {
    const std::int32_t count = rounds();
    for (QAction* choice : choices_->actions()) choice->setChecked(choice->data().toInt() == count);
    const QString said = text(texts::kRoundsChosen).arg(roundsText(count));
    box_->setToolTip(said);
    box_->setAccessibleDescription(said);
}

}  // namespace trz
