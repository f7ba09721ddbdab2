#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "support/status.h"

namespace trz {

// The longest line a text of team names may have, in bytes. A name is short; a row pasted from
// a spreadsheet keeps its other cells after a tab, which are read past but not kept.
inline constexpr std::size_t kMaxTeamTextLineBytes = 65'536;

// How the team input is to be read: a team list (.trz) whole, as the program reads it; a text
// with its lines bounded; a text that may be UTF-16 (no --encoding given), where NUL bytes are
// half of every ASCII character.
struct TeamInputKind {
    bool teamList = false;
    bool mayBeUtf16 = false;
};

// Reads the team input, path or standard input ("-", from in). A text is refused where the
// refusal is met, before the rest is read: a NUL byte (a binary file, unless the text is UTF-16)
// and a line longer than kMaxTeamTextLineBytes, each as Status::invalid naming the line, so that
// /dev/zero or a file of one endless line never fills the memory. The read itself failing is
// Status::Code::CannotRead with the system's reason ("-" for standard input).
Result<std::string> readTeamInput(const std::string& path, std::istream& in, TeamInputKind kind);

}  // namespace trz
