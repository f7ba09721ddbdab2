#include "widgets/qtdialogseam.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "widgets/vclfilter.h"

std::optional<FileChoice> QtDialogSeam::executeSave(const QString& filter, int filterIndex,
                                                    const QString& fileName) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return execute(dialog, filter, filterIndex, fileName);
}

std::optional<FileChoice> QtDialogSeam::executeOpen(const QString& filter, int filterIndex,
                                                    const QString& fileName) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return execute(dialog, filter, filterIndex, fileName);
}

std::optional<FileChoice> QtDialogSeam::execute(QFileDialog& dialog, const QString& filter,
                                                int filterIndex, const QString& fileName) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The combo box shows each description as written; the patterns still filter the list.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // AnyFile also lets an open dialog confirm a name that does not exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList nameFilters = trz::vclfilter::toNameFilters(filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(trz::vclfilter::nameFilterAt(nameFilters, filterIndex));
    }
    if (!fileName.isEmpty()) {
        dialog.selectFile(fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return FileChoice{
        dialog.selectedFiles().constFirst(),
        trz::vclfilter::indexOfNameFilter(nameFilters, dialog.selectedNameFilter(), filterIndex)};
}

void QtDialogSeam::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent_);
    box.exec();
}

// Titled like the platform's message box: with the application's name.
void QtDialogSeam::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent_);
    box.exec();
}
