#include "app/resultsquestions.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/resultstexts.h"
#include "app/uitext.h"

namespace trz {

ResultsQuestions::Unsaved QtResultsQuestions::askUnsaved(const QString& question) {
    QMessageBox box(QMessageBox::Question, text(resultstexts::kTitle), question,
                    QMessageBox::NoButton, parent_);
    QPushButton* save = box.addButton(text(resultstexts::kSaveButton), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(text(resultstexts::kDiscardButton), QMessageBox::DestructiveRole);
    box.addButton(text(resultstexts::kCancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) return Unsaved::Save;
    if (box.clickedButton() == discard) return Unsaved::Discard;
    return Unsaved::Cancel;
}

bool QtResultsQuestions::askYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, text(resultstexts::kTitle), question,
                    QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(text(resultstexts::kYesButton), QMessageBox::YesRole);
    box.addButton(text(resultstexts::kNoButton), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtResultsQuestions::askText(const QString& question,
                                                   const QString& current) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, text(resultstexts::kTitle), question,
                                                 QLineEdit::Normal, current, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

}  // namespace trz
