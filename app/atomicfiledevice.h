#pragma once

#include <QIODevice>
#include <cstdint>
#include <string>

#include "support/textfile.h"

namespace trz {

// A file being replaced (AtomicFile) as a QIODevice, for Qt's writers, which write in small
// pieces: they are gathered and handed on in large ones.
class AtomicFileDevice final : public QIODevice {
public:
    AtomicFileDevice(AtomicFile& file, std::int64_t limit) : file_(file), limit_(limit) {
        buffer_.reserve(kBufferBytes);
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    bool failed() const { return failed_; }
    // True once the writer went past the limit; nothing more was taken then.
    bool tooLarge() const { return tooLarge_; }
    // Hands on what is gathered; false once anything could not be written.
    bool flush() {
        if (!failed_ && !buffer_.empty() && !file_.write(buffer_)) failed_ = true;
        buffer_.clear();
        return !failed_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_) return -1;
        if (size > limit_ - written_) {
            tooLarge_ = failed_ = true;
            return -1;
        }
        written_ += size;
        buffer_.append(data, std::size_t(size));
        if (buffer_.size() >= kBufferBytes && !flush()) return -1;
        return size;
    }

private:
    static constexpr std::size_t kBufferBytes = std::size_t(1) << 18;
    AtomicFile& file_;
    std::int64_t limit_;
    std::int64_t written_ = 0;
    std::string buffer_;
    bool failed_ = false;
    bool tooLarge_ = false;
};

}  // namespace trz
