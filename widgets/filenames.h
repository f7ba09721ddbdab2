#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace trz {

// File names cross between Qt (dialogs, the command line, QFile) and the core as the system's
// own bytes, in the locale's 8-bit encoding: the one place that converts them. The core's
// interfaces speak std::string.
inline std::string toPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}
inline QString fromPath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
}

}  // namespace trz
