#pragma once

#include <string>
#include <string_view>

#include "loadresult.h"
#include "support/status.h"
#include "support/stringlist.h"
#include "windowgeometry.h"

namespace trz {

class SortGrid;

// The team list file (".trz"): the grid's cells, counts, column widths and carried settings,
// and the main window's place and size. Format: teamlistformat.h, docs/team-list-format.md.

// The lines of the file for the grid and the window: four section lines, the geometry line,
// then one row line per row of the grid, header row first (5 + rowCount() lines).
StringList buildTeamListLines(const SortGrid& grid, const WindowGeometry& window);

// Writes the file for the grid and the window to path, replacing any file there atomically.
// On failure the old file is intact and the status carries the path and the reason; the caller
// shows saveTeamListErrorText(path). A text holding a byte 0, CR or LF is refused the same way
// (the reader would split or cut it), naming the line it would stand on.
Status saveTeamList(const std::string& path, const SortGrid& grid, const WindowGeometry& window);

// The error box text for a failed saveTeamList: "Can't write to file:", a CR (no LF), the name.
std::string saveTeamListErrorText(const std::string& fileName);

struct TeamListContent;

// Reading is parse, then apply: parseTeamListText (teamlistparser.h) checks the whole text and
// gives its content, a value that needs no grid, window or screen; the functions below apply it.

// Applies checked content to the grid and the window, all or nothing. The work area decides
// whether the window is maximised (the stored size fills it) or placed; a placed window needs
// Left and Top, and without them the load fails here. Then the new grid is built in full beside
// the old one (the old header row keeps its text where the file does not write it, the team rows,
// sections, counts and column widths come from the content, the team rows are sorted ascending
// by column 0, the size-change behaviour runs: cursor on (0, 1), "Rowsize too small" while fewer
// than 2 rows), swapped in without any step that can fail, announced to the grid's observers, and
// the window placed (or maximised) last. On failure, out of memory included, nothing changes and
// the result says why. The content's rows and tables are moved into the grid.
LoadResult applyTeamListContent(TeamListContent& content, SortGrid& grid, WindowGeometry& window);

// Parses and applies the file's bytes: a byte 0 ends the text; lines split at CR LF, CR or LF.
// The work is linear in the size of the text; at its peak a load holds the text, the content
// being moved into the new grid, and the old grid.
LoadResult applyTeamListText(std::string_view bytes, SortGrid& grid, WindowGeometry& window);

// The same from lines, as buildTeamListLines gives them.
LoadResult applyTeamListLines(const StringList& lines, SortGrid& grid, WindowGeometry& window);

// Reads the file at path and applies it (applyTeamListText). A file that cannot be opened or
// read changes nothing and gives CannotOpen with the system's message.
LoadResult loadTeamList(const std::string& path, SortGrid& grid, WindowGeometry& window);

}  // namespace trz
