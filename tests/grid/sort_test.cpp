#include <gtest/gtest.h>

#include <tuple>

#include "grid/headerclick.h"
#include "grid/sortgrid.h"
#include "grid/sortorder.h"
#include "tests/grid/gridtesthelpers.h"

namespace trz {
namespace {

using test::fillTeams;
using test::firstColumn;

// Windows-1251 bytes of the names in the ordering example.
const std::string kAvangard = "\xE0\xE2\xE0\xED\xE3\xE0\xF0\xE4";  // "авангард"
const std::string kYakhta = "\xDF\xF5\xF2\xE0";                    // "Яхта"
const std::string kArsenal = "\xC0\xF0\xF1\xE5\xED\xE0\xEB";       // "Арсенал"
const std::string kYolka = "\xA8\xEB\xEA\xE0";                     // "Ёлка"
const std::string kSpartakSmall = "\xF1\xEF\xE0\xF0\xF2\xE0\xEA";  // "спартак"
const std::string kSpartak = "\xD1\xEF\xE0\xF0\xF2\xE0\xEA";       // "Спартак"

SortGrid sortedGrid(const std::vector<std::string>& names, SortDirection direction,
                    bool caseSensitive = false) {
    SortGrid grid;
    fillTeams(grid, names);
    grid.setSortDirection(direction);
    grid.setSortCaseSensitive(caseSensitive);
    grid.sortByColumn(0);
    return grid;
}

std::vector<std::string> withHeader(std::vector<std::string> names) {
    names.insert(names.begin(), "");
    return names;
}

TEST(SortTest, ascending_ordersWindows1251BytesAsUnsignedCodes) {
    const SortGrid grid = sortedGrid({kAvangard, kYakhta, "Zenit", kArsenal, "alfa", kYolka, ""},
                                     SortDirection::Ascending);
    EXPECT_EQ(firstColumn(grid),
              withHeader({"", "alfa", "Zenit", kYolka, kArsenal, kYakhta, kAvangard}));
}

TEST(SortTest, descending_reversesTheOrder) {
    const SortGrid grid = sortedGrid({kAvangard, kYakhta, "Zenit", kArsenal, "alfa", kYolka, ""},
                                     SortDirection::Descending);
    EXPECT_EQ(firstColumn(grid),
              withHeader({kAvangard, kYakhta, kArsenal, kYolka, "Zenit", "alfa", ""}));
}

TEST(SortTest, equalTexts_keepTheirOrderInBothDirections) {
    // Only Latin letters fold: Zenit and zenit are equal, спартак and Спартак are not.
    const std::vector<std::string> names{"zenit", kSpartakSmall, "Zenit", kSpartak, "ZENIT"};
    EXPECT_EQ(firstColumn(sortedGrid(names, SortDirection::Ascending)),
              withHeader({"zenit", "Zenit", "ZENIT", kSpartak, kSpartakSmall}));
    EXPECT_EQ(firstColumn(sortedGrid(names, SortDirection::Descending)),
              withHeader({kSpartakSmall, kSpartak, "zenit", "Zenit", "ZENIT"}));
}

TEST(SortTest, compareSortTexts_rules) {
    struct Case {
        std::string a, b;
        bool caseSensitive;
        int sign;
    };
    const Case cases[] = {
        {"ab", "abc", false, -1},              // a beginning comes first
        {"", "a", false, -1},                  //
        {"\xFF", "a", false, 1},               // bytes are unsigned
        {"\x80", "\x7F", true, 1},             //
        {"Zenit", "zenit", false, 0},          // Latin folds without case sensitivity
        {"Zenit", "alfa", false, 1},           //
        {"Zenit", "alfa", true, -1},           // 'Z' 5A before 'a' 61
        {"[", "a", false, -1},                 // '[' 5B is not a letter: stays before 'a'
        {kSpartak, kSpartakSmall, false, -1},  // Cyrillic keeps its case
    };
    for (const Case& c : cases) {
        const int result = compareSortTexts(c.a, c.b, c.caseSensitive);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(SortTest, wholeRowsMoveAndTheHeaderStays) {
    SortGrid grid;
    grid.setColCount(2);
    grid.setRowCount(4);
    grid.setRowCells(0, {"Header", "H2"});
    grid.setRowCells(1, {"c", "3"});
    grid.setRowCells(2, {"a", "1"});
    grid.setRowCells(3, {"b", "2"});
    grid.setSortDirection(SortDirection::Ascending);
    grid.sortByColumn(1);
    EXPECT_EQ(grid.sortCol(), 1);
    EXPECT_EQ(firstColumn(grid), (std::vector<std::string>{"Header", "a", "b", "c"}));
    EXPECT_EQ(grid.cell(1, 3), "3");
}

TEST(SortTest, theSelectedTeamAndTheCursorFollow) {
    SortGrid grid;
    test::RecordingObserver observer;
    grid.addObserver(&observer);
    fillTeams(grid, {"C", "A", "D", "B"});
    ASSERT_TRUE(grid.moveCurrentCell(0, 1));  // "C"
    grid.setSortDirection(SortDirection::Ascending);
    grid.sortByColumn(0);
    EXPECT_EQ(grid.selectedRows(), std::set<int>{3});
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.cell(0, 3), "C");
    EXPECT_GE(observer.currentChanges, 1);
    EXPECT_EQ(observer.cellChanges.back(), (test::RecordingObserver::Range{1, 4}));
}

TEST(SortTest, canSortOff_changesNothing) {
    SortGrid grid;
    fillTeams(grid, {"B", "A"});
    grid.setCanSort(false);
    grid.setSortDirection(SortDirection::Ascending);
    grid.sortByColumn(0);
    grid.headerClickSort(0, MouseButton::Left);
    EXPECT_EQ(firstColumn(grid), (std::vector<std::string>{"", "B", "A"}));
    EXPECT_EQ(grid.sortDirection(), SortDirection::Ascending);
}

TEST(SortTest, stable_forManyEqualKeys) {
    SortGrid grid;
    grid.setColCount(2);
    grid.setRowCount(201);
    for (int row = 1; row <= 200; ++row) {
        grid.setRowCells(row, {row % 3 == 0 ? "x" : "X", std::to_string(row)});
    }
    for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
        grid.setSortDirection(direction);
        grid.sortByColumn(0);
        for (int row = 2; row <= 200; ++row) {
            EXPECT_LT(std::stoi(grid.cell(1, row - 1)), std::stoi(grid.cell(1, row)));
        }
    }
}

TEST(HeaderClickTest, directionRule) {
    // Start: Descending on column 0.
    using D = SortDirection;
    const std::tuple<int, MouseButton, D> clicks[] = {
        {0, MouseButton::Left, D::Ascending},    // first left click sorts ascending
        {0, MouseButton::Left, D::Descending},   // again: reversed
        {0, MouseButton::Left, D::Ascending},    //
        {0, MouseButton::Right, D::Descending},  // right: always descending
        {0, MouseButton::Right, D::Descending},  //
        {0, MouseButton::Other, D::Ascending},   // other buttons act as left
        {1, MouseButton::Left, D::Ascending},    // another column: ascending
    };
    SortGrid grid;
    grid.setColCount(2);
    fillTeams(grid, {"b", "a", "c"});
    for (const auto& [col, button, expected] : clicks) {
        grid.headerClickSort(col, button);
        EXPECT_EQ(grid.sortDirection(), expected);
        EXPECT_EQ(grid.sortCol(), col);
    }
    grid.headerClickSort(0, MouseButton::Left);
    EXPECT_EQ(firstColumn(grid), (std::vector<std::string>{"", "a", "b", "c"}));
}

TEST(HeaderClickTest, releaseNearAColumnBorderDoesNotSort) {
    const int width = 293;
    EXPECT_FALSE(headerReleaseSorts(0, 0, 5, width));
    EXPECT_TRUE(headerReleaseSorts(0, 0, 6, width));
    EXPECT_TRUE(headerReleaseSorts(0, 0, width - 6, width));
    EXPECT_FALSE(headerReleaseSorts(0, 0, width - 5, width));
    EXPECT_FALSE(headerReleaseSorts(0, 1, 100, width)) << "pressed in another column";
}

}  // namespace
}  // namespace trz
