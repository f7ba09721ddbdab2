#include "textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

namespace trz {
namespace {

// The system's reason for the last failure; never empty, so a message always says why.
std::string systemReason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

// The descriptor a path names when it is one of this process's own (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1), or -1. Such a path means "where this descriptor already goes" - a pipe, a
// terminal, or a file the shell opened, perhaps for appending - so it is written through the
// descriptor itself, never reopened, truncated or replaced.
int ownDescriptor(const std::string& path) {
    if (path == "/dev/stdin") return 0;
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (std::string_view prefix :
         {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
        int fd = 0;
        for (char c : std::string_view(path).substr(prefix.size())) {
            if (c < '0' || c > '9' || fd > 100000000) return -1;
            fd = fd * 10 + (c - '0');
        }
        return fd;
    }
    return -1;
}

// Follows a chain of symbolic links to the file it ends at, existing or not, so that replacing
// the file keeps the links.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(std::size_t(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
        if (size <= 0 || std::size_t(size) >= target.size()) return path;
        target.resize(std::size_t(size));
        if (target.front() != '/') {
            const std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) target = path.substr(0, slash + 1) + target;
        }
        path = std::move(target);
    }
    return path;
}

bool writeAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

}  // namespace

struct AtomicFile::Impl {
    int fd = -1;
    bool direct = false;     // written in place: not a regular file, or an own descriptor
    std::string finalPath;   // the file the temporary one replaces
    std::string tempPath;    // empty once renamed or removed
    std::string writeError;  // the first failed write's reason

    Status openDirect(const std::string& path, int ownFd);
    Status openTemporary(const std::string& path);
    void discard();
};

Status AtomicFile::Impl::openDirect(const std::string& path, int ownFd) {
    direct = true;
    fd = ownFd >= 0 ? ::fcntl(ownFd, F_DUPFD_CLOEXEC, 3)
                    : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Status::error(path, systemReason(errno));
    return Status::success();
}

Status AtomicFile::Impl::openTemporary(const std::string& path) {
    finalPath = followLinks(path);
    struct stat old {};
    const bool replacing = ::stat(finalPath.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) return Status::error(path, systemReason(EISDIR));

    const std::size_t slash = finalPath.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
    // Hidden, and short enough for any name the target itself may have.
    const std::string stem = folder + "." + finalPath.substr(slash + 1).substr(0, 200) + ".";
    std::random_device entropy;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", unsigned(entropy()));
        tempPath = stem + suffix;
        // New files get the usual mode through the umask; a replaced file's mode is copied below.
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        tempPath.clear();
        return Status::error(path, systemReason(error));
    }
    if (replacing) {
        // The owner first: changing it may clear set-id bits that the mode then restores. Who
        // may not give a file away still keeps its group when a member of it.
        // (When neither works the file stays the writer's, as any file it creates; a (void) cast
        // does not quiet the C library's warn_unused_result under _FORTIFY_SOURCE.)
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        }
        (void)::fchmod(fd, old.st_mode & 07777);
    }
    return Status::success();
}

void AtomicFile::Impl::discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
    tempPath.clear();
}

AtomicFile::AtomicFile(const std::string& path) : path_(path), impl_(new Impl) {}

AtomicFile::~AtomicFile() {
    impl_->discard();
    delete impl_;
}

Status AtomicFile::open() {
    if (const int ownFd = ownDescriptor(path_); ownFd >= 0) return impl_->openDirect(path_, ownFd);
    // A FIFO, a device or a socket is written where it is: renaming a regular file over it
    // would replace it, and whoever reads it would get nothing.
    struct stat info {};
    if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        return impl_->openDirect(path_, -1);
    }
    return impl_->openTemporary(path_);
}

bool AtomicFile::write(std::string_view bytes) {
    if (impl_->fd < 0 || !impl_->writeError.empty()) return false;
    int error = 0;
    if (writeAll(impl_->fd, bytes, error)) return true;
    impl_->writeError = systemReason(error);
    return false;
}

Status AtomicFile::commit() {
    Impl& d = *impl_;
    if (d.fd < 0 && d.writeError.empty()) return Status::error(path_, systemReason(EBADF));
    if (d.writeError.empty()) {
        // A full disk or a quota may show only now: some file systems reserve space at write
        // time, others report it when the data reaches the disk or when the file is closed.
        if (!d.direct && ::fsync(d.fd) != 0 && errno != EINVAL && errno != EROFS) {
            d.writeError = systemReason(errno);
        }
        const int fd = std::exchange(d.fd, -1);
        if (::close(fd) != 0 && errno != EINTR && d.writeError.empty()) {
            d.writeError = systemReason(errno);
        }
    }
    if (!d.writeError.empty()) {
        d.discard();
        return Status::error(path_, d.writeError, Status::Stage::Write);
    }
    if (!d.direct) {
        if (::rename(d.tempPath.c_str(), d.finalPath.c_str()) != 0) {
            const int error = errno;
            d.discard();
            return Status::error(path_, systemReason(error), Status::Stage::Write);
        }
        d.tempPath.clear();
    }
    return Status::success();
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

ReadResult<std::string> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {Status::error(path, systemReason(errno))};
    // Sized from the file when it has a size; a pipe or a device is read until its end.
    struct stat info {};
    ReadResult<std::string> result;
    std::string& data = result.value;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        data.reserve(std::size_t(info.st_size));
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return {Status::error(path, systemReason(error))};
        }
        if (got == 0) break;
        data.append(chunk, std::size_t(got));
    }
    ::close(fd);
    return result;
}

ReadResult<StringList> readStringList(const std::string& path) {
    ReadResult<std::string> read = readFile(path);
    if (!read.ok()) return {std::move(read.status)};
    return {Status::success(), StringList::fromText(read.value)};
}

}  // namespace trz
