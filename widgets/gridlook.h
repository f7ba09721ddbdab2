#pragma once

#include <QColor>

#include "widgets/palette.h"

namespace trz {

// How the team grid paints: the colours of its cells, header row, grid lines and current cell,
// and its row height. The view owns one and hands copies to the parts that paint.
struct GridLook {
    QColor cellColor = palette::kSkyBlue;   // the grid's colour (team cells)
    QColor fixedColor = palette::kSkyBlue;  // the header row's colour
    QColor textColor = palette::kBlack;     // the window font's colour
    QColor gridLineColor = palette::kBlack;
    QColor selectionColor;      // the current cell's background; set by the view
    QColor selectionFontColor;  // the current cell's text; set by the view
};

// Every row, the header row included, is this high; a grid line follows each row and column.
inline constexpr int kGridRowHeight = 24;
inline constexpr int kGridLineWidth = 1;
// Texts start this far right of their cell's left edge.
inline constexpr int kGridTextIndent = 2;

}  // namespace trz
