#include "grid/sortgrid.h"

#include <gtest/gtest.h>

#include "grid/columnfit.h"
#include "tests/grid/gridtesthelpers.h"

namespace trz {
namespace {

using test::fillTeams;
using test::firstColumn;
using test::FixedWidthMeasure;
using test::RecordingObserver;

class SortGridTest : public ::testing::Test {
protected:
    void SetUp() override { grid.addObserver(&observer); }
    SortGrid grid;
    RecordingObserver observer;
};

// Sees the grid as it stands when a size change is announced and when it is done.
class SizeWatcher : public GridObserver {
public:
    explicit SizeWatcher(const SortGrid& grid) : grid_(grid) {}
    void gridAboutToChangeSize() override {
        seen.push_back("about " + counts());
        ++open;
    }
    void gridSizeChanged() override {
        seen.push_back("changed " + counts());
        open = 0;
    }
    std::vector<std::string> seen;
    int open = 0;  // announcements not yet followed by a change

private:
    std::string counts() const {
        return std::to_string(grid_.rowCount()) + "x" + std::to_string(grid_.colCount()) + " " +
               grid_.cell(0, 2);
    }
    const SortGrid& grid_;
};

TEST_F(SortGridTest, observers_allHearEveryNewsInOrderUntilRemoved) {
    RecordingObserver second;
    grid.addObserver(&second);
    grid.addObserver(&second);  // once only
    ASSERT_EQ(grid.observers().size(), 2u);
    fillTeams(grid, {"A", "B"});
    EXPECT_EQ(second.sizeChanges, 1);
    EXPECT_EQ(second.cellChanges.size(), observer.cellChanges.size());

    grid.removeObserver(&second);
    grid.setCell(0, 1, "C");
    grid.setRowCount(5);
    EXPECT_EQ(second.sizeChanges, 1);
    EXPECT_EQ(observer.sizeChanges, 2);
    EXPECT_EQ(observer.aboutToChangeSize, 2);
    EXPECT_EQ(grid.observers(), std::vector<GridObserver*>{&observer});
}

TEST_F(SortGridTest, sizeChange_announcedBeforeTheGridChangesThenDone) {
    fillTeams(grid, {"A", "B", "C"});
    SizeWatcher watcher(grid);
    grid.addObserver(&watcher);
    grid.setRowCount(2);  // drops "B" and "C"
    grid.setColCount(3);
    grid.setRowCount(2);  // no change: no news
    grid.sizeChanged();   // the size-change behaviour on its own changes no count
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"about 4x1 B", "changed 2x1 ", "about 2x1 ",
                                                      "changed 2x3 ", "changed 2x3 "}));
    EXPECT_EQ(watcher.open, 0);
    grid.removeObserver(&watcher);
}

TEST_F(SortGridTest, start_isTheDesignState) {
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.colWidth(0), 293);
    EXPECT_EQ(firstColumn(grid), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(grid.currentCol(), 0);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.selectedRows(), std::set<int>{1});
    EXPECT_TRUE(grid.canSort());
    EXPECT_EQ(grid.sortCol(), 0);
    EXPECT_EQ(grid.sortDirection(), SortDirection::Descending);
    EXPECT_FALSE(grid.sortCaseSensitive());
    EXPECT_FALSE(grid.columnFontsFirst());
    EXPECT_EQ(grid.columnFonts(), std::vector<FontSetting>(1));
    EXPECT_EQ(grid.rowFonts(), std::vector<FontSetting>(2));
    EXPECT_TRUE(grid.userSettings().empty());
    EXPECT_EQ(grid.teamNames(), std::vector<std::string>{""});
}

TEST_F(SortGridTest, counts_neverBelowOne) {
    for (int value : {0, -1, -1000}) {
        grid.setRowCount(value);
        grid.setColCount(value);
        EXPECT_EQ(grid.rowCount(), 1) << value;
        EXPECT_EQ(grid.colCount(), 1) << value;
    }
}

TEST_F(SortGridTest, cellsBeyondTheCounts_areKeptUntilTheCountsReachThem) {
    grid.setCell(2, 5, "far");
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_EQ(grid.cell(2, 5), "far");
    EXPECT_TRUE(observer.cellChanges.empty()) << "a hidden cell is not shown";
    grid.setRowCount(6);
    grid.setColCount(3);
    EXPECT_EQ(grid.cell(2, 5), "far");
    EXPECT_EQ(grid.colWidth(1), kDefaultColWidth);
    EXPECT_EQ(grid.cell(-1, 0), "");
    EXPECT_EQ(grid.cell(0, -1), "");
}

TEST_F(SortGridTest, loweringACount_emptiesWhatItDrops) {
    fillTeams(grid, {"A", "B", "C"});
    grid.setColCount(2);
    grid.setCell(1, 1, "second column");
    grid.setRowCount(2);
    grid.setColCount(1);
    grid.setRowCount(4);
    grid.setColCount(2);
    EXPECT_EQ(firstColumn(grid), (std::vector<std::string>{"", "A", "", ""}));
    EXPECT_EQ(grid.cell(1, 1), "");
}

