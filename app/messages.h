#pragma once

#include <QString>

#include "support/status.h"
#include "teamfile/loadresult.h"

// The filters the file dialogs show: "description|pattern" pairs.
inline const QString kTeamListFilter = QStringLiteral("TRZ файлы(*.trz)|*.trz");
inline const QString kListingFilter =
    QStringLiteral("Любые файлы(*.*)|*.*|Тестовые файлы(*.txt)|*.txt");
inline const QString kHtmlFilter = QStringLiteral("HTML файлы(*.html)|*.html");

// A file that could not be created or written: "Cannot create file "<path>". <reason>.", the
// system's reason ending in a full stop.
QString CannotCreateFileText(const trz::Status& status);

// A team list that could not be loaded: which file, and why, in the user's language.
QString LoadFailedText(const QString& fileName, const trz::LoadResult& result);
