#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace trz {

// The games table of the results window: only the two score columns take the cursor's steps.
// Tab and Enter go to the next score (the second of the game, then the first of the next
// game), Shift+Tab back, while editing or not; typing a digit starts editing the score. Ctrl+Tab
// (Ctrl+Shift+Tab) moves the focus on to the next (previous) control.
class ScoreTableView : public QTableView {
    Q_OBJECT

public:
    // The two score columns, first and second.
    ScoreTableView(int firstScoreColumn, QWidget* parent = nullptr);

    // Hands a score still being typed to the model and closes its editor, so that a command
    // (save, export, close) works on what the screen shows.
    void commitEdit();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int firstScore_;
};

// The score cells' editor: digits only, nine at most; Enter commits and goes on to the next
// score, as Tab does.
class ScoreDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

}  // namespace trz
