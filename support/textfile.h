#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "status.h"
#include "stringlist.h"
#include "textlinewriter.h"

namespace trz {

// File names are the system's own bytes (UTF-8 on Linux); file contents are never converted.

// A file written in pieces that replaces the file at path only when committed: the pieces go to
// a temporary file in the same folder, renamed over the target by commit(). Destroyed without a
// commit, it leaves the old file as it was and removes the temporary one. The temporary file is
// private (0600) while it is written; only once complete does it get the replaced file's mode,
// and its owner and group as far as this process may set them (a new file: the mode the umask
// gives). A symbolic link is kept and the file it leads to replaced; a loop of links is refused.
// The temporary file's name fits the folder's limit whenever the target's name does.
//
// Targets that are not regular files are written in place, never replaced: an existing FIFO,
// device or socket, and a path naming one of this process's own descriptors (/dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N), which is written through that descriptor as it
// stands, wherever it leads (a pipe, a terminal, a file opened for appending).
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    Status open();
    // False once a write has failed; nothing more is written after that.
    bool write(std::string_view bytes);
    // Flushes the complete file to the disk and renames it over the target; after a failed
    // write, or when the disk reports a failure only now, it replaces nothing. Every failure
    // names the path and the system's reason.
    Status commit();

private:
    struct Impl;
    std::string path_;
    Impl* impl_;
};

// Streams a file into place: write(lines) puts the content into lines (a TextLineWriter) and the
// file at path is replaced only once all of it is written and on the disk (see AtomicFile). write
// may return void, or bool: false when a write failed (the status then names the system's reason),
// or when it gave up of its own accord (a cancelled export: Status::Code::Cancelled); the old file
// stays as it was either way. The one way files are written: callers never assemble temporary file,
// sync and rename themselves.
// Lines end as lineEnd says (CR LF unless told). written, when given, hears the bytes written
// so far after each piece that reaches the file; returning false cancels the write
// (Status::Code::Cancelled, the old file kept): a progress dialog's Cancel.
using WriteProgress = std::function<bool(std::int64_t written)>;
Status writeStreamed(const std::string& path, const std::function<bool(TextLineWriter&)>& write,
                     LineEnd lineEnd = LineEnd::CrLf, const WriteProgress& written = {});

template <class Write>
requires std::is_void_v<std::invoke_result_t<Write&, TextLineWriter&>> Status
writeStreamed(const std::string& path, Write&& write, LineEnd lineEnd = LineEnd::CrLf) {
    return writeStreamed(path, std::function<bool(TextLineWriter&)>([&](TextLineWriter& lines) {
                             write(lines);
                             return true;
                         }),
                         lineEnd);
}

// Replaces the file at path with the given bytes atomically: the bytes go to a temporary file
// in the same folder, which is renamed over the target only once it is complete. On failure the
// old file is untouched and the status names the file and the system's reason. A target that
// is not a regular file is written in place (see AtomicFile).
Status writeFileAtomically(const std::string& path, std::string_view bytes);

// Writes the lines as text, each followed by CR LF, no byte-order mark; empty list, empty file.
Status writeStringList(const std::string& path, const StringList& lines);

// What a read gives: the status and, when it is ok, the value read (empty otherwise).
template <typename T>
using ReadResult = Result<T>;

// Reads the whole file; a pipe or a device is read until its end.
ReadResult<std::string> readFile(const std::string& path);

// Reads the file at path a piece at a time (at most kReadPieceBytes), handing each piece to take
// until it returns false: then the reading stops, and the rest is neither read nor waited for.
// Memory stays one piece whatever the input's size. Fails with the path and the system's reason.
inline constexpr std::size_t kReadPieceBytes = std::size_t(1) << 16;
Status readInPieces(const std::string& path, const std::function<bool(std::string_view)>& take);
// The same for a stream (standard input); a failure names the path "-".
Status readInPieces(std::istream& in, const std::function<bool(std::string_view)>& take);

// Reads the file and splits it into lines (StringList::fromText).
ReadResult<StringList> readStringList(const std::string& path);

// Which file a path names, for telling whether two paths are one file: an existing file by its
// device and inode (so links and other spellings of its name compare equal), a file yet to be
// created by its folder's device and inode and its name, links followed. Nothing when the path
// cannot be examined (the write itself will then say why).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;  // empty for an existing file

    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> identifyFile(const std::string& path);

// Ends the process on SIGINT, SIGTERM and SIGHUP the way a command-line tool should: removes the
// temporary files of writes under way and exits with 128 + the signal's number. A signal this
// process was started with ignoring (nohup) stays ignored.
void removeTemporariesOnTermination();

}  // namespace trz
