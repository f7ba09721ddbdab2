#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grid/fontsetting.h"
#include "loadresult.h"
#include "support/stringlist.h"
#include "windowgeometry.h"

namespace trz {

// Where the reader puts the main window: maximised, or at the stored place and size.
struct TeamListGeometry {
    bool maximize = false;
    int width = 0;
    int height = 0;
    std::optional<int> left;  // nothing: the stored value was "-1", leave the window's as is
    std::optional<int> top;
    std::vector<int> colWidths;  // one per column of the read grid
};

// Everything a team list text holds, checked, ready to be applied to a grid and a window.
struct TeamListContent {
    std::optional<bool> columnFontsFirst;  // nothing: no GenerelSettings line, keep the grid's
    std::vector<TFontSetting> columnFonts;
    std::vector<TFontSetting> rowFonts;
    std::vector<std::string> userSettings;
    // rows[r] holds the items of the row line of grid row r; a row's cells beyond its items are
    // not written.
    std::vector<std::vector<std::string>> rows;
    int rowCount = 0;  // as the file gives it; the grid raises it to at least 1
    int colCount = 0;
    TeamListGeometry geometry;
};

// Reads and checks the lines of a team list, taking nothing from the grid. The four section
// lines are each recognised once, at the top of the remaining lines, in their fixed order; the
// first line left is the geometry line and every line after it a row line. workArea decides
// between placing and maximising the window. On failure content is unspecified and the result
// names the line and the reason.
LoadResult ParseTeamListLines(const StringList& lines, const ScreenRect& workArea,
                              TeamListContent& content);

}  // namespace trz
