#include "textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace trz {
namespace {

QString toQtPath(const std::string& path) {
    return QString::fromLocal8Bit(path.data(), qsizetype(path.size()));
}

}  // namespace

Status writeFileAtomically(const std::string& path, std::string_view bytes) {
    QSaveFile file(toQtPath(path));
    // Without this, QSaveFile would write in place when it may not create files in the folder,
    // and a failure half-way would leave a damaged file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return Status::Error(path, file.errorString().toStdString());
    }
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return Status::Error(path, reason);
    }
    if (!file.commit()) {
        return Status::Error(path, file.errorString().toStdString());
    }
    return Status::Ok();
}

Status writeStringList(const std::string& path, const StringList& lines) {
    return writeFileAtomically(path, lines.toText());
}

Status readFile(const std::string& path, std::string& bytes) {
    QFile file(toQtPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return Status::Error(path, file.errorString().toStdString());
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Status::Error(path, file.errorString().toStdString());
    }
    bytes.assign(data.constData(), std::size_t(data.size()));
    return Status::Ok();
}

Status readStringList(const std::string& path, StringList& lines) {
    std::string bytes;
    Status status = readFile(path, bytes);
    if (status.ok())
        lines = StringList::fromText(bytes);
    return status;
}

}  // namespace trz
