#include "app/qtexportseam.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/calendardialog.h"

namespace trz {

std::optional<ExportOptions> QtExportSeam::askCalendarOptions(const ExportOptions& initial,
                                                              const CalendarCheck& check) {
    CalendarDialog dialog(parent_);
    dialog.setOptions(initial);
    dialog.setCheck(check);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.options();
}

// The preview comes first; its print button opens Qt's print dialog.
bool QtExportSeam::print(const std::function<void(QPrinter&)>& render) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Расписание"));
    QPrintPreviewDialog preview(&printer, parent_);
    preview.setWindowTitle(QStringLiteral("Печать расписания"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render](QPrinter* target) { render(*target); });
    return preview.exec() == QDialog::Accepted;
}

}  // namespace trz
