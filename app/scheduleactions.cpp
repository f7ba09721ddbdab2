#include "app/scheduleactions.h"

#include <QAction>
#include <QWidget>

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
      print_(makeAction(window, QStringLiteral("Печать…"), "PrintAction")),
      pdf_(makeAction(window, QStringLiteral("Экспорт в PDF…"), "PdfAction")),
      calendar_(
          makeAction(window, QStringLiteral("Экспорт в календарь (iCalendar)…"), "CalendarAction")),
      csv_(makeAction(window, QStringLiteral("Экспорт в CSV…"), "CsvAction")),
      json_(makeAction(window, QStringLiteral("Экспорт в JSON…"), "JsonAction")),
      results_(makeAction(window, QStringLiteral("Результаты…"), "ResultsAction")) {
    print_->setShortcut(QKeySequence::Print);
    print_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(print_);
}

void ScheduleActions::setAvailable(bool available) {
    for (QAction* action : actions()) action->setEnabled(available);
}

}  // namespace trz
