#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clioptions.h"

namespace trz {

struct TeamSource {
    bool ok = false;
    std::vector<std::string> names;  // Windows-1251 bytes, in order
    std::string error;               // what is wrong, naming the line where there is one
};

// The team names in the bytes of a team list file or of a text with one name per line, returned
// in Windows-1251. A team list is always Windows-1251; a text is read in the given encoding, or
// as UTF-16 when it starts with a UTF-16 byte-order mark (either byte order). A text's every
// line is a name, as in the grid: nothing is trimmed or skipped; a final line break adds no name.
// A name with a NUL byte, or a character Windows-1251 cannot hold, is refused with its line.
TeamSource readTeams(std::string_view bytes, bool teamList, TextEncoding encoding);

// The team names of a team list file's bytes (Windows-1251): its team rows, rows 1 onwards, read
// by the same reader as the program's; a bad file gives the reader's reason.
TeamSource readTeamListNames(std::string_view bytes);

// Whether a file of this name is read as a team list when no format is given: a ".trz"
// extension, in any letter case, as the default-extension rule sees it.
bool looksLikeTeamList(std::string_view fileName);

}  // namespace trz
