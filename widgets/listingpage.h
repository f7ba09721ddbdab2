#pragma once

#include <QFont>
#include <QPoint>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "widgets/listingposition.h"
#include "widgets/listingsource.h"

namespace trz {

// The lines of the listing box that one screen shows: from a top line down to the bottom of
// the viewport, each decoded and wrapped to the width. Only these are ever laid out, so the
// cost of showing or scrolling does not grow with the number of lines.
class ListingPage {
public:
    struct Line {
        std::size_t index;  // in the list
        int top;            // in the page, pixels
        int height;
        std::unique_ptr<QTextLayout> layout;
    };

    // Lays out lines from top on until height is filled or the list ends.
    void build(const ListingSource& lines, std::size_t top, const QFont& font, int width,
               int height);
    void clear() { lines_.clear(); }

    const std::vector<Line>& lines() const { return lines_; }
    const Line* find(std::size_t index) const;
    // The place under point (page coordinates); points below the last line give its end.
    ListingPosition hitTest(QPoint point) const;

    // The highest top line from which the list's last line still ends inside height.
    static std::size_t lastTopLine(const ListingSource& lines, const QFont& font, int width,
                                   int height);
    // One line decoded and wrapped at word boundaries, or anywhere when a word is too long.
    static std::unique_ptr<QTextLayout> layoutLine(std::string_view bytes, const QFont& font,
                                                   int width, int& height);

private:
    std::vector<Line> lines_;
};

}  // namespace trz
