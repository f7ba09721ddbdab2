#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "support/namelines.h"
#include "support/status.h"
#include "teamfile/loadresult.h"

namespace trz {

// The texts of the main window's message boxes, made from windowtexts.h.

// The filters the file dialogs show.
QString teamListFilter();
QString listingFilter();
QString htmlFilter();

// The system's reason for a failed file operation, in Russian for the common causes (no such
// file, permission, no space, read-only file system, a folder, a long name, a symbolic link
// loop, a file too large ...); any other reason as the system gives it.
QString systemReasonText(const std::string& reason);

// A file that could not be created: "Cannot create file "<path>". <reason>."; one that failed
// while being written (disk full, quota): "Stream write error." and, on the next line, the file
// and the reason. The old file is intact either way.
QString fileErrorText(const Status& status);

// A team list that could not be loaded: which file, and why, in the user's language.
QString loadFailedText(const QString& fileName, const LoadResult& result);
// A team list that was not opened, for the reason given.
QString loadRefusedText(const QString& fileName, const QString& reason);

// A pasted or dropped line that cannot be a team name: which line and why, in Russian; source
// (a dropped file's name) leads when given. Nothing was pasted.
QString nameLineRefusedText(const NameLineRefusal& refusal, const QString& source = {});
// A dropped file that could not be read, for the system's reason or another given one.
QString readFailedText(const Status& status);
QString readFailedText(const QString& fileName, const QString& reason);

// One message for the files of a drop (or the command line) that were not taken: the first
// few in full, the names of the rest. total is how many files there were.
QString refusedFilesText(const QStringList& refusals, const QStringList& refusedNames,
                         qsizetype total);

}  // namespace trz
