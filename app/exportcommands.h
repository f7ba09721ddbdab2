#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/exportseam.h"
#include "app/printsource.h"
#include "app/scheduleprinter.h"
#include "app/uitext.h"
#include "app/windowtexts.h"
#include "schedule/calendarplan.h"
#include "schedule/exportcsv.h"
#include "schedule/exportics.h"
#include "schedule/exportjson.h"
#include "support/textlinewriter.h"

namespace trz {

class DialogSeam;
class SaveDialog;

// The listing box's print and export commands over the schedule the box shows, given as a tour
// source (see writeListing) and whether it has two rounds. Each asks what it needs (the
// calendar's dates, then a file name in the window's save dialog, the extension added when
// missing), writes the file atomically with the calendar the user set (hasCalendar), and shows a
// write failure as "Сохранить" does; a cancelled question ends the command without a word. Files
// are streamed as they are made, under a progress dialog that shows when the work takes long;
// cancelled there, the command leaves the old file as it was.
class ExportCommands {
public:
    // The seams and the dialog must outlive the commands.
    ExportCommands(DialogSeam& dialogs, ExportSeam& exportSeam, SaveDialog& saveDialog)
        : dialogs_(dialogs), exportSeam_(&exportSeam), saveDialog_(saveDialog) {}

    void setExportSeam(ExportSeam& seam) { exportSeam_ = &seam; }
    // Qt's PDF writer keeps its file offsets in an int, so a PDF must stay under 2 GiB: a larger
    // one is refused, the old file kept. Tests lower the limit.
    void setPdfByteLimit(std::int64_t bytes) { pdfByteLimit_ = bytes; }
    // The answers the calendar dialog starts from: the last ones given.
    const ExportOptions& calendarOptions() const { return calendar_; }

    // The calendar every export carries: dates, times and venues set with the schedule calendar
    // command or by the last calendar export, none before. It stays for the next schedules,
    // whose exports check that it fits them.
    bool hasCalendar() const { return calendar_.startDate.has_value(); }

    // Asks for the schedule's calendar (or its removal: "Без дат").
    template <class TourSource>
    void setCalendar(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const ScheduleShape shape = scheduleShape(tours.tours(), tours.rounds());
        if (shape.gamesPerTour == 0) return showNoGames();
        const std::optional<ExportOptions> options = exportSeam_->askScheduleCalendar(
            calendar_,
            [&shape](const ExportOptions& answer) { return calendarRefusal(answer, shape); });
        if (options) calendar_ = *options;
    }

    template <class TourSource>
    void print(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const ExportOptions options = exportOptions();
        const std::optional<CalendarPlan> plan = fittingPlan(options, tours);
        if (!plan) return;
        const SchedulePrintSource source(tours, *plan, options);
        if (exportSeam_->print(SchedulePrinter(source)) == PrintOutcome::Failed) showPrintFailed();
    }

    template <class TourSource>
    void exportPdf(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const ExportOptions options = exportOptions();
        const std::optional<CalendarPlan> plan = fittingPlan(options, tours);
        if (!plan) return;
        const std::optional<std::string> path = askFileName(text(texts::kPdfFilter), ".pdf");
        if (!path) return;
        const SchedulePrintSource source(tours, *plan, options);
        writePdf(*path, SchedulePrinter(source));
    }

    template <class TourSource>
    void exportCsv(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const ExportOptions options = exportOptions();
        if (!fittingPlan(options, tours)) return;
        const std::optional<std::string> path = askFileName(text(texts::kCsvFilter), ".csv");
        if (!path) return;
        writeLines(*path, text(texts::kExportCsv),
                   [&](TextLineWriter& sink) { return writeCsv(tours, options, sink); });
    }

    template <class TourSource>
    void exportJson(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const ExportOptions options = exportOptions();
        if (!fittingPlan(options, tours)) return;
        const std::optional<std::string> path = askFileName(text(texts::kJsonFilter), ".json");
        if (!path) return;
        writeLines(*path, text(texts::kExportJson),
                   [&](TextLineWriter& sink) { return writeJson(tours, options, sink); });
    }

    template <class TourSource>
    void exportCalendar(const TourSource& tours, bool /*twoRounds: the schedule knows*/) {
        const ScheduleShape shape = scheduleShape(tours.tours(), tours.rounds());
        if (shape.gamesPerTour == 0) return showNoGames();
        const std::optional<ExportOptions> options = exportSeam_->askCalendarOptions(
            calendar_,
            [&shape](const ExportOptions& answer) { return calendarRefusal(answer, shape); });
        if (!options) return;
        calendar_ = *options;
        const std::optional<std::string> path = askFileName(text(texts::kIcsFilter), ".ics");
        if (!path) return;
        const auto stamp =
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        writeLines(*path, text(texts::kExportCalendar),
                   [&](TextLineWriter& sink) { return writeIcs(tours, *options, stamp, sink); });
    }

private:
    // A name from the save dialog with extension (".pdf") added unless it ends so already, in
    // any case; nothing when cancelled.
    std::optional<std::string> askFileName(const QString& filter, std::string_view extension);
    // Streams the lines write produces (the export writers give UTF-8) into path, replacing it
    // only once all is written; a failure is shown. write returns whether its output went well.
    // The progress counts the bytes written.
    void writeLines(const std::string& path, const QString& label,
                    const std::function<bool(TextLineWriter&)>& write);
    // The printer's pages as a PDF into path, a page at a time; a failure is shown.
    void writePdf(const std::string& path, const SchedulePrinter& printer);
    // Why the calendar cannot be planned with these answers, in Russian, or nothing.
    static std::optional<QString> calendarRefusal(const ExportOptions& options,
                                                  const ScheduleShape& shape);
    // What the CSV, JSON, print and PDF are made with: with a calendar, each game's day, time
    // and venue and each tour's resting team, as trz-cli writes them given --start and --time;
    // without one, the games alone.
    ExportOptions exportOptions() const;
    // The plan of options over the schedule; nothing, and the reason said, when the calendar
    // does not fit it (a schedule generated after the calendar was set).
    template <class TourSource>
    std::optional<CalendarPlan> fittingPlan(const ExportOptions& options, const TourSource& tours) {
        CalendarPlan plan(options, scheduleShape(tours.tours(), tours.rounds()));
        if (plan.problem()) {
            showCalendarDoesNotFit(*plan.problem());
            return std::nullopt;
        }
        return plan;
    }
    void showCalendarDoesNotFit(const CalendarProblem& problem);
    void showNoGames();
    // A printer that could not be started: said, so the user does not wait for pages.
    void showPrintFailed();

    DialogSeam& dialogs_;
    ExportSeam* exportSeam_;
    SaveDialog& saveDialog_;
    ExportOptions calendar_;
    // Room left below 2 GiB for what the writer adds at the end (the fonts, the page tree).
    std::int64_t pdfByteLimit_ = (std::int64_t(1) << 31) - (std::int64_t(1) << 28);
};

}  // namespace trz
