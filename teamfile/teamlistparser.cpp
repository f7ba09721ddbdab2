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
using Reason = LoadResult::Reason;
using Field = LoadResult::Field;

int clampedCount(std::size_t count) {
    return int(std::min<std::size_t>(count, INT_MAX));
}

// The lines of a text, read in place one after the other.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) { find(); }

    bool atEnd() const { return start_ >= text_.size(); }
    // The current line, without its break; empty at the end.
    std::string_view line() const { return text_.substr(start_, end_ - start_); }
    std::size_t index() const { return index_; }
    void next() {
        start_ = end_;
        if (start_ < text_.size()) {
            start_ += text_.compare(start_, 2, "\r\n") == 0 ? 2 : 1;
        }
        ++index_;
        find();
    }
    // Lines from the current one to the end.
    std::size_t remaining() const {
        std::size_t lines = 0;
        for (std::size_t i = start_; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '\n' || (c == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'))) {
                ++lines;
            }
        }
        const char last = text_.empty() ? '\n' : text_.back();
        if (!atEnd() && last != '\n' && last != '\r') ++lines;
        return lines;
    }

private:
    void find() {
        end_ = std::min(text_.find_first_of("\r\n", start_), text_.size());
        end_ = std::max(end_, start_);
    }

    std::string_view text_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::size_t index_ = 0;
};

// Walks the lines from the top as the sections are recognised; every check that fails sets the
// result and makes the following steps do nothing.
class TeamListParser {
public:
    TeamListParser(std::string_view text, TeamListContent& content)
        : lines_(text), content_(content) {}

    LoadResult parse() {
        readGeneralSettings();
        readFonts(kFontColSettingsKey, content_.columnFonts);
        readFonts(kFontRowSettingsKey, content_.rowFonts);
        readUserSettings();
        if (!result_.ok()) return result_;
        if (lines_.atEnd()) {
            return LoadResult::notATeamList(lineNumber(), Reason::NoGeometryLine);
        }
        // The rows come after the geometry line, whose check needs the column count they give.
        geometryLine_ = lines_.line();
        geometryLineNumber_ = lineNumber();
        lines_.next();
        // The window's size first: a text that is no list fails before its rows are read.
        readWindowSize();
        if (!result_.ok()) return result_;
        readRows();
        readColumnGeometry();
        return result_;
    }

private:
    // The items of the first line not yet taken as a section; none when no line is left.
    std::vector<std::string> firstItems() const {
        return lines_.atEnd() ? std::vector<std::string>() : readCommaText(lines_.line());
    }
    int lineNumber() const { return clampedCount(lines_.index() + 1); }
    void fail(int line, Reason reason, std::size_t item = 0, std::size_t count = 0,
              Field field = Field::None) {
        if (result_.ok()) result_ = LoadResult::notATeamList(line, reason, item, count, field);
    }

    void readGeneralSettings() {
        const std::vector<std::string> items = firstItems();
        if (items.empty() || items[0] != kGeneralSettingsKey) return;
        if (items.size() < 2) return fail(lineNumber(), Reason::GeneralSettingsWithoutValue);
        content_.columnFontsFirst = items[1] == kOn;
        lines_.next();
    }

    void readFonts(std::string_view key, std::vector<FontSetting>& table) {
        if (!result_.ok()) return;
        const std::vector<std::string> items = firstItems();
        if (items.empty() || items[0] != key) return;
        table.reserve(items.size() - 1);
        for (std::size_t i = 1; i < items.size() && result_.ok(); ++i) {
            table.push_back(fontSetting(items[i], i));
        }
        lines_.next();
    }

