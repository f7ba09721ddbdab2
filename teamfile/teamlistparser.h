#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/fontsetting.h"
#include "loadresult.h"
#include "windowgeometry.h"

namespace trz {

// The window's place and size as the file stores them. Whether the window is maximised or
// placed depends on the screen, so it is decided when the list is applied (maximizesOn).
struct TeamListGeometry {
    int width = 0;
    int height = 0;
    std::optional<int> left;  // nothing: the stored value was "-1", leave the window's as is
    std::optional<int> top;
    // Why the window cannot be placed (Left or Top missing or not an integer), or Ok. A maximised
    // window needs neither, so such a file still loads on a screen it fills.
    LoadResult placeProblem = LoadResult::success();
    std::vector<int> colWidths;  // one per column of the read grid
};

// Whether a window of the stored size is maximised on a screen with this work area: when it is
// at least as wide and as high as the work area.
bool maximizesOn(const TeamListGeometry& geometry, const ScreenRect& workArea);

// Whether the list loads on some screen: its window can be placed, or it is maximised on a
// screen small enough.
bool loadsOnSomeScreen(const TeamListGeometry& geometry);

// Everything a team list text holds, checked, ready to be applied to a grid and a window.
struct TeamListContent {
    std::optional<bool> columnFontsFirst;  // nothing: no GenerelSettings line, keep the grid's
    std::vector<FontSetting> columnFonts;
    std::vector<FontSetting> rowFonts;
    std::vector<std::string> userSettings;
    // rows[r] holds the items of the row line of grid row r; a row's cells beyond its items are
    // not written.
    std::vector<std::vector<std::string>> rows;
    int rowCount = 0;  // as the file gives it; the grid raises it to at least 1
    int colCount = 0;
    TeamListGeometry geometry;
};

// A team list text as read: the result and, when it is ok, the content.
struct ParsedTeamList {
    LoadResult result = LoadResult::success();
    TeamListContent content;

    bool ok() const { return result.ok(); }
};

// Reads and checks the text of a team list, taking nothing from the grid or the screen. A byte 0
// ends the text; lines split at CR LF, CR or LF, a final line break giving no extra line. The
// four section lines are each recognised once, at the top of the remaining lines, in their fixed
// order; the first line left is the geometry line and every line after it a row line. On failure
// the content is unspecified and the result names the line and the reason. Memory: the content
// and nothing more; the text is read in place. Throws std::bad_alloc when the content does not
// fit.
ParsedTeamList parseTeamListText(std::string_view bytes);

}  // namespace trz
