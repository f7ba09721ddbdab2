#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace trz {

// The listing box's print and export commands as actions, for its context menu. They start
// disabled: the window enables them once a schedule has been generated. Print also answers
// Ctrl+P anywhere in the window.
class ScheduleActions : public QObject {
    Q_OBJECT

public:
    // The actions belong to window; Ctrl+P is added to it.
    explicit ScheduleActions(QWidget* window);

    // "Календарь игр…": the dates, times and venues every export carries; checked while set.
    QAction* scheduleCalendarAction() const { return scheduleCalendar_; }
    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return pdf_; }
    QAction* calendarAction() const { return calendar_; }
    QAction* csvAction() const { return csv_; }
    QAction* jsonAction() const { return json_; }
    // "Результаты…": the season's scores and standings in a window of their own.
    QAction* resultsAction() const { return results_; }
    // In menu order.
    QList<QAction*> actions() const {
        return {scheduleCalendar_, print_, pdf_, calendar_, csv_, json_, results_};
    }

    // A schedule without games has no calendar: an event needs a game.
    void setAvailable(bool available, bool hasGames = true);
    void showCalendarSet(bool set);

private:
    QAction* scheduleCalendar_;
    QAction* print_;
    QAction* pdf_;
    QAction* calendar_;
    QAction* csv_;
    QAction* json_;
    QAction* results_;
};

}  // namespace trz
