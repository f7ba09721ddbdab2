#include "textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace trz {
namespace {

// How many links the system follows before it calls a chain a loop (Linux: 40).
constexpr int kMaxLinkHops = 40;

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
// the file keeps the links. A chain longer than the system follows is a loop, refused as the
// system refuses it (ELOOP); error is set then and the path returned is meaningless.
std::string followLinks(std::string path, int& error) {
    error = 0;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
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
    error = ELOOP;
    return path;
}

// The folder part of a path, with its slash ("" for a name alone), and the name.
std::pair<std::string, std::string> splitFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The mode a file created now gets: 0666 less the umask. Read from the kernel's record of this
// process, since setting the umask to learn it would race with other threads creating files.
mode_t modeForNewFile() {
    mode_t mask = 022;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = mode_t(value);
                break;
            }
        }
        std::fclose(status);
    }
    return 0666 & ~mask;
}

// Temporary files being written, so that a terminating signal can remove them. The handler may
// only read: a slot holds a path while its state is kReady, and is filled or emptied by its
// writer with the state elsewhere.
constexpr int kMaxPendingFiles = 8;
constexpr int kFree = 0, kBusy = 1, kReady = 2;
struct PendingFile {
    std::atomic<int> state{kFree};
    char path[PATH_MAX] = {};
};
std::array<PendingFile, kMaxPendingFiles> pendingFiles;

int registerPending(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kMaxPendingFiles; ++i) {
        int expected = kFree;
        if (!pendingFiles[i].state.compare_exchange_strong(expected, kBusy)) continue;
        std::memcpy(pendingFiles[i].path, path.c_str(), path.size() + 1);
        pendingFiles[i].state.store(kReady);
        return i;
    }
    return -1;  // more writes at once than slots: that one's temporary may stay behind
}

// Holds off SIGINT, SIGTERM and SIGHUP in this thread for the scope.
class TerminationBlocked {
public:
    TerminationBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
        ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~TerminationBlocked() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    TerminationBlocked(const TerminationBlocked&) = delete;
    TerminationBlocked& operator=(const TerminationBlocked&) = delete;

private:
    sigset_t saved_;
};

void unregisterPending(int slot) {
    if (slot >= 0) pendingFiles[std::size_t(slot)].state.store(kFree);
}

void removePendingAndExit(int signal) {
    for (PendingFile& file : pendingFiles) {
        if (file.state.load() == kReady) ::unlink(file.path);
    }
    ::_exit(128 + signal);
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
    bool replacing = false;  // finalPath exists: its mode and owner carry over
    struct stat old {};
    std::string finalPath;  // the file the temporary one replaces
    // The temporary file is named within its folder, opened once: a path near the system's
    // limit (PATH_MAX) is still writable although the temporary's is longer than the target's.
    int folderFd = -1;
    std::string finalName;  // finalPath's last part
    std::string tempName;   // empty once renamed or removed
    std::string tempPath;   // folder and tempName, for a terminating signal's clean-up
    int pendingSlot = -1;   // where a terminating signal finds tempPath
    int writeError = 0;     // the first failed write's error number

    Status openDirect(const std::string& path, int ownFd);
    Status openTemporary(const std::string& path);
    int giveTargetsMode();
    void discard();
};

Status AtomicFile::Impl::openDirect(const std::string& path, int ownFd) {
    direct = true;
    fd = ownFd >= 0 ? ::fcntl(ownFd, F_DUPFD_CLOEXEC, 3)
                    : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Status::system(Status::Code::CannotCreate, path, errno);
    return Status::success();
}

Status AtomicFile::Impl::openTemporary(const std::string& path) {
    int linkError = 0;
    finalPath = followLinks(path, linkError);
    if (linkError != 0) return Status::system(Status::Code::CannotCreate, path, linkError);
    replacing = ::stat(finalPath.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) {
        return Status::system(Status::Code::CannotCreate, path, errno);
    }
    if (replacing && S_ISDIR(old.st_mode)) {
        return Status::system(Status::Code::CannotCreate, path, EISDIR);
    }

    // ".NAME.XXXXXXXX": hidden, and cut short where NAME would make it longer than the folder
    // allows, so any name the target may have its temporary file may have too.
    const auto [folder, name] = splitFolder(finalPath);
    folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return Status::system(Status::Code::CannotCreate, path, errno);
    finalName = name;
    const long limit = ::fpathconf(folderFd, _PC_NAME_MAX);
    const std::size_t fits = std::size_t(limit > 10 ? limit : 255) - 10;
    std::size_t keep = std::min(name.size(), fits);
    // Cut at a character's start, for file systems that hold names as UTF-8.
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    const std::string stem = "." + name.substr(0, keep) + ".";
    std::random_device entropy;
    // A terminating signal finds the temporary file registered the moment it exists.
    TerminationBlocked blocked;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", unsigned(entropy()));
        tempName = stem + suffix;
        // Private until complete: nobody else may read the new content before it is whole, and
        // a file replaced by root may hold what its mode kept from others.
        fd = ::openat(folderFd, tempName.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        tempName.clear();
        return Status::system(Status::Code::CannotCreate, path, error);
    }
    tempPath = folder + tempName;
    pendingSlot = registerPending(tempPath);
    return Status::success();
}

