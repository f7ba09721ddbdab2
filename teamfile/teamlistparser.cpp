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

// The first item of a line ("" when it has none) and its number of items.
struct LineStart {
    std::string key;
    std::size_t items = 0;
};

// Walks the lines from the top as the sections are recognised; every check that fails sets the
// result and makes the following steps do nothing. It runs twice: first only checking, holding
// nothing but the items it looks at, so that a text that is no list costs no memory beyond
// itself whatever its lines hold; then, once everything has passed, building the content.
class TeamListParser {
public:
    TeamListParser(std::string_view text, TeamListContent& content, bool build)
        : lines_(text), content_(content), build_(build) {}

    LoadResult parse() {
        readGeneralSettings();
        readFonts(kFontColSettingsKey, content_.columnFonts);
        readFonts(kFontRowSettingsKey, content_.rowFonts);
        readUserSettings();
        if (!result_.ok()) return result_;
        if (lines_.atEnd()) {
            return LoadResult::notATeamList(lineNumber(), Reason::NoGeometryLine);
        }
        // The geometry line's check needs the column count that the last row line gives.
        geometryLine_ = lines_.line();
        geometryLineNumber_ = lineNumber();
        lines_.next();
        countRows();
        readGeometry();
        if (!result_.ok() || !build_) return result_;
        readRows();
        return result_;
    }

private:
    int lineNumber() const { return clampedCount(lines_.index() + 1); }
    void fail(int line, Reason reason, std::size_t item = 0, std::size_t count = 0,
              Field field = Field::None) {
        if (result_.ok()) result_ = LoadResult::notATeamList(line, reason, item, count, field);
    }
    // The first item and the item count of the first line not yet taken as a section.
    LineStart firstLine() const {
        LineStart start;
        if (lines_.atEnd()) return start;
        CommaItems items(lines_.line());
        if (!items.next(start.key)) return start;
        start.items = 1;
        while (items.skip()) ++start.items;
        return start;
    }

    void readGeneralSettings() {
        if (lines_.atEnd()) return;
        CommaItems items(lines_.line());
        std::string key;
        if (!items.next(key) || key != kGeneralSettingsKey) return;
        std::string value;
        if (!items.next(value)) return fail(lineNumber(), Reason::GeneralSettingsWithoutValue);
        if (build_) content_.columnFontsFirst = value == kOn;
        lines_.next();
    }

    void readFonts(std::string_view key, std::vector<FontSetting>& table) {
        if (!result_.ok()) return;
        const LineStart start = firstLine();
        if (start.key != key) return;
        if (build_) table.reserve(start.items - 1);
        CommaItems items(lines_.line());
        std::string item;
        items.skip();
        for (std::size_t i = 1; i < start.items && result_.ok(); ++i) {
            items.next(item);
            const FontSetting font = fontSetting(item, i);
            if (build_) table.push_back(font);
        }
        lines_.next();
    }

