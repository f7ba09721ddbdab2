#pragma once

namespace trz {

class SortGrid;
class TextMeasure;

// Extra width the header text of the sort column counts, for the sort arrow drawn beside it.
inline constexpr int kSortArrowWidth = 12;

// The width that fits a column to its texts in rows 0..rowCount() - 1: the width of "X" plus the
// widest text, where the header text of the sort column counts kSortArrowWidth wider; when the
// widest text measures nothing, the width of "X" plus that of "xx".
int fittedColumnWidth(const SortGrid& grid, int col, const TextMeasure& measure);

// Sets every column's width to fittedColumnWidth.
void fitColumnWidths(SortGrid& grid, const TextMeasure& measure);

}  // namespace trz
