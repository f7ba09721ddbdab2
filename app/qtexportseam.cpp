#include "app/qtexportseam.h"

#include <QPrinter>

#include "app/calendardialog.h"
#include "app/printpreview.h"
#include "app/progressdialog.h"
#include "app/scheduleprinter.h"

namespace trz {

std::optional<ExportOptions> QtExportSeam::askCalendarOptions(const ExportOptions& initial) {
    CalendarDialog dialog(parent_);
    dialog.setOptions(initial);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.options();
}

// The preview comes first; its print button opens Qt's print dialog, then prints with a
// progress dialog.
bool QtExportSeam::print(const SchedulePrinter& schedule) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Расписание"));
    bool printed = false;
    PrintPreview preview(
        schedule, printer,
        [&] {
            const std::unique_ptr<WorkProgress> progress = beginWork(QStringLiteral("Печать…"));
            printed = schedule.render(printer, *progress);
        },
        parent_);
    preview.exec();
    return printed;
}

std::unique_ptr<WorkProgress> QtExportSeam::beginWork(const QString& label) {
    return std::make_unique<ProgressDialog>(parent_, label);
}

}  // namespace trz
