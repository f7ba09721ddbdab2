/*
 * Lays out a window of source lines as wrapped text and records each line's top and height. It
 * maps points back to a line index and a character position. build fills the page that find and
 * hitTest read. lastTopLine measures lines from the end to find the furthest scroll position.
 */
#include "widgets/listingpage.h"

#include <QFontMetrics>
#include <QTextLine>

#include "widgets/ansi.h"

namespace trz {

// Rows are created until the text runs out, each wrapped to width. The total height goes back
// through the out parameter, and the layout is returned for painting and hit testing.
std::unique_ptr<QTextLayout> ListingPage::layoutLine(std::string_view bytes, const QFont& font,
                                                     int width, int& height) {
    auto layout = std::make_unique<QTextLayout>(ansi::fromAnsi(bytes), font);
    QTextOption option;
    // Words that fit break at spaces; a word wider than the width is split anywhere, so no row
    // overflows.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // Whole-pixel rows, one font height apart, so line tops never drift from rounding.
    const int spacing = QFontMetrics(font).height();
    int rows = 0;
    layout->beginLayout();
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, rows * spacing));
        ++rows;
    }
    layout->endLayout();
    height = rows * spacing;
    return layout;
}

void ListingPage::build(const ListingSource& lines, std::size_t top, const QFont& font, int width,
                        int height) {
    lines_.clear();
    int y = 0;
    std::string bytes;
    // The loop stops once a line starts at or below the viewport height, so the final line kept
    // may be only partly visible.
    for (std::size_t index = top; index < lines.lineCount() && y < height; ++index) {
        int lineHeight = 0;
        bytes.clear();
        lines.appendLine(index, bytes);
        auto layout = layoutLine(bytes, font, width, lineHeight);
        // Kept lines have consecutive indexes starting at top, which find relies on.
        lines_.push_back({index, y, lineHeight, std::move(layout)});
        y += lineHeight;
    }
}

const ListingPage::Line* ListingPage::find(std::size_t index) const {
    if (lines_.empty() || index < lines_.front().index || index > lines_.back().index) {
        return nullptr;
    }
    // Because indexes are consecutive, the offset from the first line is the slot: with top 10,
    // index 12 is lines_[2].
    return &lines_[index - lines_.front().index];
}

ListingPosition ListingPage::hitTest(QPoint point) const {
    if (lines_.empty()) {
        return {};
    }
    // A point above the page lands at the start of the first line.
    if (point.y() < 0) {
        return {lines_.front().index, 0};
    }
    for (const Line& line : lines_) {
        // Lines that end at or above the point are skipped; the first line whose bottom is below
        // it holds the point.
        if (point.y() >= line.top + line.height) {
            continue;
        }
        for (int row = 0; row < line.layout->lineCount(); ++row) {
            const QTextLine text = line.layout->lineAt(row);
            // A point between this line's last row and its recorded bottom still maps to the last
            // row.
            if (point.y() - line.top < text.y() + text.height() ||
                row + 1 == line.layout->lineCount()) {
                return {line.index, text.xToCursor(point.x())};
            }
        }
    }
    // A point below every line maps past the last character of the last line.
    const Line& last = lines_.back();
    return {last.index, int(last.layout->text().size())};
}

std::size_t ListingPage::lastTopLine(const ListingSource& lines, const QFont& font, int width,
                                     int height) {
    // The last line always counts, even when it alone is taller than the viewport.
    std::size_t top = lines.lineCount();
    int used = 0;
    std::string bytes;
    while (top > 0) {
        int lineHeight = 0;
        bytes.clear();
        lines.appendLine(top - 1, bytes);
        layoutLine(bytes, font, width, lineHeight);
        // The top < lineCount() test keeps the last line even when it is taller than the viewport.
        // With height 100 and lines of 40, the third line back would make 120, so top stops two
        // lines from the end.
        if (used + lineHeight > height && top < lines.lineCount()) {
            break;
        }
        used += lineHeight;
        --top;
    }
    // Returns 0 when the source has no lines or everything fits.
    return top;
}

}  // namespace trz
