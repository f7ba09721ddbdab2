#include <array>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "grid/gridobserver.h"
#include "grid/sortgrid.h"
#include "support/textfile.h"
#include "teamlistfile.h"
#include "teamlistparser.h"

namespace trz {
namespace {

// What the grid being built told its observer about its size, in order, to be told again to the
// real grid's observers once the built grid is in place. Cells, widths, sort and cursor news are
// not kept: the grid announces them wholesale after the swap, and a size change makes a view
// take every width again.
class SizeNews : public GridObserver {
public:
    enum class News { SizeChanged, RowsizeTooSmall };

    void gridSizeChanged() override { add(News::SizeChanged); }
    void gridRowsizeTooSmall() override { add(News::RowsizeTooSmall); }

    void tellAgain(GridObserver& observer) const {
        for (std::size_t i = 0; i < count_; ++i) {
            const News news = news_[i];
            if (news == News::SizeChanged) {
                observer.gridSizeChanged();
            } else {
                observer.gridRowsizeTooSmall();
            }
        }
    }

private:
    // A load makes at most four size changes, each with its message: a fixed list, so that
    // keeping the news allocates nothing.
    void add(News news) {
        if (count_ < news_.size()) news_[count_++] = news;
    }

    std::array<News, 16> news_{};
    std::size_t count_ = 0;
};

// Builds the grid the content describes on a copy of the old grid's header and settings, in the
// reader's order: team rows emptied and two rows, the sections, the rows, the counts, the
// widths, the sort ascending on column 0, the size-change behaviour. May throw std::bad_alloc;
// the old grid is untouched until the caller swaps the result in.
SortGrid buildGrid(TeamListContent& content, const SortGrid& old, SizeNews& news) {
    SortGrid built = old.headerOnlyCopy();
    built.addObserver(&news);
    built.setRowCount(2);
    if (content.columnFontsFirst) built.setColumnFontsFirst(*content.columnFontsFirst);
    built.setColumnFonts(std::move(content.columnFonts));
    built.setRowFonts(std::move(content.rowFonts));
    built.setUserSettings(std::move(content.userSettings));
    built.setAllRowCells(std::move(content.rows));
    built.setRowCount(content.rowCount);
    built.setColCount(content.colCount);
    for (int col = 0; col < built.colCount(); ++col) {
        built.setColWidth(col, content.geometry.colWidths[std::size_t(col)]);
    }
    built.setSortDirection(SortDirection::Ascending);
    built.sortByColumn(0);
    built.sizeChanged();
    built.removeObserver(&news);
    return built;
}

void placeWindow(const TeamListGeometry& geometry, bool maximize, WindowGeometry& window) {
    if (maximize) {
        window.setMaximized();
        return;
    }
    if (geometry.left) window.setFrameLeft(*geometry.left);
    if (geometry.top) window.setFrameTop(*geometry.top);
    window.setFrameWidth(geometry.width);
    window.setFrameHeight(geometry.height);
}

// Runs a step that only allocates and builds; out of memory becomes a result.
template <class Step>
LoadResult outOfMemoryAsResult(Step step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return LoadResult::OutOfMemory();
    } catch (const std::length_error&) {  // a list longer than a container can hold
        return LoadResult::OutOfMemory();
    }
}

}  // namespace

LoadResult applyTeamListContent(TeamListContent& content, SortGrid& grid, WindowGeometry& window) {
    const bool maximize = maximizesOn(content.geometry, window.workArea());
    if (!maximize && !content.geometry.placeProblem.ok()) return content.geometry.placeProblem;

    // Everything the grid will hold is built first, while the old grid stays as it is ...
    SizeNews news;
    std::optional<SortGrid> built;
    const LoadResult result = outOfMemoryAsResult([&] {
        built.emplace(buildGrid(content, grid, news));
        return LoadResult::success();
    });
    if (!result.ok()) return result;
    // ... then swapped in, which cannot fail, and announced; the old contents go with built.
    // The size news come first: they close the change that gridAboutToChangeSize opened.
    grid.notifyObservers([](GridObserver& o) { o.gridAboutToChangeSize(); });
    grid.swapContents(*built);
    grid.notifyObservers([&](GridObserver& o) {
        news.tellAgain(o);
        o.gridSortChanged();
        o.gridCellsChanged(0, grid.rowCount() - 1);
        o.gridCurrentCellChanged();
    });
    placeWindow(content.geometry, maximize, window);
    return result;
}

LoadResult applyTeamListText(std::string_view bytes, SortGrid& grid, WindowGeometry& window) {
    // Checked in full first: a file that is not a team list leaves the user's grid alone.
    ParsedTeamList parsed;
    const LoadResult result = outOfMemoryAsResult([&] {
        parsed = parseTeamListText(bytes);
        return parsed.result;
    });
    if (!result.ok()) return result;
    return applyTeamListContent(parsed.content, grid, window);
}

LoadResult applyTeamListLines(const StringList& lines, SortGrid& grid, WindowGeometry& window) {
    return applyTeamListText(lines.toText(), grid, window);
}

LoadResult loadTeamList(const std::string& path, SortGrid& grid, WindowGeometry& window) {
    ReadResult<std::string> file;
    const LoadResult read = outOfMemoryAsResult([&] {
        file = readFile(path);
        return LoadResult::success();
    });
    if (!read.ok()) return read;
    if (!file.ok()) return LoadResult::cannotOpen(file.status.reason());
    return applyTeamListText(file.value, grid, window);
}

}  // namespace trz
