#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/workprogress.h"
#include "schedule/exportoptions.h"

namespace trz {

class SchedulePrinter;
}  // namespace trz
class QPrinter;
namespace trz {

// The print, calendar and progress dialogs, behind one interface so tests answer them in
// advance (the file dialogs and message boxes go through DialogSeam).
class ExportSeam {
public:
    virtual ~ExportSeam() = default;

    // Asks when the tours take place, starting from initial; nothing when cancelled. The answer
    // has a start date.
    virtual std::optional<ExportOptions> askCalendarOptions(const ExportOptions& initial) = 0;
    // Lets the user preview the printer's pages and print them. Returns whether anything was
    // sent to a printer.
    virtual bool print(const SchedulePrinter& printer) = 0;
    // The same for a short document that render paints onto the printer in one go (the
    // standings table): Qt's own preview, which paints every page, suits a few pages.
    virtual bool printDocument(const std::function<void(QPrinter&)>& render) = 0;
    // Starts watching a long command described by label: a progress dialog with a Cancel button
    // that shows only once the work has taken more than about half a second. The command ends
    // when the result is destroyed.
    virtual std::unique_ptr<WorkProgress> beginWork(const QString& label) = 0;
};

}  // namespace trz
