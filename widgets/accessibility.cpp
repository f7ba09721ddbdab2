#include "widgets/accessibility.h"

#include <QAccessible>

#include "widgets/scheduleview.h"
#include "widgets/scheduleviewaccessible.h"

namespace trz {

namespace {

QAccessibleInterface* programWidgetInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(ScheduleView::staticMetaObject.className())) {
        if (auto* view = qobject_cast<ScheduleView*>(object)) {
            return new ScheduleViewAccessible(view);
        }
    }
    return nullptr;
}

}  // namespace

QString plainCaption(const QString& caption) {
    const QString trimmed = caption.trimmed();
    if (trimmed.size() < 4 || !trimmed.startsWith(u":.") || !trimmed.endsWith(u".:")) {
        return caption;
    }
    return trimmed.sliced(2, trimmed.size() - 4).trimmed();
}

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(programWidgetInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace trz
