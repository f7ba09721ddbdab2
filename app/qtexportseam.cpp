#include "app/qtexportseam.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>

#include "app/calendardialog.h"
#include "app/printpreview.h"
#include "app/progressdialog.h"
#include "app/scheduleprinter.h"
#include "app/uitext.h"
#include "app/windowtexts.h"

namespace trz {

namespace {

std::optional<ExportOptions> askCalendar(QWidget* parent, CalendarDialog::Purpose purpose,
                                         const ExportOptions& initial, const CalendarCheck& check) {
    CalendarDialog dialog(parent, purpose);
    dialog.setOptions(initial);
    dialog.setCheck(check);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.options();
}

}  // namespace

std::optional<ExportOptions> QtExportSeam::askCalendarOptions(const ExportOptions& initial,
                                                              const CalendarCheck& check) {
    return askCalendar(parent_, CalendarDialog::Purpose::CalendarExport, initial, check);
}

std::optional<ExportOptions> QtExportSeam::askScheduleCalendar(const ExportOptions& initial,
                                                               const CalendarCheck& check) {
    return askCalendar(parent_, CalendarDialog::Purpose::ScheduleCalendar, initial, check);
}

// The preview comes first; its print button opens Qt's print dialog, then prints with a
// progress dialog. What printing throws is carried out of the preview's event loop, which it
// must not cross, and thrown again to the command that asked.
PrintOutcome QtExportSeam::print(const SchedulePrinter& schedule) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(text(texts::kScheduleDocument));
    PrintOutcome printed = PrintOutcome::NotPrinted;
    std::exception_ptr failure;
    PrintPreview preview(
        schedule, printer,
        [&] {
            try {
                const std::unique_ptr<WorkProgress> progress = beginWork(text(texts::kPrint));
                printed = schedule.render(printer, *progress);
            } catch (...) {
                failure = std::current_exception();
            }
        },
        parent_);
    preview.exec();
    if (failure) std::rethrow_exception(failure);
    return printed;
}

bool QtExportSeam::printDocument(const std::function<void(QPrinter&)>& render) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(text(texts::kTableDocument));
    QPrintPreviewDialog preview(&printer, parent_);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render](QPrinter* target) { render(*target); });
    return preview.exec() == QDialog::Accepted;
}

std::unique_ptr<WorkProgress> QtExportSeam::beginWork(const QString& label) {
    return std::make_unique<ProgressDialog>(parent_, label);
}

}  // namespace trz
