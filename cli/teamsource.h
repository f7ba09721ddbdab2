#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clioptions.h"
#include "support/status.h"

namespace trz {

// The team names in the bytes of a team list file or of a text with one name per line, returned
// in Windows-1251, in order; or Status::Code::Invalid, its reason what is wrong (naming the line
// where there is one), to follow the source's name. A team list is always Windows-1251. A text is
// read in the given encoding; when none was given (encodingGiven false), a byte-order mark at its
// start decides: UTF-16 in either byte order, or UTF-8. The names are taken as the window takes
// pasted and dropped text (splitNameLines): tabs end a name, trailing blank lines are dropped, and
// a control character or a character Windows-1251 cannot hold is refused with its line.
Result<std::vector<std::string>> readTeams(std::string_view bytes, bool teamList,
                                           TextEncoding encoding, bool encodingGiven = true);

// The team names of a team list file's bytes (Windows-1251): its team rows, rows 1 onwards, read
// by the same reader as the program's; a bad file gives the reader's reason.
Result<std::vector<std::string>> readTeamListNames(std::string_view bytes);

// Whether a file of this name is read as a team list when no format is given: a ".trz"
// extension, in any letter case, as the default-extension rule sees it.
bool looksLikeTeamList(std::string_view fileName);

}  // namespace trz