    FontSetting fontSetting(std::string_view item, std::size_t index) {
        // Only the first five values count; a font item of a million commas is not read whole.
        CommaItems reader(item);
        std::string values[kFontItemValueCount];
        std::size_t count = 0;
        while (count < kFontItemValueCount && reader.next(values[count])) ++count;
        FontSetting font;
        if (count < kFontItemValueCount) {
            fail(lineNumber(), Reason::FontValueCount, index, count);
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
        const LineStart start = firstLine();
        lastItemCount_ = start.items;
        if (start.items == 0 || start.key != kUserSettingsKey) return;
        lastItemCount_ = start.items - 1;
        if (build_) {
            content_.userSettings.reserve(lastItemCount_);
            CommaItems items(lines_.line());
            std::string item;
            items.skip();
            while (items.next(item)) content_.userSettings.push_back(item);
        }
        lines_.next();
    }

    // The row lines after the geometry line: how many, and the column count the last one
    // gives (or the last line read for the settings when there is none).
    void countRows() {
        LineCursor rows = lines_;
        std::string_view last;
        std::size_t count = 0;
        for (; !rows.atEnd(); rows.next()) {
            last = rows.line();
            ++count;
        }
        if (count > 0) lastItemCount_ = countCommaItems(last);
        rowLines_ = count;
        content_.rowCount = clampedCount(count);
        content_.colCount = std::max(clampedCount(lastItemCount_), 1);
    }

    // One grid row per line after the geometry line, the row list allocated once.
    void readRows() {
        content_.rows.reserve(rowLines_);
        for (; !lines_.atEnd(); lines_.next())
            content_.rows.push_back(readCommaText(lines_.line()));
    }

    // The geometry line's items in order: the window's size, a width per column, then Left and
    // Top, which are checked but needed only when the window is placed. Items past those are
    // not looked at.
    void readGeometry() {
        TeamListGeometry& geometry = content_.geometry;
        const std::size_t cols = std::size_t(content_.colCount);
        geometryItems_ = countCommaItems(geometryLine_);
        CommaItems items(geometryLine_);
        std::string item;
        auto next = [&](std::size_t index) -> const std::string* {
            return index < geometryItems_ && items.next(item) ? &item : nullptr;
        };
        const auto width =
            integer(next(kGeometryWidthItem), kGeometryWidthItem, Field::WindowWidth, result_);
        const auto height =
            integer(next(kGeometryHeightItem), kGeometryHeightItem, Field::WindowHeight, result_);
        if (!width || !height) return;
        geometry.width = *width;
        geometry.height = *height;
        if (build_) geometry.colWidths.reserve(cols);
        for (std::size_t col = 0; col < cols && result_.ok(); ++col) {
            const std::size_t index = kGeometryFirstColWidthItem + col;
            const auto colWidth = integer(next(index), index, Field::ColumnWidth, result_);
            if (build_) geometry.colWidths.push_back(colWidth.value_or(0));
        }
        if (!result_.ok()) return;
        geometry.left = coordinate(next(kGeometryFirstColWidthItem + cols),
                                   kGeometryFirstColWidthItem + cols, Field::WindowLeft);
        geometry.top = coordinate(next(kGeometryFirstColWidthItem + cols + 1),
                                  kGeometryFirstColWidthItem + cols + 1, Field::WindowTop);
    }

    // The integer an item holds; item is null when the line has no item at index.
    std::optional<int> integer(const std::string* item, std::size_t index, Field field,
                               LoadResult& problem) const {
        const auto report = [&](Reason reason) {
            if (problem.ok()) {
                problem = LoadResult::notATeamList(geometryLineNumber_, reason, index,
                                                   geometryItems_, field);
            }
        };
        if (!item) {
            report(Reason::GeometryItemMissing);
            return std::nullopt;
        }
        const auto value = parseInteger(*item);
        if (!value) report(Reason::GeometryItemNotInteger);
        return value;
    }

    // Nothing for the "leave it" value, else the integer.
    std::optional<int> coordinate(const std::string* item, std::size_t index, Field field) {
        if (item && *item == kKeepCoordinate) return std::nullopt;
        return integer(item, index, field, content_.geometry.placeProblem);
    }

    LineCursor lines_;
    TeamListContent& content_;
    const bool build_;
    LoadResult result_ = LoadResult::success();
    std::string_view geometryLine_;
    int geometryLineNumber_ = 0;
    std::size_t geometryItems_ = 0;
    std::size_t rowLines_ = 0;
    std::size_t lastItemCount_ = 0;  // items of the last line read for the rows or settings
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
    parsed.result = TeamListParser(bytes, parsed.content, false).parse();
    if (parsed.ok()) {
        parsed.content = TeamListContent();
        parsed.result = TeamListParser(bytes, parsed.content, true).parse();
    }
    return parsed;
}

}  // namespace trz