    FontSetting fontSetting(const std::string& item, std::size_t index) {
        const std::vector<std::string> values = readCommaText(item);
        FontSetting font;
        if (values.size() < kFontItemValueCount) {
            fail(lineNumber(), Reason::FontValueCount, index, values.size());
            return font;
        }
        const auto color = colourFromText(values[kFontColorValue]);
        const auto background = colourFromText(values[kFontBackgroundValue]);
        if (!color || !background) {
            fail(lineNumber(), Reason::FontColour, index);
            return font;
        }
        font.fontColor = *color;
        font.bold = values[kFontBoldValue] == kOn;
        font.italic = values[kFontItalicValue] == kOn;
        font.underline = values[kFontUnderlineValue] == kOn;
        font.backgroundColor = *background;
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
        lines_.next();
    }

    // One grid row per line after the geometry line. Counted first, so that the row list is
    // allocated once at its final size.
    void readRows() {
        const std::size_t rows = lines_.remaining();
        content_.rows.reserve(rows);
        for (; !lines_.atEnd(); lines_.next()) {
            content_.rows.push_back(readCommaText(lines_.line()));
            lastItemCount_ = content_.rows.back().size();
        }
        content_.rowCount = clampedCount(content_.rows.size());
        content_.colCount = std::max(clampedCount(lastItemCount_), 1);
    }

    void readWindowSize() {
        items_ = readCommaText(geometryLine_);
        const auto width = integer(kGeometryWidthItem, Field::WindowWidth, result_);
        const auto height = integer(kGeometryHeightItem, Field::WindowHeight, result_);
        if (!width || !height) return;
        content_.geometry.width = *width;
        content_.geometry.height = *height;
    }

    void readColumnGeometry() {
        TeamListGeometry& geometry = content_.geometry;
        const std::size_t cols = std::size_t(content_.colCount);
        // Left and Top are checked now but only needed when the window is placed.
        geometry.left = coordinate(kGeometryFirstColWidthItem + cols, Field::WindowLeft);
        geometry.top = coordinate(kGeometryFirstColWidthItem + cols + 1, Field::WindowTop);
        geometry.colWidths.reserve(cols);
        for (std::size_t col = 0; col < cols && result_.ok(); ++col) {
            const auto colWidth =
                integer(kGeometryFirstColWidthItem + col, Field::ColumnWidth, result_);
            geometry.colWidths.push_back(colWidth.value_or(0));
        }
    }

    std::optional<int> integer(std::size_t index, Field field, LoadResult& problem) {
        const auto report = [&](Reason reason) {
            if (problem.ok()) {
                problem = LoadResult::notATeamList(geometryLineNumber_, reason, index,
                                                   items_.size(), field);
            }
        };
        if (index >= items_.size()) {
            report(Reason::GeometryItemMissing);
            return std::nullopt;
        }
        const auto value = parseInteger(items_[index]);
        if (!value) report(Reason::GeometryItemNotInteger);
        return value;
    }

    // Nothing for the "leave it" value, else the integer.
    std::optional<int> coordinate(std::size_t index, Field field) {
        if (index < items_.size() && items_[index] == kKeepCoordinate) return std::nullopt;
        return integer(index, field, content_.geometry.placeProblem);
    }

    LineCursor lines_;
    TeamListContent& content_;
    LoadResult result_ = LoadResult::success();
    std::string_view geometryLine_;
    int geometryLineNumber_ = 0;
    std::size_t lastItemCount_ = 0;   // items of the last line read for the rows or settings
    std::vector<std::string> items_;  // the geometry line's items
};

}  // namespace

bool maximizesOn(const TeamListGeometry& geometry, const ScreenRect& workArea) {
    return !(geometry.width < workArea.width || geometry.height < workArea.height);
}

bool loadsOnSomeScreen(const TeamListGeometry& geometry) {
    // A screen's work area is at least one pixel each way.
    return geometry.placeProblem.ok() || (geometry.width >= 1 && geometry.height >= 1);
}

ParsedTeamList parseTeamListText(std::string_view bytes) {
    const std::size_t end = bytes.find('\0');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    ParsedTeamList parsed;
    parsed.result = TeamListParser(bytes, parsed.content).parse();
    return parsed;
}

}  // namespace trz
