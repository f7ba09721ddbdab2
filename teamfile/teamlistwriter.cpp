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

std::string fontItem(const FontSetting& font) {
    return writeCommaText({colourToText(font.fontColor), flag(font.bold), flag(font.italic),
                           flag(font.underline), colourToText(font.backgroundColor)});
}

std::string fontLine(std::string_view key, const std::vector<FontSetting>& table) {
    // The row table has an entry per row, nearly all of them the default one.
    const FontSetting defaultFont;
    const std::string defaultItem = fontItem(defaultFont);
    std::vector<std::string> items;
    items.reserve(table.size() + 1);
    items.emplace_back(key);
    for (const FontSetting& font : table) {
        items.push_back(font == defaultFont ? defaultItem : fontItem(font));
    }
    return writeCommaText(items);
}

std::string userSettingsLine(const SortGrid& grid) {
    std::vector<std::string> items;
    items.reserve(grid.userSettings().size() + 1);
    items.emplace_back(kUserSettingsKey);
    items.insert(items.end(), grid.userSettings().begin(), grid.userSettings().end());
    return writeCommaText(items);
}

std::string geometryLine(const SortGrid& grid, const WindowGeometry& window) {
    std::vector<std::string> items;
    items.reserve(std::size_t(grid.colCount()) + 4);
    items.push_back(std::to_string(window.frameWidth()));
    items.push_back(std::to_string(window.frameHeight()));
    for (int col = 0; col < grid.colCount(); ++col) {
        items.push_back(std::to_string(grid.colWidth(col)));
    }
    items.push_back(std::to_string(window.frameLeft()));
    items.push_back(std::to_string(window.frameTop()));
    return writeCommaText(items);
}

void appendRowLines(const SortGrid& grid, StringList& lines) {
    std::vector<std::string_view> cells(std::size_t(grid.colCount()));
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.colCount(); ++col)
            cells[std::size_t(col)] = grid.cell(col, row);
        lines.append(writeCommaText(cells));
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

StringList buildTeamListLines(const SortGrid& grid, const WindowGeometry& window) {
    StringList lines;
    lines.append(writeCommaText({kGeneralSettingsKey, flag(grid.columnFontsFirst())}));
    lines.append(fontLine(kFontColSettingsKey, grid.columnFonts()));
    lines.append(fontLine(kFontRowSettingsKey, grid.rowFonts()));
    lines.append(userSettingsLine(grid));
    lines.append(geometryLine(grid, window));
    appendRowLines(grid, lines);
    return lines;
}

Status saveTeamList(const std::string& path, const SortGrid& grid, const WindowGeometry& window) {
    const StringList lines = buildTeamListLines(grid, window);
    const std::size_t bad = firstUnstorableLine(lines);
    if (bad < lines.size()) {
        return Status::error(path, "a text for line " + std::to_string(bad + 1) +
                                       " holds a line break or a NUL byte, which a team list "
                                       "file cannot keep");
    }
    return writeStringList(path, lines);
}

std::string saveTeamListErrorText(const std::string& fileName) {
    return "Can't write to file:\r" + fileName;
}

}  // namespace trz
