#pragma once

#include <string>
#include <string_view>

#include "status.h"
#include "stringlist.h"

namespace trz {

// File names are the system's own bytes (UTF-8 on Linux); file contents are never converted.

// A file written in pieces that replaces the file at path only when committed: the pieces go to
// a temporary file in the same folder, renamed over the target by commit(). Destroyed without a
// commit, it leaves the old file as it was and removes the temporary one.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    Status open();
    bool write(std::string_view bytes);
    // Renames the complete file over the target; after a failed write it replaces nothing.
    Status commit();

private:
    struct Impl;
    std::string path_;
    Impl* impl_;
};

// Replaces the file at path with the given bytes atomically: the bytes go to a temporary file
// in the same folder, which is renamed over the target only once it is complete. On failure the
// old file is untouched and the status names the file and the system's reason.
Status writeFileAtomically(const std::string& path, std::string_view bytes);

// Writes the lines as text, each followed by CR LF, no byte-order mark; empty list, empty file.
Status writeStringList(const std::string& path, const StringList& lines);

// Reads the whole file into bytes.
Status readFile(const std::string& path, std::string& bytes);

// Reads the file and splits it into lines (StringList::fromText).
Status readStringList(const std::string& path, StringList& lines);

}  // namespace trz
