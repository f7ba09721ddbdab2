#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "app/exportseam.h"
#include "schedule/calendarplan.h"
#include "schedule/exportoptions.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace trz {

// Why a season cannot be laid out, in Russian, for the window.
QString calendarProblemText(const CalendarProblem& problem);

// Asks when and where the tours take place: the first tour's day (typed as it is shown, or picked
// from a calendar), the days between tours, the start times of a match day, the length of a game,
// the venues (one a line) and the days off (a date or a stretch a line). Starts on today, every 7
// days, 18:00, 90 minutes, no venue and no day off; setOptions() puts earlier answers in. The
// first day's text is selected when the dialog opens, so what is typed replaces it. OK reads every
// field: a value that cannot be used is named in the dialog, in Russian, and the dialog stays
// open; only usable answers close it.
//
// For the calendar export it goes on to the file ("Далее…"). As the schedule's calendar, which
// every export of the window carries, it is confirmed with "ОК" and has a third button, "Без
// дат", that takes the calendar away: the answer then has no start date.
class CalendarDialog : public QDialog {
    Q_OBJECT

public:
    enum class Purpose { CalendarExport, ScheduleCalendar };

    explicit CalendarDialog(QWidget* parent = nullptr, Purpose purpose = Purpose::CalendarExport);

    void setOptions(const ExportOptions& options);
    void setCheck(CalendarCheck check) { check_ = std::move(check); }

    // What the fields hold, or why one of them cannot be used (and the field is focused).
    struct Answer {
        std::optional<ExportOptions> options;
        QString problem;
    };
    Answer read();
    // The accepted answers; with a start date unless "Без дат" was pressed.
    ExportOptions options() const { return accepted_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showProblem(const QString& problem);
    void pickFirstDay();
    void acceptWithoutDates();

    QLineEdit* firstDay_;
    QToolButton* firstDayPicker_;
    QLineEdit* everyDays_;
    QLineEdit* startTimes_;
    QLineEdit* duration_;
    QPlainTextEdit* venues_;
    QPlainTextEdit* daysOff_;
    QLabel* problem_;
    QCalendarWidget* calendar_ = nullptr;
    CalendarCheck check_;
    ExportOptions initial_;
    ExportOptions accepted_;
};

}  // namespace trz
