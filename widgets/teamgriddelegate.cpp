/*
 * Draws each team cell in GridLook colours and edits it in place with a frameless QLineEdit.
 * paint() and updateEditorGeometry() share one rule: the last kGridLineWidth pixels on the right
 * and bottom belong to the grid lines, so the editor covers the cell and leaves its lines showing.
 * setEditorData fills the editor through AnsiValidator::setEditorText, and setModelData hands its
 * text to the model as EditRole. A character the installed validator rejects is passed on as
 * characterRefused. eventFilter decides how Enter and Tab end an edit.
 */
#include "widgets/teamgriddelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <limits>

#include "widgets/ansivalidator.h"
#include "widgets/teamgridmodel.h"

namespace trz {

void TeamGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // Taken from the model rather than option.state, so the current cell keeps its colours whether
    // or not the view has focus.
    const bool current = index.data(TeamGridModel::CurrentCellRole).toBool();
    // The cell proper; its last column and row of pixels carry the grid lines.
    const QRect cell = option.rect.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth);
    // Saving and restoring keeps the pen and font set here from carrying over to the next item
    // painted with the same painter.
    painter->save();
    painter->fillRect(cell, current ? look_.selectionColor : look_.cellColor);
    painter->setPen(current ? look_.selectionFontColor : look_.textColor);
    painter->setFont(option.font);
    painter->drawText(cell.adjusted(kGridTextIndent, 0, -kGridTextIndent, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    // The right line spans the full height of option.rect and the bottom line the full width, so
    // the corner is filled twice in the same colour. If kGridLineWidth were 1 and option.rect ran
    // from x 0 with width 100, cell.right() would be 98 and the line would fill column 99.
    painter->fillRect(
        QRect(cell.right() + 1, option.rect.top(), kGridLineWidth, option.rect.height()),
        look_.gridLineColor);
    painter->fillRect(
        QRect(option.rect.left(), cell.bottom() + 1, option.rect.width(), kGridLineWidth),
        look_.gridLineColor);
    painter->restore();
}

QWidget* TeamGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(option.font);
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Base, look_.cellColor);
    colours.setColor(QPalette::Text, look_.textColor);
    editor->setPalette(colours);
    // A name has no length limit.
    editor->setMaxLength(std::numeric_limits<int>::max());
    AnsiValidator* validator = AnsiValidator::install(editor);
    // The connection is made once per editor and goes away with that editor's validator.
    connect(validator, &AnsiValidator::rejected, this, &TeamGridDelegate::characterRefused);
    return editor;
}

void TeamGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The cast relies on createEditor always making a QLineEdit.
    AnsiValidator::setEditorText(static_cast<QLineEdit*>(editor),
                                 index.data(Qt::EditRole).toString());
}

void TeamGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    // The text goes in unchecked; the model can still refuse it, and its false return is not
    // looked at here.
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void TeamGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    // Uses the same inset as paint(), so an open editor leaves the grid lines visible.
    editor->setGeometry(option.rect.adjusted(0, 0, -kGridLineWidth, -kGridLineWidth));
}

bool TeamGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // Only key presses are handled here; Escape and every other event go to the base filter.
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The base delegate commits Enter later, from the event loop; a command that
                // follows at once must already see the new name.
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                // Returning true swallows the key, so the view does not act on it as well.
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // No tabbing between cells: the focus leaves the grid, and leaving commits.
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                // Returning false lets the Tab go on after the editor has been asked to close, so
                // the usual focus change still happens.
                return false;
            default:
                break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace trz
