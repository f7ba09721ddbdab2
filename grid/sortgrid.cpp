#include "sortgrid.h"

#include <algorithm>
#include <numeric>

#include "gridobserver.h"

namespace trz {
namespace {

const std::string kEmptyCell;

}  // namespace

SortGrid::SortGrid() : colWidths_{kDesignColWidth} {
    padFontTables();
}

void SortGrid::addObserver(GridObserver* observer) {
    if (observer != nullptr &&
        std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void SortGrid::removeObserver(GridObserver* observer) {
    std::erase(observers_, observer);
}

const std::string& SortGrid::cell(int col, int row) const {
    if (col < 0 || row < 0 || std::size_t(row) >= rows_.size()) return kEmptyCell;
    const std::vector<std::string>& cells = rows_[std::size_t(row)];
    return std::size_t(col) < cells.size() ? cells[std::size_t(col)] : kEmptyCell;
}

std::vector<std::string>& SortGrid::rowCells(int row) {
    if (std::size_t(row) >= rows_.size()) rows_.resize(std::size_t(row) + 1);
    return rows_[std::size_t(row)];
}

void SortGrid::setCell(int col, int row, std::string text) {
    if (col < 0 || row < 0) return;
    std::vector<std::string>& cells = rowCells(row);
    if (std::size_t(col) >= cells.size()) cells.resize(std::size_t(col) + 1);
    cells[std::size_t(col)] = std::move(text);
    if (row < rowCount_ && col < colCount_) {
        notify([row](GridObserver& o) { o.gridCellsChanged(row, row); });
    }
}

void SortGrid::setRowCells(int row, std::vector<std::string> items) {
    if (row < 0 || items.empty()) return;
    std::vector<std::string>& cells = rowCells(row);
    if (cells.size() <= items.size()) {
        cells = std::move(items);  // every old cell is overwritten: take the vector whole
    } else {
        std::move(items.begin(), items.end(), cells.begin());
    }
    if (row < rowCount_) notify([row](GridObserver& o) { o.gridCellsChanged(row, row); });
}

void SortGrid::setAllRowCells(std::vector<std::vector<std::string>> rows) {
    // Cells the new lists do not reach keep their text: append them to the new lists, then take
    // the lists whole.
    const std::size_t common = std::min(rows.size(), rows_.size());
    for (std::size_t row = 0; row < common; ++row) {
        std::vector<std::string>& cells = rows[row];
        std::vector<std::string>& old = rows_[row];
        if (cells.size() < old.size()) {
            cells.insert(cells.end(),
                         std::make_move_iterator(old.begin() + std::ptrdiff_t(cells.size())),
                         std::make_move_iterator(old.end()));
        }
    }
    if (rows.size() < rows_.size()) {
        rows.insert(rows.end(),
                    std::make_move_iterator(rows_.begin() + std::ptrdiff_t(rows.size())),
                    std::make_move_iterator(rows_.end()));
    }
    rows_.swap(rows);
    notify([this](GridObserver& o) { o.gridCellsChanged(0, rowCount_ - 1); });
}

SortGrid SortGrid::headerOnlyCopy() const {
    SortGrid copy;
    if (!rows_.empty()) copy.rows_.assign(1, rows_.front());
    copy.rowCount_ = rowCount_;
    copy.colCount_ = colCount_;
    copy.fixedRows_ = fixedRows_;
    copy.colWidths_ = colWidths_;
    copy.columnFontsFirst_ = columnFontsFirst_;
    copy.columnFonts_.clear();
    copy.rowFonts_.clear();
    copy.padFontTables();
    copy.canSort_ = canSort_;
    copy.sortCol_ = sortCol_;
    copy.sortDirection_ = sortDirection_;
    copy.sortCaseSensitive_ = sortCaseSensitive_;
    copy.currentCol_ = currentCol_;
    copy.currentRow_ = currentRow_;
    return copy;
}

void SortGrid::swapContents(SortGrid& other) noexcept {
    using std::swap;
    swap(rows_, other.rows_);
    swap(rowCount_, other.rowCount_);
    swap(colCount_, other.colCount_);
    swap(fixedRows_, other.fixedRows_);
    swap(colWidths_, other.colWidths_);
    swap(columnFontsFirst_, other.columnFontsFirst_);
    swap(columnFonts_, other.columnFonts_);
    swap(rowFonts_, other.rowFonts_);
    swap(userSettings_, other.userSettings_);
    swap(canSort_, other.canSort_);
    swap(sortCol_, other.sortCol_);
    swap(sortDirection_, other.sortDirection_);
    swap(sortCaseSensitive_, other.sortCaseSensitive_);
    swap(currentCol_, other.currentCol_);
    swap(currentRow_, other.currentRow_);
}

void SortGrid::emptyRows(int first, int last) {
    first = std::max(first, 0);
    const int stored = int(rows_.size());
    for (int row = first; row <= last && row < stored; ++row) rows_[std::size_t(row)].clear();
    last = std::min(last, rowCount_ - 1);
    if (first <= last) notify([=](GridObserver& o) { o.gridCellsChanged(first, last); });
}

std::vector<std::string> SortGrid::teamNames() const {
    std::vector<std::string> names;
    names.reserve(std::size_t(rowCount_ - 1));
    for (int row = 1; row < rowCount_; ++row) names.push_back(cell(0, row));
    return names;
}

void SortGrid::setRowCount(int rows) {
    rows = std::max(rows, 1);
    if (rows == rowCount_) return;
    notify([](GridObserver& o) { o.gridAboutToChangeSize(); });
    // The platform grid gives up a fixed row that would leave no scrollable row, for good.
    if (rows <= fixedRows_) fixedRows_ = rows - 1;
    // Dropped rows lose their text, so that "add a team" always shows an empty new row.
    if (rows_.size() > std::size_t(rows)) rows_.resize(std::size_t(rows));
    rowCount_ = rows;
    padFontTables();
    sizeChanged();
}

void SortGrid::setColCount(int cols) {
    cols = std::max(cols, 1);
    if (cols == colCount_) return;
    notify([](GridObserver& o) { o.gridAboutToChangeSize(); });
    if (cols < colCount_) {
        for (std::vector<std::string>& cells : rows_) {
            if (cells.size() > std::size_t(cols)) cells.resize(std::size_t(cols));
        }
    }
    colWidths_.resize(std::size_t(cols), kDefaultColWidth);
    colCount_ = cols;
    padFontTables();
    sizeChanged();
}

int SortGrid::colWidth(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[std::size_t(col)] : 0;
}

void SortGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount_ || colWidths_[std::size_t(col)] == width) return;
    colWidths_[std::size_t(col)] = width;
    notify([col](GridObserver& o) { o.gridColumnWidthChanged(col); });
}

void SortGrid::sizeChanged() {
    currentCol_ = 0;
    currentRow_ = std::min(1, rowCount_ - 1);
    notify([](GridObserver& o) { o.gridSizeChanged(); });
    if (rowCount_ < 2) notify([](GridObserver& o) { o.gridRowsizeTooSmall(); });
}

void SortGrid::padFontTables() {
    if (columnFonts_.size() < std::size_t(colCount_)) columnFonts_.resize(std::size_t(colCount_));
    if (rowFonts_.size() < std::size_t(rowCount_)) rowFonts_.resize(std::size_t(rowCount_));
}

void SortGrid::setColumnFonts(std::vector<FontSetting> fonts) {
    columnFonts_ = std::move(fonts);
    padFontTables();
}

void SortGrid::setRowFonts(std::vector<FontSetting> fonts) {
    rowFonts_ = std::move(fonts);
    padFontTables();
}

void SortGrid::setSortDirection(SortDirection direction) {
    if (direction == sortDirection_) return;
    sortDirection_ = direction;
    notify([](GridObserver& o) { o.gridSortChanged(); });
}

std::vector<int> SortGrid::sortedTeamRows(int col) const {
    std::vector<int> order(static_cast<std::size_t>(rowCount_ - 1));
    std::iota(order.begin(), order.end(), 1);
    const bool descending = sortDirection_ == SortDirection::Descending;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compareSortTexts(cell(col, a), cell(col, b), sortCaseSensitive_);
        return descending ? c > 0 : c < 0;
    });
    return order;
}

