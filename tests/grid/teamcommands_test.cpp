#include "grid/teamcommands.h"

#include <gtest/gtest.h>

#include "grid/sortgrid.h"
#include "tests/grid/gridtesthelpers.h"

namespace trz {
namespace {

using test::Column0;
using test::FillTeams;
using Rows = std::vector<std::string>;

class TeamCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { grid.setObserver(&observer); }
    void Teams(const Rows& names, int selectedRow) {
        FillTeams(grid, names);
        ASSERT_TRUE(grid.MoveCurrentCell(0, selectedRow));
        observer = test::RecordingObserver();
    }
    SortGrid grid;
    test::RecordingObserver observer;
};

TEST_F(TeamCommandsTest, deleteAtStart_emptiesTheOnlyTeamRow) {
    grid.setCell(0, 1, "Only");
    DeleteSelectedTeam(grid);
    EXPECT_EQ(Column0(grid), (Rows{"", ""}));
    EXPECT_EQ(grid.SelectedRows(), std::set<int>{1});
    EXPECT_EQ(observer.sizeChanges, 0);
    DeleteSelectedTeam(grid);
    EXPECT_EQ(Column0(grid), (Rows{"", ""}));
}

TEST_F(TeamCommandsTest, deleteTheLastRow_leavesTheOthers) {
    Teams({"A", "B"}, 2);
    DeleteSelectedTeam(grid);
    EXPECT_EQ(Column0(grid), (Rows{"", "A"}));
    EXPECT_EQ(grid.SelectedRows(), std::set<int>{1});
}

TEST_F(TeamCommandsTest, deleteTheFirstRow_movesTheOthersUp) {
    Teams({"A", "B", "C"}, 1);
    DeleteSelectedTeam(grid);
    EXPECT_EQ(Column0(grid), (Rows{"", "B", "C"}));
    EXPECT_EQ(grid.SelectedRows(), std::set<int>{1});
    EXPECT_EQ(observer.sizeChanges, 1);
}

TEST_F(TeamCommandsTest, addThenDelete_deletesRowOneNotTheNewRow) {
    Teams({"A", "B", "C"}, 3);
    AddTeamRow(grid);
    DeleteSelectedTeam(grid);
    EXPECT_EQ(Column0(grid), (Rows{"", "B", "C", ""}));
}

TEST_F(TeamCommandsTest, add_movesTheCursorToRowOneAndTheViewToTheTop) {
    Rows names;
    for (int i = 1; i <= 20; ++i) names.push_back("T" + std::to_string(i));
    Teams(names, 15);
    AddTeamRow(grid);
    EXPECT_EQ(grid.RowCount(), 22);
    EXPECT_EQ(grid.Cell(0, 21), "");
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.SelectedRows(), std::set<int>{1});
    EXPECT_EQ(observer.sizeChanges, 1) << "the view scrolls to the top on this";
}

TEST_F(TeamCommandsTest, addAfterDelete_showsAnEmptyRowNotTheDroppedName) {
    Teams({"A", "B", "C"}, 1);
    DeleteSelectedTeam(grid);
    AddTeamRow(grid);
    EXPECT_EQ(Column0(grid), (Rows{"", "B", "C", ""}));
}

TEST_F(TeamCommandsTest, afterAHeaderClickSort_deleteRemovesTheSameTeam) {
    Teams({"C", "A", "B"}, 1);
    grid.HeaderClickSort(0, MouseButton::Left);
    DeleteSelectedTeam(grid);
    EXPECT_EQ(Column0(grid), (Rows{"", "A", "B"}));
}

TEST_F(TeamCommandsTest, deleteRow_onlyColumnZeroMoves) {
    grid.setColCount(2);
    grid.setRowCount(4);
    for (int row = 1; row <= 3; ++row) grid.setRowCells(row, {"T" + std::to_string(row), "x"});
    grid.setCell(1, 3, "last");
    DeleteRow(grid, 1);
    EXPECT_EQ(Column0(grid), (Rows{"", "T2", "T3"}));
    EXPECT_EQ(grid.Cell(1, 1), "x");
    EXPECT_EQ(grid.Cell(1, 2), "x");
}

TEST_F(TeamCommandsTest, deleteRow_outsideTheTeamRowsDoesNothing) {
    Teams({"A", "B"}, 1);
    DeleteRow(grid, 0);
    DeleteRow(grid, -3);
    EXPECT_EQ(Column0(grid), (Rows{"", "A", "B"}));
    SortGrid single;
    single.setRowCount(1);
    single.setCell(0, 0, "Header");
    DeleteSelectedTeam(single);
    DeleteRow(single, 1);
    EXPECT_EQ(Column0(single), Rows{"Header"});
}

}  // namespace
}  // namespace trz
