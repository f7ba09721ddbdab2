#pragma once

#include <QDialog>

#include "schedule/exportoptions.h"

class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

namespace trz {

// Asks when the tours of a calendar export take place: the first tour's day, the days between
// tours, the start time and length of a game, and an optional venue. Starts on today, every 7
// days, 18:00, 90 minutes and no venue; setOptions() puts earlier answers in. The venue takes
// only what a name can hold (Windows-1251, no control characters).
class CalendarDialog : public QDialog {
    Q_OBJECT

public:
    explicit CalendarDialog(QWidget* parent = nullptr);

    void setOptions(const ExportOptions& options);
    // What the fields hold; always with a start date.
    ExportOptions options() const;

private:
    QDateEdit* firstDay_;
    QSpinBox* everyDays_;
    QTimeEdit* startTime_;
    QSpinBox* duration_;
    QLineEdit* venue_;
};

}  // namespace trz
