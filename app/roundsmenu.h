#pragma once

#include <QObject>
#include <cstdint>

class QAbstractButton;
class QAction;
class QActionGroup;
class QMenu;

namespace trz {

// More rounds than two, offered on the "Два круга" box without changing it: its context menu
// (right click or the menu key) holds "3 круга" and "4 круга" as checked items. Choosing one ticks
// the box; unticking the box clears the choice. The box ticked alone still means two rounds.
class RoundsMenu : public QObject {
    Q_OBJECT

public:
    // Installs itself on box, which must outlive it (it is the box's child).
    explicit RoundsMenu(QAbstractButton* box);

    // The rounds Generate lists: 1 unticked, the chosen number or 2 ticked.
    std::int32_t rounds() const;

    QMenu* menu() const { return menu_; }

private:
    QAbstractButton* box_;
    QMenu* menu_;
    QActionGroup* choices_;
};

}  // namespace trz
