#pragma once

#include <QPointer>
#include <QWidget>

#include "app/exportseam.h"

namespace trz {

// The real dialogs: the calendar dialog, and Qt's print preview with its print dialog, modal
// over parent.
class QtExportSeam : public ExportSeam {
public:
    explicit QtExportSeam(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<ExportOptions> askCalendarOptions(const ExportOptions& initial,
                                                    const CalendarCheck& check) override;
    bool print(const std::function<void(QPrinter&)>& render) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace trz
