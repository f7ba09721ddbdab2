#pragma once

#include <QPointer>
#include <QWidget>

#include "app/exportseam.h"

namespace trz {

// The real dialogs: the calendar dialog, the print preview with Qt's print dialog, and the
// progress dialog, modal over parent.
class QtExportSeam : public ExportSeam {
public:
    explicit QtExportSeam(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<ExportOptions> askCalendarOptions(const ExportOptions& initial,
                                                    const CalendarCheck& check) override;
    std::optional<ExportOptions> askScheduleCalendar(const ExportOptions& initial,
                                                     const CalendarCheck& check) override;
    PrintOutcome print(const SchedulePrinter& printer) override;
    bool printDocument(const std::function<void(QPrinter&)>& render) override;
    std::unique_ptr<WorkProgress> beginWork(const QString& label) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace trz
