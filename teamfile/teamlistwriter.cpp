#include <string>
#include <vector>

#include "colournames.h"
#include "commatext.h"
#include "grid/sortgrid.h"
#include "support/textfile.h"
#include "teamlistfile.h"
#include "teamlistformat.h"

namespace trz {
namespace {

using namespace teamlist;

std::string_view flag(bool on) {
    return on ? kOn : kOff;
}

std::string fontItem(const TFontSetting& font) {
    return WriteCommaText({ColourToText(font.FontColor), flag(font.Bold), flag(font.Italic),
                           flag(font.Underline), ColourToText(font.BackgroundColor)});
}

std::string fontLine(std::string_view key, const std::vector<TFontSetting>& table) {
    // The row table has an entry per row, nearly all of them the default one.
    const TFontSetting defaultFont;
    const std::string defaultItem = fontItem(defaultFont);
    std::vector<std::string> items;
    items.reserve(table.size() + 1);
    items.emplace_back(key);
    for (const TFontSetting& font : table) {
        items.push_back(font == defaultFont ? defaultItem : fontItem(font));
    }
    return WriteCommaText(items);
}

std::string userSettingsLine(const SortGrid& grid) {
    std::vector<std::string> items;
    items.reserve(grid.UserSettings().size() + 1);
    items.emplace_back(kUserSettingsKey);
    items.insert(items.end(), grid.UserSettings().begin(), grid.UserSettings().end());
    return WriteCommaText(items);
}

std::string geometryLine(const SortGrid& grid, const WindowGeometry& window) {
    std::vector<std::string> items;
    items.reserve(std::size_t(grid.ColCount()) + 4);
    items.push_back(std::to_string(window.Width()));
    items.push_back(std::to_string(window.Height()));
    for (int col = 0; col < grid.ColCount(); ++col) {
        items.push_back(std::to_string(grid.ColWidths(col)));
    }
    items.push_back(std::to_string(window.Left()));
    items.push_back(std::to_string(window.Top()));
    return WriteCommaText(items);
}

void appendRowLines(const SortGrid& grid, StringList& lines) {
    std::vector<std::string_view> cells(std::size_t(grid.ColCount()));
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            cells[std::size_t(col)] = grid.Cell(col, row);
        lines.append(WriteCommaText(cells));
    }
}

// The reader splits lines at CR and LF and stops at a byte 0, so a text holding one of them
// would come back cut or as extra rows.
std::size_t firstUnstorableLine(const StringList& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
            return i;
        }
    }
    return lines.size();
}

}  // namespace

StringList BuildTeamListLines(const SortGrid& grid, const WindowGeometry& window) {
    StringList lines;
    lines.append(WriteCommaText({kGeneralSettingsKey, flag(grid.ColumnFontsFirst())}));
    lines.append(fontLine(kFontColSettingsKey, grid.ColumnFonts()));
    lines.append(fontLine(kFontRowSettingsKey, grid.RowFonts()));
    lines.append(userSettingsLine(grid));
    lines.append(geometryLine(grid, window));
    appendRowLines(grid, lines);
    return lines;
}

Status SaveTeamList(const std::string& path, const SortGrid& grid, const WindowGeometry& window) {
    const StringList lines = BuildTeamListLines(grid, window);
    const std::size_t bad = firstUnstorableLine(lines);
    if (bad < lines.size()) {
        return Status::Error(path, "a text for line " + std::to_string(bad + 1) +
                                       " holds a line break or a NUL byte, which a team list "
                                       "file cannot keep");
    }
    return writeStringList(path, lines);
}

std::string SaveTeamListErrorText(const std::string& fileName) {
    return "Can't write to file:\r" + fileName;
}

}  // namespace trz