TEST_F(SortGridTest, setRowCells_writesItsItemsAndKeepsTheRestOfTheRow) {
    grid.setColCount(3);
    grid.setRowCells(0, {"h0", "h1", "h2"});
    grid.setRowCells(0, {"new"});
    grid.setRowCells(0, {});
    EXPECT_EQ(grid.cell(0, 0), "new");
    EXPECT_EQ(grid.cell(1, 0), "h1");
    EXPECT_EQ(grid.cell(2, 0), "h2");
    grid.setRowCells(7, {"beyond"});
    EXPECT_EQ(grid.cell(0, 7), "beyond");
}

TEST_F(SortGridTest, countChange_runsTheSizeChangeBehaviourOnce) {
    fillTeams(grid, {"A", "B", "C", "D"});
    ASSERT_TRUE(grid.moveCurrentCell(0, 3));
    observer = RecordingObserver();
    grid.setRowCount(6);
    EXPECT_EQ(observer.sizeChanges, 1);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.selectedRows(), std::set<int>{1});

    grid.setRowCount(6);
    grid.setColCount(1);
    EXPECT_EQ(observer.sizeChanges, 1) << "an unchanged count is no change";
    EXPECT_EQ(observer.rowsizeTooSmall, 0);
}

TEST_F(SortGridTest, singleRow_reportsRowsizeTooSmallAndGivesUpTheFixedRowForGood) {
    grid.setRowCount(1);
    EXPECT_EQ(observer.rowsizeTooSmall, 1);
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.selectedRows(), std::set<int>{0});
    grid.sizeChanged();
    EXPECT_EQ(observer.rowsizeTooSmall, 2) << "shown again for every resize below two rows";

    grid.setRowCount(3);
    EXPECT_EQ(observer.rowsizeTooSmall, 2);
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_TRUE(grid.moveCurrentCell(0, 0)) << "row 0 is an ordinary row now";
    EXPECT_EQ(grid.teamNames().size(), 2u) << "but never a team row";
}

TEST_F(SortGridTest, fontTables_growWithTheCountsAndNeverShrink) {
    grid.setRowCount(5);
    grid.setColCount(3);
    EXPECT_EQ(grid.rowFonts().size(), 5u);
    EXPECT_EQ(grid.columnFonts().size(), 3u);
    grid.setRowCount(2);
    grid.setColCount(1);
    EXPECT_EQ(grid.rowFonts().size(), 5u);
    EXPECT_EQ(grid.columnFonts().size(), 3u);

    const FontSetting bold{0xFF, true, false, false, 0};
    grid.setRowFonts({bold});
    grid.setColumnFonts({});
    EXPECT_EQ(grid.rowFonts(), (std::vector<FontSetting>{bold, {}}));
    EXPECT_EQ(grid.columnFonts(), std::vector<FontSetting>(1));
}

TEST_F(SortGridTest, moveCurrentCell_refusesTheHeaderAndCellsOutside) {
    fillTeams(grid, {"A", "B"});
    grid.setColCount(2);
    observer = RecordingObserver();
    for (auto [col, row] : {std::pair{0, 0}, {1, 0}, {2, 1}, {-1, 1}, {0, 3}, {0, -1}}) {
        EXPECT_FALSE(grid.moveCurrentCell(col, row)) << col << "," << row;
    }
    EXPECT_EQ(observer.currentChanges, 0);
    EXPECT_TRUE(grid.moveCurrentCell(1, 2));
    EXPECT_EQ(grid.currentCol(), 1);
    EXPECT_EQ(grid.selectedRows(), std::set<int>{2});
    EXPECT_TRUE(grid.isRowSelected(2));
    EXPECT_FALSE(grid.isRowSelected(1));
    EXPECT_EQ(observer.currentChanges, 1);
}

TEST_F(SortGridTest, setCell_tellsTheViewOnlyAboutShownCells) {
    grid.setCell(0, 1, "A");
    grid.setCell(0, 4, "hidden");
    grid.emptyRows(0, 10);
    EXPECT_EQ(observer.cellChanges, (std::vector<RecordingObserver::Range>{{1, 1}, {0, 1}}));
    EXPECT_EQ(grid.cell(0, 4), "");
}

TEST(ColumnFitTest, widthIsAnXPlusTheWidestTextOrXX) {
    const FixedWidthMeasure measure;
    const int x = FixedWidthMeasure::kByteWidth;
    SortGrid grid;
    grid.setColCount(2);
    // Column 0 is the sort column: its empty header counts the arrow's 12 pixels.
    EXPECT_EQ(fittedColumnWidth(grid, 0, measure), x + kSortArrowWidth);
    EXPECT_EQ(fittedColumnWidth(grid, 1, measure), x + 2 * x);
    grid.setCell(0, 0, "Hdr");
    grid.setCell(0, 1, "Team");
    grid.setCell(1, 1, "Long team");
    EXPECT_EQ(fittedColumnWidth(grid, 0, measure), x + 3 * x + kSortArrowWidth);
    EXPECT_EQ(fittedColumnWidth(grid, 1, measure), x + 9 * x);
    fitColumnWidths(grid, measure);
    EXPECT_EQ(grid.colWidth(1), 10 * x);
}

}  // namespace
}  // namespace trz
