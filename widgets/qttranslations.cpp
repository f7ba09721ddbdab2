#include "widgets/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace trz {

namespace {

const char* const kTranslatorName = "trzQtTranslations";

}  // namespace

bool installQtTranslations() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return false;
    if (application->findChild<QTranslator*>(QLatin1String(kTranslatorName),
                                             Qt::FindDirectChildrenOnly) != nullptr) {
        return true;
    }
    auto* translator = new QTranslator(application);
    translator->setObjectName(QLatin1String(kTranslatorName));
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace trz
