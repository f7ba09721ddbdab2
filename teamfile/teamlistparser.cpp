#include "teamlistparser.h"

#include <algorithm>
#include <climits>

#include "colournames.h"
#include "commatext.h"
#include "integertext.h"
#include "teamlistformat.h"

namespace trz {
namespace {

using namespace teamlist;

std::string itemName(std::size_t index) {
    return "item " + std::to_string(index + 1);
}

int clampedCount(std::size_t count) {
    return int(std::min<std::size_t>(count, INT_MAX));
}

// Walks the lines from the top as the sections are recognised; every check that fails sets the
// result and makes the following steps do nothing.
class TeamListParser {
public:
    TeamListParser(const StringList& lines, const ScreenRect& workArea, TeamListContent& content)
        : lines_(lines), workArea_(workArea), content_(content) {}

    LoadResult parse() {
        readGeneralSettings();
        readFonts(kFontColSettingsKey, content_.columnFonts);
        readFonts(kFontRowSettingsKey, content_.rowFonts);
        readUserSettings();
        readRows();
        readGeometry();
        return result_;
    }

private:
    // The items of the first line not yet taken as a section; none when no line is left.
    std::vector<std::string> firstItems() const {
        return next_ < lines_.size() ? ReadCommaText(lines_[next_]) : std::vector<std::string>();
    }
    int lineNumber(std::size_t index) const { return clampedCount(index + 1); }
    void fail(std::size_t index, std::string why) {
        if (result_.ok()) result_ = LoadResult::NotATeamList(lineNumber(index), std::move(why));
    }

    void readGeneralSettings() {
        const std::vector<std::string> items = firstItems();
        if (items.empty() || items[0] != kGeneralSettingsKey) return;
        if (items.size() < 2) return fail(next_, "the GenerelSettings line has no value");
        content_.columnFontsFirst = items[1] == kOn;
        ++next_;
    }

    void readFonts(std::string_view key, std::vector<TFontSetting>& table) {
        if (!result_.ok()) return;
        const std::vector<std::string> items = firstItems();
        if (items.empty() || items[0] != key) return;
        for (std::size_t i = 1; i < items.size() && result_.ok(); ++i) {
            table.push_back(fontSetting(items[i], i));
        }
        ++next_;
    }

    TFontSetting fontSetting(const std::string& item, std::size_t index) {
        const std::vector<std::string> values = ReadCommaText(item);
        TFontSetting font;
        if (values.size() < kFontItemValueCount) {
            fail(next_, "font " + itemName(index) + " has " + std::to_string(values.size()) +
                            " values, " + std::to_string(kFontItemValueCount) + " needed");
            return font;
        }
        const auto color = ColourFromText(values[kFontColorValue]);
        const auto background = ColourFromText(values[kFontBackgroundValue]);
        if (!color || !background) {
            fail(next_, "font " + itemName(index) +
                            " has a colour that is neither a colour name nor an integer");
            return font;
        }
        font.FontColor = *color;
        font.Bold = values[kFontBoldValue] == kOn;
        font.Italic = values[kFontItalicValue] == kOn;
        font.Underline = values[kFontUnderlineValue] == kOn;
        font.BackgroundColor = *background;
        return font;
    }

    void readUserSettings() {
        if (!result_.ok()) return;
        std::vector<std::string> items = firstItems();
        lastItemCount_ = items.size();
        if (items.empty() || items[0] != kUserSettingsKey) return;
        content_.userSettings.assign(std::make_move_iterator(items.begin() + 1),
                                     std::make_move_iterator(items.end()));
        lastItemCount_ = content_.userSettings.size();
        ++next_;
    }

    // Lines after the sections: the geometry line, then one line per grid row. The rows are
    // read before the geometry, whose check needs the column count they give.
    void readRows() {
        if (!result_.ok()) return;
        const std::size_t m = lines_.size() - next_;
        if (m > 1) content_.rows.reserve(m - 1);
        for (std::size_t j = 1; j < m; ++j) {
            content_.rows.push_back(ReadCommaText(lines_[next_ + j]));
            lastItemCount_ = content_.rows.back().size();
        }
        content_.rowCount = clampedCount(m == 0 ? 0 : m - 1);
        content_.colCount = std::max(clampedCount(lastItemCount_), 1);
    }

    void readGeometry() {
        if (!result_.ok()) return;
        if (next_ >= lines_.size()) return fail(next_, "the file ends before its geometry line");
        items_ = ReadCommaText(lines_[next_]);
        TeamListGeometry& geometry = content_.geometry;
        const auto width = integer(kGeometryWidthItem, "window width");
        const auto height = integer(kGeometryHeightItem, "window height");
        if (!width || !height) return;
        geometry.width = *width;
        geometry.height = *height;
        geometry.maximize = !(*width < workArea_.Width || *height < workArea_.Height);
        const std::size_t cols = std::size_t(content_.colCount);
        if (!geometry.maximize) {
            geometry.left = coordinate(kGeometryFirstColWidthItem + cols, "window left");
            geometry.top = coordinate(kGeometryFirstColWidthItem + cols + 1, "window top");
        }
        geometry.colWidths.reserve(cols);
        for (std::size_t col = 0; col < cols && result_.ok(); ++col) {
            const auto colWidth = integer(kGeometryFirstColWidthItem + col, "column width");
            geometry.colWidths.push_back(colWidth.value_or(0));
        }
    }

    std::optional<int> integer(std::size_t index, const char* what) {
        if (index >= items_.size()) {
            fail(next_, "the geometry line has " + std::to_string(items_.size()) + " items; " +
                            itemName(index) + " (" + what + ") is missing");
            return std::nullopt;
        }
        const auto value = ParseInteger(items_[index]);
        if (!value) fail(next_, itemName(index) + " (" + what + ") is not an integer");
        return value;
    }

    // Nothing for the "leave it" value, else the integer.
    std::optional<int> coordinate(std::size_t index, const char* what) {
        if (index < items_.size() && items_[index] == kKeepCoordinate) return std::nullopt;
        return integer(index, what);
    }

    const StringList& lines_;
    const ScreenRect workArea_;
    TeamListContent& content_;
    LoadResult result_ = LoadResult::Ok();
    std::size_t next_ = 0;            // index of the first line not taken as a section
    std::size_t lastItemCount_ = 0;   // items of the last line read for the rows or settings
    std::vector<std::string> items_;  // the geometry line's items
};

}  // namespace

LoadResult ParseTeamListLines(const StringList& lines, const ScreenRect& workArea,
                              TeamListContent& content) {
    return TeamListParser(lines, workArea, content).parse();
}

}  // namespace trz
