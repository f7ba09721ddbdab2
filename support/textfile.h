#pragma once

#include <string>
#include <string_view>

#include "status.h"
#include "stringlist.h"

namespace trz {

// File names are the system's own bytes (UTF-8 on Linux); file contents are never converted.

// A file written in pieces that replaces the file at path only when committed: the pieces go to
// a temporary file in the same folder, renamed over the target by commit(). Destroyed without a
// commit, it leaves the old file as it was and removes the temporary one. A symbolic link is
// kept and the file it leads to replaced; the replaced file's mode, and its owner and group as
// far as this process may set them, carry over.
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

// Replaces the file at path with the given bytes atomically: the bytes go to a temporary file
// in the same folder, which is renamed over the target only once it is complete. On failure the
// old file is untouched and the status names the file and the system's reason. A target that
// is not a regular file is written in place (see AtomicFile).
Status writeFileAtomically(const std::string& path, std::string_view bytes);

// Writes the lines as text, each followed by CR LF, no byte-order mark; empty list, empty file.
Status writeStringList(const std::string& path, const StringList& lines);

// What a read gives: the status and, when it is ok, the value read (empty otherwise).
template <typename T>
struct ReadResult {
    Status status = Status::success();
    T value{};

    bool ok() const { return status.ok(); }
};

// Reads the whole file; a pipe or a device is read until its end.
ReadResult<std::string> readFile(const std::string& path);

// Reads the file and splits it into lines (StringList::fromText).
ReadResult<StringList> readStringList(const std::string& path);

}  // namespace trz
