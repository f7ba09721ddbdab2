#include "app/resultsquestions.h"

#include <QMessageBox>
#include <QPushButton>

namespace trz {

ResultsQuestions::Unsaved QtResultsQuestions::askUnsaved(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Результаты"), text,
                    QMessageBox::NoButton, parent_);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) return Unsaved::Save;
    if (box.clickedButton() == discard) return Unsaved::Discard;
    return Unsaved::Cancel;
}

bool QtResultsQuestions::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Результаты"), text,
                    QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace trz
