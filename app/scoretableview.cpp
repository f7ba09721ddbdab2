#include "app/scoretableview.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace trz {

ScoreTableView::ScoreTableView(int firstScoreColumn, QWidget* parent)
    : QTableView(parent), firstScore_(firstScoreColumn) {
    setTabKeyNavigation(true);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed | SelectedClicked);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setItemDelegate(new ScoreDelegate(this));
}

void ScoreTableView::commitEdit() {
    if (state() != EditingState) return;
    // A closed editor lingers hidden until it is deleted: the open one is the one not hidden.
    const QList<QLineEdit*> editors =
        viewport()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    const auto open = std::find_if(editors.begin(), editors.end(),
                                   [](const QLineEdit* editor) { return !editor->isHidden(); });
    if (open == editors.end()) return;
    commitData(*open);
    closeEditor(*open, QAbstractItemDelegate::NoHint);
}

QModelIndex ScoreTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveNext && action != MovePrevious) {
        return QTableView::moveCursor(action, modifiers);
    }
    if (!model() || model()->rowCount() == 0) return {};
    const QModelIndex current = currentIndex();
    const int second = firstScore_ + 1;
    int row = 0, column = firstScore_;
    if (current.isValid()) {
        row = current.row();
        const int at = current.column();
        if (action == MoveNext) {
            column = at < firstScore_ ? firstScore_ : at == firstScore_ ? second : firstScore_;
            if (at >= second) ++row;
        } else {
            column = at > second ? second : at == second ? firstScore_ : second;
            if (at <= firstScore_) --row;
        }
    } else if (action == MovePrevious) {
        return {};
    }
    if (row < 0 || row >= model()->rowCount()) return current;  // the ends stay put
    return model()->index(row, column);
}

void ScoreTableView::keyPressEvent(QKeyEvent* event) {
    // Tab steps through the scores; Ctrl+Tab leaves the table for the next control, as it leaves
    // Qt's text editors.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        QWidget::focusNextPrevChild(!back);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != EditingState) {
        const QModelIndex next = moveCursor(MoveNext, event->modifiers());
        if (next.isValid()) setCurrentIndex(next);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QWidget* ScoreDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                     const QModelIndex& /*index*/) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("ScoreEditor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), editor));
    return editor;
}

bool ScoreDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace trz
