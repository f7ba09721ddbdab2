#include "app/scheduleactions.h"

#include <QAction>
#include <QWidget>

#include "app/uitext.h"
#include "app/windowtexts.h"

namespace trz {

namespace {

QAction* makeAction(QWidget* window, const QString& text, const char* name) {
    auto* action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(false);
    return action;
}

}  // namespace

ScheduleActions::ScheduleActions(QWidget* window)
    : QObject(window),
      scheduleCalendar_(
          makeAction(window, text(texts::kScheduleCalendar), "ScheduleCalendarAction")),
      print_(makeAction(window, text(texts::kPrint), "PrintAction")),
      pdf_(makeAction(window, text(texts::kExportPdf), "PdfAction")),
      calendar_(makeAction(window, text(texts::kExportCalendarAction), "CalendarAction")),
      csv_(makeAction(window, text(texts::kExportCsv), "CsvAction")),
      json_(makeAction(window, text(texts::kExportJson), "JsonAction")),
      results_(makeAction(window, text(texts::kResults), "ResultsAction")) {
    scheduleCalendar_->setCheckable(true);
    print_->setShortcut(QKeySequence::Print);
    print_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(print_);
}

void ScheduleActions::setAvailable(bool available, bool hasGames) {
    for (QAction* action : actions()) action->setEnabled(available);
    calendar_->setEnabled(available && hasGames);
    scheduleCalendar_->setEnabled(available && hasGames);
}

void ScheduleActions::showCalendarSet(bool set) {
    scheduleCalendar_->setChecked(set);
}

}  // namespace trz
