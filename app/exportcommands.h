#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/exportseam.h"
#include "app/scheduleprinter.h"
#include "schedule/exportcsv.h"
#include "schedule/exportics.h"
#include "schedule/exportjson.h"
#include "support/textlinewriter.h"

namespace trz {

class DialogSeam;
class SaveDialog;

inline const QString kPdfFilter = QStringLiteral("PDF файлы(*.pdf)|*.pdf");
inline const QString kCsvFilter = QStringLiteral("CSV файлы(*.csv)|*.csv");
inline const QString kJsonFilter = QStringLiteral("JSON файлы(*.json)|*.json");
inline const QString kIcsFilter = QStringLiteral("iCalendar файлы(*.ics)|*.ics");

// The listing box's print and export commands over the schedule the box shows, given as a tour
// source (see writeListing) and whether it has two rounds. Each asks what it needs (the
// calendar's dates, then a file name in the window's save dialog, the extension added when
// missing), writes the file atomically, and shows a write failure as "Сохранить" does; a
// cancelled question ends the command without a word.
class ExportCommands {
public:
    // The seams and the dialog must outlive the commands.
    ExportCommands(DialogSeam& dialogs, ExportSeam& exportSeam, SaveDialog& saveDialog)
        : dialogs_(dialogs), exportSeam_(&exportSeam), saveDialog_(saveDialog) {}

    void setExportSeam(ExportSeam& seam) { exportSeam_ = &seam; }
    // The answers the calendar dialog starts from: the last ones given.
    const ExportOptions& calendarOptions() const { return calendar_; }

    template <class TourSource>
    void print(const TourSource& tours, bool twoRounds) {
        const SchedulePrinter printer(printedTours(tours, twoRounds));
        exportSeam_->print([&printer](QPrinter& target) { renderOn(printer, target); });
    }

    template <class TourSource>
    void exportPdf(const TourSource& tours, bool twoRounds) {
        const std::optional<std::string> path = askFileName(kPdfFilter, ".pdf");
        if (path) writeBytes(*path, SchedulePrinter(printedTours(tours, twoRounds)).pdf());
    }

    template <class TourSource>
    void exportCsv(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const std::optional<std::string> path = askFileName(kCsvFilter, ".csv");
        if (!path) return;
        writeLines(*path, [&](TextLineWriter& sink) { return writeCsv(tours, {}, sink); });
    }

    template <class TourSource>
    void exportJson(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const std::optional<std::string> path = askFileName(kJsonFilter, ".json");
        if (!path) return;
        writeLines(*path, [&](TextLineWriter& sink) { return writeJson(tours, {}, sink); });
    }

    template <class TourSource>
    void exportCalendar(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const std::optional<ExportOptions> options = exportSeam_->askCalendarOptions(calendar_);
        if (!options) return;
        calendar_ = *options;
        if (checkExportOptions(*options, tours.tourCount(), tours.rounds(), true)) {
            showCalendarRefused();
            return;
        }
        const std::optional<std::string> path = askFileName(kIcsFilter, ".ics");
        if (!path) return;
        const auto stamp =
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        writeLines(*path,
                   [&](TextLineWriter& sink) { return writeIcs(tours, *options, stamp, sink); });
    }

private:
    static void renderOn(const SchedulePrinter& printer, QPrinter& target);
    // A name from the save dialog with extension (".pdf") added unless it ends so already, in
    // any case; nothing when cancelled.
    std::optional<std::string> askFileName(const QString& filter, std::string_view extension);
    // Streams the lines write produces (the export writers give UTF-8) into path, replacing it
    // only once all is written; a failure is shown. write returns whether its output went well.
    void writeLines(const std::string& path, const std::function<bool(TextLineWriter&)>& write);
    void writeBytes(const std::string& path, const QByteArray& bytes);
    void showCalendarRefused();

    DialogSeam& dialogs_;
    ExportSeam* exportSeam_;
    SaveDialog& saveDialog_;
    ExportOptions calendar_;
};

}  // namespace trz
