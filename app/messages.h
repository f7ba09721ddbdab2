#pragma once

#include <QString>

#include "support/namelines.h"
#include "support/status.h"
#include "teamfile/loadresult.h"

namespace trz {

// The filters the file dialogs show: "description|pattern" pairs.
inline const QString kTeamListFilter = QStringLiteral("TRZ файлы(*.trz)|*.trz");
inline const QString kListingFilter =
    QStringLiteral("Любые файлы(*.*)|*.*|Тестовые файлы(*.txt)|*.txt");
inline const QString kHtmlFilter = QStringLiteral("HTML файлы(*.html)|*.html");

// A file that could not be created: "Cannot create file "<path>". <reason>."; one that failed
// while being written (disk full, quota): "Stream write error." and, on the next line, the file
// and the reason. The old file is intact either way.
QString fileErrorText(const trz::Status& status);

// A team list that could not be loaded: which file, and why, in the user's language.
QString loadFailedText(const QString& fileName, const trz::LoadResult& result);

// A pasted or dropped line that cannot be a team name: which line and why, in Russian; source
// (a dropped file's name) leads when given. Nothing was pasted.
QString nameLineRefusedText(const trz::NameLineRefusal& refusal, const QString& source = {});
// A dropped file that could not be read.
QString readFailedText(const trz::Status& status);

}  // namespace trz
