#pragma once

#include <string>
#include <string_view>

#include "loadresult.h"
#include "support/status.h"
#include "support/stringlist.h"
#include "windowgeometry.h"

namespace trz {

class SortGrid;
class TextMeasure;

// The team list file (".trz"): the grid's cells, counts, column widths and carried settings,
// and the main window's place and size. Format: teamlistformat.h, docs/team-list-format.md.

// The lines of the file for the grid and the window: four section lines, the geometry line,
// then one row line per row of the grid, header row first (5 + RowCount() lines).
StringList BuildTeamListLines(const SortGrid& grid, const WindowGeometry& window);

// Writes the file for the grid and the window to path, replacing any file there atomically.
// On failure the old file is intact and the status carries the path and the reason; the caller
// shows SaveTeamListErrorText(path). A text holding a byte 0, CR or LF is refused the same way
// (the reader would split or cut it), naming the line it would stand on.
Status SaveTeamList(const std::string& path, const SortGrid& grid, const WindowGeometry& window);

// The error box text for a failed SaveTeamList: "Can't write to file:", a CR (no LF), the name.
std::string SaveTeamListErrorText(const std::string& fileName);

// Reads the lines of a team list into the grid and the window. The whole text is checked first;
// only when every step would succeed is it applied: the grid is cleared (its header row keeps
// its text where the file does not write it), the sections, rows and counts are set, the window
// is placed (or maximised) and the column widths set, the team rows are sorted ascending by
// column 0, and the size-change behaviour runs (cursor on (0, 1), view at the top, "Rowsize too
// small" while fewer than 2 rows). On failure nothing changes and the result says which line
// and why. measure fits column widths while clearing.
LoadResult ApplyTeamListLines(const StringList& lines, SortGrid& grid, WindowGeometry& window,
                              const TextMeasure& measure);

// The same from the file's bytes: a byte 0 ends the text; lines split at CR LF, CR or LF.
LoadResult ApplyTeamListText(std::string_view bytes, SortGrid& grid, WindowGeometry& window,
                             const TextMeasure& measure);

// Reads the file at path and applies it (ApplyTeamListText). A file that cannot be opened or
// read changes nothing and gives CannotOpen with the system's message.
LoadResult LoadTeamList(const std::string& path, SortGrid& grid, WindowGeometry& window,
                        const TextMeasure& measure);

}  // namespace trz
