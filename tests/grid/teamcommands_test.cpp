#include "grid/teamcommands.h"

#include <gtest/gtest.h>

#include <climits>

#include "grid/sortgrid.h"
#include "tests/grid/gridtesthelpers.h"

namespace trz {
namespace {

using test::fillTeams;
using test::firstColumn;
using Rows = std::vector<std::string>;

class TeamCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { grid.addObserver(&observer); }
    void useTeams(const Rows& names, int selectedRow) {
        fillTeams(grid, names);
        ASSERT_TRUE(grid.moveCurrentCell(0, selectedRow));
        observer = test::RecordingObserver();
    }
    SortGrid grid;
    test::RecordingObserver observer;
};

TEST_F(TeamCommandsTest, deleteAtStart_emptiesTheOnlyTeamRow) {
    grid.setCell(0, 1, "Only");
    deleteSelectedTeam(grid);
    EXPECT_EQ(firstColumn(grid), (Rows{"", ""}));
    EXPECT_EQ(grid.selectedRows(), std::set<int>{1});
    EXPECT_EQ(observer.sizeChanges, 0);
    deleteSelectedTeam(grid);
    EXPECT_EQ(firstColumn(grid), (Rows{"", ""}));
}

TEST_F(TeamCommandsTest, deleteTheLastRow_leavesTheOthers) {
    useTeams({"A", "B"}, 2);
    deleteSelectedTeam(grid);
    EXPECT_EQ(firstColumn(grid), (Rows{"", "A"}));
    EXPECT_EQ(grid.selectedRows(), std::set<int>{1});
}

TEST_F(TeamCommandsTest, deleteTheFirstRow_movesTheOthersUp) {
    useTeams({"A", "B", "C"}, 1);
    deleteSelectedTeam(grid);
    EXPECT_EQ(firstColumn(grid), (Rows{"", "B", "C"}));
    EXPECT_EQ(grid.selectedRows(), std::set<int>{1});
    EXPECT_EQ(observer.sizeChanges, 1);
}

TEST_F(TeamCommandsTest, addThenDelete_deletesRowOneNotTheNewRow) {
    useTeams({"A", "B", "C"}, 3);
    addTeamRow(grid);
    deleteSelectedTeam(grid);
    EXPECT_EQ(firstColumn(grid), (Rows{"", "B", "C", ""}));
}

TEST_F(TeamCommandsTest, add_movesTheCursorToRowOneAndTheViewToTheTop) {
    Rows names;
    for (int i = 1; i <= 20; ++i) names.push_back(std::string("T").append(std::to_string(i)));
    useTeams(names, 15);
    addTeamRow(grid);
    EXPECT_EQ(grid.rowCount(), 22);
    EXPECT_EQ(grid.cell(0, 21), "");
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.selectedRows(), std::set<int>{1});
    EXPECT_EQ(observer.sizeChanges, 1) << "the view scrolls to the top on this";
}

TEST_F(TeamCommandsTest, addAfterDelete_showsAnEmptyRowNotTheDroppedName) {
    useTeams({"A", "B", "C"}, 1);
    deleteSelectedTeam(grid);
    addTeamRow(grid);
    EXPECT_EQ(firstColumn(grid), (Rows{"", "B", "C", ""}));
}

TEST_F(TeamCommandsTest, afterAHeaderClickSort_deleteRemovesTheSameTeam) {
    useTeams({"C", "A", "B"}, 1);
    grid.headerClickSort(0, MouseButton::Left);
    deleteSelectedTeam(grid);
    EXPECT_EQ(firstColumn(grid), (Rows{"", "A", "B"}));
}

TEST_F(TeamCommandsTest, deleteRow_onlyColumnZeroMoves) {
    grid.setColCount(2);
    grid.setRowCount(4);
    for (int row = 1; row <= 3; ++row) {
        grid.setRowCells(row, {std::string("T").append(std::to_string(row)), "x"});
    }
    grid.setCell(1, 3, "last");
    deleteRow(grid, 1);
    EXPECT_EQ(firstColumn(grid), (Rows{"", "T2", "T3"}));
    EXPECT_EQ(grid.cell(1, 1), "x");
    EXPECT_EQ(grid.cell(1, 2), "x");
}

TEST_F(TeamCommandsTest, deleteRow_outsideTheTeamRowsDoesNothing) {
    useTeams({"A", "B"}, 1);
    deleteRow(grid, 0);
    deleteRow(grid, -3);
    EXPECT_EQ(firstColumn(grid), (Rows{"", "A", "B"}));
    SortGrid single;
    single.setRowCount(1);
    single.setCell(0, 0, "Header");
    deleteSelectedTeam(single);
    deleteRow(single, 1);
    EXPECT_EQ(firstColumn(single), Rows{"Header"});
}

TEST_F(TeamCommandsTest, pasteNames_overwritesFromTheRowAndAddsRowsOnce) {
    const struct {
        const char* what;
        Rows teams;
        int firstRow;
        Rows names;
        Rows column;  // header row first
        int sizeChanges;
    } cases[] = {
        {"into the middle", {"A", "B", "C"}, 2, {"x"}, {"", "A", "x", "C"}, 0},
        {"over the end", {"A", "B"}, 2, {"x", "y", "z"}, {"", "A", "x", "y", "z"}, 1},
        {"below the last row", {"A"}, 2, {"x", "y"}, {"", "A", "x", "y"}, 1},
        {"empty names too", {"A", "B"}, 1, {"", "y"}, {"", "", "y"}, 0},
    };
    for (const auto& c : cases) {
        useTeams(c.teams, 1);
        EXPECT_TRUE(pasteNames(grid, c.firstRow, c.names)) << c.what;
        EXPECT_EQ(firstColumn(grid), c.column) << c.what;
        EXPECT_EQ(observer.sizeChanges, c.sizeChanges) << c.what;
    }
}

TEST_F(TeamCommandsTest, pasteNames_refusesWhatItCannotPlace) {
    useTeams({"A", "B"}, 1);
    EXPECT_FALSE(pasteNames(grid, 1, {}));
    EXPECT_FALSE(pasteNames(grid, -1, {"x"}));
    EXPECT_FALSE(pasteNames(grid, INT_MAX, {"x", "y"}));
    EXPECT_EQ(firstColumn(grid), (Rows{"", "A", "B"}));
    EXPECT_EQ(observer.sizeChanges, 0);
    EXPECT_TRUE(observer.cellChanges.empty());
}

TEST_F(TeamCommandsTest, lastNamedRow_skipsEmptyNamesAtTheEnd) {
    useTeams({"", "", ""}, 1);
    EXPECT_EQ(lastNamedRow(grid), 0);
    useTeams({"A", "", "C", "", ""}, 1);
    EXPECT_EQ(lastNamedRow(grid), 3);
}

}  // namespace
}  // namespace trz
