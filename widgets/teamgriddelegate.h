#pragma once

#include <QStyledItemDelegate>

#include "widgets/gridlook.h"

namespace trz {

// Paints the team cells and provides their in-place editor. A cell is filled with the grid's
// colour, or with the selection colours when it is the grid's current cell (focused or not),
// and closed by a grid line on its right and bottom. The editor is a frameless one-line edit that
// refuses control characters and characters Windows-1251 cannot hold (AnsiValidator, with its
// tool-tip hint); a pasted text with line breaks keeps its first line.
// Enter commits and closes at once; Tab commits and lets the focus move on; Escape closes
// without writing; losing the focus commits (the base delegate's rule).
class TeamGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setLook(const GridLook& look) { look_ = look; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // The editor refused a typed or pasted character.
    void characterRefused(const QString& character) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    GridLook look_;
};

}  // namespace trz
