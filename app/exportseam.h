#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "schedule/exportoptions.h"

class QPrinter;

namespace trz {

// Looks at calendar answers against the schedule (does a tour fit its days?): the reason in
// Russian, or nothing.
using CalendarCheck = std::function<std::optional<QString>(const ExportOptions&)>;

// The print and calendar dialogs, behind one interface so tests answer them in advance (the
// file dialogs and message boxes go through DialogSeam).
class ExportSeam {
public:
    virtual ~ExportSeam() = default;

    // Asks when the tours take place, starting from initial; nothing when cancelled. The answer
    // has a start date and passed check: answers it refuses keep the question open.
    virtual std::optional<ExportOptions> askCalendarOptions(const ExportOptions& initial,
                                                            const CalendarCheck& check) = 0;
    // Lets the user print: render paints the pages onto the printer it is given, as often as
    // the dialog needs (a preview repaints). Returns whether anything was sent to a printer.
    virtual bool print(const std::function<void(QPrinter&)>& render) = 0;
};

}  // namespace trz
