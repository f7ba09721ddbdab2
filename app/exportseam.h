#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/workprogress.h"
#include "schedule/exportoptions.h"

namespace trz {

class SchedulePrinter;
enum class PrintOutcome;  // see SchedulePrinter::render
}  // namespace trz
class QPrinter;
namespace trz {

// Looks at calendar answers against the schedule (does a tour fit its days?): the reason in
// Russian, or nothing.
using CalendarCheck = std::function<std::optional<QString>(const ExportOptions&)>;

// The print, calendar and progress dialogs, behind one interface so tests answer them in
// advance (the file dialogs and message boxes go through DialogSeam).
class ExportSeam {
public:
    virtual ~ExportSeam() = default;

    // Asks when the tours take place, starting from initial; nothing when cancelled. The answer
    // has a start date and passed check: answers it refuses keep the question open.
    virtual std::optional<ExportOptions> askCalendarOptions(const ExportOptions& initial,
                                                            const CalendarCheck& check) = 0;
    // Asks for the schedule's calendar, which every export carries, starting from initial:
    // nothing when cancelled, an answer without a start date when the user takes the calendar
    // away, otherwise one with a start date that passed check.
    virtual std::optional<ExportOptions> askScheduleCalendar(const ExportOptions& initial,
                                                             const CalendarCheck& check) = 0;
    // Lets the user preview the printer's pages and print them: Printed when the pages went to
    // the printer, NotPrinted when the user closed the preview or cancelled the printing, Failed
    // when the printer could not be started (the command then says so).
    virtual PrintOutcome print(const SchedulePrinter& printer) = 0;
    // The same for a short document that render paints onto the printer in one go (the
    // standings table): Qt's own preview, which paints every page, suits a few pages.
    virtual bool printDocument(const std::function<void(QPrinter&)>& render) = 0;
    // Starts watching a long command described by label: a progress dialog with a Cancel button
    // that shows only once the work has taken more than about half a second. The command ends
    // when the result is destroyed.
    virtual std::unique_ptr<WorkProgress> beginWork(const QString& label) = 0;
};

}  // namespace trz