void SortGrid::sortByColumn(int col) {
    if (!canSort_) return;
    sortCol_ = col;
    notify([](GridObserver& o) { o.gridSortChanged(); });
    if (rowCount_ < 3) return;  // one team row or none: nothing can move

    if (rows_.size() < std::size_t(rowCount_)) rows_.resize(std::size_t(rowCount_));
    const std::vector<int> order = sortedTeamRows(col);
    // Row order[i] goes to row i + 1. The rows move in place along the permutation's cycles, so
    // the sort needs no second list of rows (a big list would double its memory).
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) continue;
        std::vector<std::string> held = std::move(rows_[start + 1]);
        std::size_t to = start;
        while (std::size_t(order[to] - 1) != start) {
            const std::size_t from = std::size_t(order[to] - 1);
            rows_[to + 1] = std::move(rows_[from + 1]);
            placed[to] = true;
            to = from;
        }
        rows_[to + 1] = std::move(held);
        placed[to] = true;
    }
    const auto selected = std::find(order.begin(), order.end(), currentRow_);
    if (selected != order.end()) currentRow_ = int(selected - order.begin()) + 1;
    notify([this](GridObserver& o) { o.gridCellsChanged(1, rowCount_ - 1); });
    notify([](GridObserver& o) { o.gridCurrentCellChanged(); });
}

void SortGrid::headerClickSort(int col, MouseButton button) {
    if (!canSort_) return;
    const bool reverse = button == MouseButton::Right ||
                         (sortDirection_ == SortDirection::Ascending && col == sortCol_);
    setSortDirection(reverse ? SortDirection::Descending : SortDirection::Ascending);
    sortByColumn(col);
}

bool SortGrid::moveCurrentCell(int col, int row) {
    if (col < 0 || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return false;
    if (col == currentCol_ && row == currentRow_) return true;
    currentCol_ = col;
    currentRow_ = row;
    notify([](GridObserver& o) { o.gridCurrentCellChanged(); });
    return true;
}

}  // namespace trz
