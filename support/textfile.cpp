#include "textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>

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
    // Unbuffered, so every short write shows at write() instead of vanishing in a final flush
    // that QSaveFile would not report.
    if (!impl_->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Status::Error(path_, impl_->file.errorString().toStdString());
    }
    return Status::Ok();
}

bool AtomicFile::write(std::string_view bytes) {
    if (!impl_->writeError.empty()) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = impl_->file.write(bytes.data() + done, qint64(bytes.size() - done));
        if (written <= 0) {
            // A short write sets no error in Qt; the system's errno says why (disk full, too
            // large).
            const int error = errno;
            impl_->writeError =
                error != 0 ? std::strerror(error) : impl_->file.errorString().toStdString();
            impl_->file.cancelWriting();
            return false;
        }
        done += std::size_t(written);
    }
    return true;
}

Status AtomicFile::commit() {
    if (!impl_->writeError.empty()) {
        return Status::Error(path_, impl_->writeError, Status::Stage::Write);
    }
    if (!impl_->file.commit()) {
        return Status::Error(path_, impl_->file.errorString().toStdString(), Status::Stage::Write);
    }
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
