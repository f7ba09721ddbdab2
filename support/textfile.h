#pragma once

#include <string>
#include <string_view>

#include "status.h"
#include "stringlist.h"

namespace trz {

// File names are the system's own bytes (UTF-8 on Linux); file contents are never converted.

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