// Gives the complete temporary file the mode and owner of the file it replaces, or the mode a
// new file gets; the error number when that fails (0 otherwise).
int AtomicFile::Impl::giveTargetsMode() {
    if (!replacing) return ::fchmod(fd, modeForNewFile()) == 0 ? 0 : errno;
    // The owner first: changing it may clear set-id bits that the mode then restores. Who may
    // not give a file away still keeps its group when a member of it.
    // When neither works the file stays the writer's, as any file it creates; a (void) cast
    // does not quiet the C library's warn_unused_result under _FORTIFY_SOURCE.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

void AtomicFile::Impl::discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!tempName.empty()) ::unlinkat(folderFd, tempName.c_str(), 0);
    tempName.clear();
    unregisterPending(std::exchange(pendingSlot, -1));
    if (folderFd >= 0) ::close(folderFd);
    folderFd = -1;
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
    if (impl_->fd < 0 || impl_->writeError != 0) return false;
    int error = 0;
    if (writeAll(impl_->fd, bytes, error)) return true;
    impl_->writeError = error != 0 ? error : EIO;
    return false;
}

Status AtomicFile::commit() {
    Impl& d = *impl_;
    if (d.fd < 0 && d.writeError == 0) {
        return Status::system(Status::Code::CannotWrite, path_, EBADF);
    }
    if (d.writeError == 0) {
        if (!d.direct) d.writeError = d.giveTargetsMode();
        // A full disk or a quota may show only now: some file systems reserve space at write
        // time, others report it when the data reaches the disk or when the file is closed.
        if (d.writeError == 0 && !d.direct && ::fsync(d.fd) != 0 && errno != EINVAL &&
            errno != EROFS) {
            d.writeError = errno;
        }
        const int fd = std::exchange(d.fd, -1);
        if (::close(fd) != 0 && errno != EINTR && d.writeError == 0) d.writeError = errno;
    }
    if (d.writeError != 0) {
        const int error = d.writeError;
        d.discard();
        return Status::system(Status::Code::CannotWrite, path_, error);
    }
    if (!d.direct) {
        if (::renameat(d.folderFd, d.tempName.c_str(), d.folderFd, d.finalName.c_str()) != 0) {
            const int error = errno;
            d.discard();
            return Status::system(Status::Code::CannotWrite, path_, error);
        }
        d.tempName.clear();
        d.discard();
    }
    return Status::success();
}

Status writeStreamed(const std::string& path, const std::function<bool(TextLineWriter&)>& write,
                     LineEnd lineEnd, const WriteProgress& written) {
    AtomicFile file(path);
    if (Status status = file.open(); !status.ok()) return status;
    std::int64_t total = 0;
    bool cancelled = false;
    TextLineWriter lines(
        [&](std::string_view chunk) {
            if (!file.write(chunk)) return false;
            total += std::int64_t(chunk.size());
            cancelled = written && !written(total);
            return !cancelled;
        },
        lineEnd);
    const bool complete = write(lines);
    if (cancelled) return Status::cancelled(path);
    // A writer that stopped because a write failed gets that failure, with the system's reason,
    // from commit(); one that stopped of its own accord was cancelled. Either way the file is
    // destroyed uncommitted and the old one stays as it was.
    if (lines.finish() && !complete) return Status::cancelled(path);
    return file.commit();
}

std::optional<FileIdentity> identifyFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return FileIdentity{info.st_dev, info.st_ino, {}};
    if (errno != ENOENT) return std::nullopt;
    int linkError = 0;
    const std::string target = followLinks(path, linkError);
    if (linkError != 0) return std::nullopt;
    const auto [folder, name] = splitFolder(target);
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, name};
}

void removeTemporariesOnTermination() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = removePendingAndExit;
        sigemptyset(&action.sa_mask);
        // One terminating signal at a time: a second one waits while the first cleans up.
        for (int other : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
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
    if (fd < 0) return {Status::system(Status::Code::CannotRead, path, errno)};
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
            return {Status::system(Status::Code::CannotRead, path, error)};
        }
        if (got == 0) break;
        data.append(chunk, std::size_t(got));
    }
    ::close(fd);
    return result;
}

Status readInPieces(std::istream& in, const std::function<bool(std::string_view)>& take) {
    std::vector<char> buffer(kReadPieceBytes);
    while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0) {
        if (!take(std::string_view(buffer.data(), std::size_t(in.gcount())))) break;
    }
    // The stream keeps no reason of its own.
    if (in.bad()) return Status::system(Status::Code::CannotRead, "-", EIO);
    return Status::success();
}

Status readInPieces(const std::string& path, const std::function<bool(std::string_view)>& take) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Status::system(Status::Code::CannotRead, path, errno);
    std::vector<char> buffer(kReadPieceBytes);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return Status::system(Status::Code::CannotRead, path, error);
        }
        if (got == 0 || !take(std::string_view(buffer.data(), std::size_t(got)))) break;
    }
    ::close(fd);
    return Status::success();
}

ReadResult<StringList> readStringList(const std::string& path) {
    ReadResult<std::string> read = readFile(path);
    if (!read.ok()) return {std::move(read.status)};
    return {Status::success(), StringList::fromText(read.value)};
}

}  // namespace trz
