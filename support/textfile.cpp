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

struct AtomicFile::Impl {
    QSaveFile file;
    std::string writeError;
};

AtomicFile::AtomicFile(const std::string& path) : path_(path), impl_(new Impl) {
    impl_->file.setFileName(toQtPath(path));
    // Without this, QSaveFile would write in place when it may not create files in the folder,
    // and a failure half-way would leave a damaged file.
    impl_->file.setDirectWriteFallback(false);
}

AtomicFile::~AtomicFile() {
    if (impl_->file.isOpen()) impl_->file.cancelWriting();
    delete impl_;
}

Status AtomicFile::open() {
    if (!impl_->file.open(QIODevice::WriteOnly)) {
        return Status::Error(path_, impl_->file.errorString().toStdString());
    }
    return Status::Ok();
}

bool AtomicFile::write(std::string_view bytes) {
    if (!impl_->writeError.empty()) return false;
    if (impl_->file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        impl_->writeError = impl_->file.errorString().toStdString();
        impl_->file.cancelWriting();
        return false;
    }
    return true;
}

Status AtomicFile::commit() {
    if (!impl_->writeError.empty()) return Status::Error(path_, impl_->writeError);
    if (!impl_->file.commit()) return Status::Error(path_, impl_->file.errorString().toStdString());
    return Status::Ok();
}

Status writeFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    if (Status status = file.open(); !status.ok()) return status;
    file.write(bytes);
    return file.commit();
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
    if (status.ok()) lines = StringList::fromText(bytes);
    return status;
}

}  // namespace trz
