#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace trz {

// File names cross between Qt's dialogs and the core as the system's own bytes.
inline std::string toPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}
inline QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
}

}  // namespace trz
