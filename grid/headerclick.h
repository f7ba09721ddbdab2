#pragma once

namespace trz {

// The mouse button that was released over the header row.
enum class MouseButton { Left, Right, Other };

// Pixels on each side of a column border where a header click resizes rather than sorts.
inline constexpr int kHeaderBorderZone = 5;

// True when a mouse release over the header row starts a sort: released over the column in which
// it was pressed, and more than kHeaderBorderZone pixels from that column's left and right edges.
// xInColumn counts from the column's left edge.
constexpr bool headerReleaseSorts(int pressColumn, int releaseColumn, int xInColumn,
                                  int columnWidth) {
    return pressColumn == releaseColumn && xInColumn > kHeaderBorderZone &&
           columnWidth - xInColumn > kHeaderBorderZone;
}

}  // namespace trz
