#pragma once

#include <QObject>
#include <cstdint>

class QAbstractButton;
class QAction;
class QActionGroup;
class QMenu;

namespace trz {

// Any number of rounds trz-cli allows (1 to kMaxRounds), offered on the "Два круга" box without
// changing its caption: its context menu (right click or the menu key) lists "1 круг" to "10
// кругов" as checked items, the schedule's current count checked. Choosing 1 unticks the box, 2
// ticks it alone, more ticks it and keeps the choice; unticking the box clears the choice. The
// box ticked alone still means two rounds. The count chosen is shown in the box's tooltip and
// told to assistive technology as the box's description.
class RoundsMenu : public QObject {
    Q_OBJECT

public:
    // Installs itself on box, which must outlive it (it is the box's child).
    explicit RoundsMenu(QAbstractButton* box);

    // The rounds Generate lists: 1 unticked, the chosen number or 2 ticked.
    std::int32_t rounds() const;

    QMenu* menu() const { return menu_; }

private:
    void choose(QAction* choice);
    // Checks the item of the current count and says the count on the box.
    void showRounds();

    QAbstractButton* box_;
    QMenu* menu_;
    QActionGroup* choices_;
    std::int32_t chosen_ = 0;  // more than two rounds chosen; 0 for none
};

}  // namespace trz
