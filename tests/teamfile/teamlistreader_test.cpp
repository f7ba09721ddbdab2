/*
 * Checks how a team list text becomes the grid and the window's place. loadTeamList reads a file,
 * applyTeamListText reads a text, and parseTeamListText only parses. A list holds four section
 * lines, then a geometry line of width, height, one width per column, left and top, then the row
 * lines, the first of which is the header. Each test compares the grid, the fake window's recorded
 * calls and the observer's counts after a read, and the failing cases check that a refused list
 * changes neither grid nor window.
 */
#include <gtest/gtest.h>

#include "teamfile/teamlistfile.h"
#include "teamfile/teamlistparser.h"
#include "tests/teamfile/teamlistfixture.h"

namespace trz::test {
namespace {

using Rows = std::vector<std::string>;

// The three-team list's sections and geometry with other row lines.
Rows withRowLines(const Rows& rowLines, const std::string& geometry = "623,427,293,209,151") {
    // Keeps the four section lines of kThreeTeams and replaces its geometry and rows, so a test
    // varies only what it is about.
    Rows lines = firstLines(kThreeTeams, 4);
    lines.push_back(geometry);
    lines.insert(lines.end(), rowLines.begin(), rowLines.end());
    return lines;
}

// The grid is filled first and the window starts elsewhere, so the header, rows, column width 293
// and the four placing calls can only come from the file. The rows come back in the order of the
// sort comparison, not the file's, and row 1 is selected.
TEST_F(TeamListFileTest, threeTeams_readsBackSortedAndPlacesTheWindow) {
    FakeWindow elsewhere{0, 0, 800, 600};
    giveGridTeams();
    const std::string path = pathOf("example.trz");
    ASSERT_TRUE(writeFileAtomically(path, fileText(kThreeTeams)).ok());

    const LoadResult result = loadTeamList(path, grid, elsewhere);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(firstColumn(grid), (Rows{"", kDinamo, kSpartak, kCska}));
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_EQ(grid.colWidth(0), 293);
    EXPECT_EQ(elsewhere.calls, (Rows{"Left=209", "Top=151", "Width=623", "Height=427"}));
    EXPECT_FALSE(grid.columnFontsFirst());
    EXPECT_EQ(grid.rowFonts().size(), 4u);
    EXPECT_EQ(grid.sortCol(), 0);
    EXPECT_EQ(grid.sortDirection(), SortDirection::Ascending);
    EXPECT_EQ(grid.currentCol(), 0);
    EXPECT_EQ(grid.selectedRows(), std::set<int>{1});
    EXPECT_GE(observer.sizeChanges, 1) << "the view returns to the top";
    EXPECT_EQ(observer.rowsizeTooSmall, 0);
    EXPECT_EQ(observer.aboutToChangeSize, 1) << "announced once, before the swap";
}

TEST_F(TeamListFileTest, lineBreaksAndByteZero_followTheFileRules) {
    const std::string crlf = fileText(kThreeTeams);
    std::string cr = crlf, lf = crlf;
    // Removing every CR leaves LF breaks and removing every LF leaves CR breaks; both must read as
    // the same list.
    std::erase(lf, '\r');
    std::erase(cr, '\n');
    // Everything after a byte 0 is ignored, even a section line that would otherwise become a row.
    const std::string zeroThenMore = crlf + std::string("\0GenerelSettings,1\r\nmore", 25);
    for (const std::string& text : {cr, lf, zeroThenMore}) {
        SortGrid fresh;
        ASSERT_TRUE(applyTeamListText(text, fresh, window).ok());
        EXPECT_EQ(firstColumn(fresh), (Rows{"", kDinamo, kSpartak, kCska}));
    }

    std::string zeroInARow = fileText(withRowLines({"\"\"", "Bb", "A"}));
    // The byte 0 goes right after the B of Bb, so the text stops there: the row reads as B and the
    // A line is never reached.
    zeroInARow.insert(zeroInARow.find("Bb") + 1, 1, '\0');
    ASSERT_TRUE(read(zeroInARow).ok());
    EXPECT_EQ(firstColumn(grid), (Rows{"", "B"})) << "the text ends at the byte 0";

    // A trailing CR LF is one more blank row line, which becomes an empty team row and sorts ahead
    // of the names.
    ASSERT_TRUE(read(crlf + "\r\n").ok());
    EXPECT_EQ(firstColumn(grid), (Rows{"", "", kDinamo, kSpartak, kCska})) << "an empty last row";
}

TEST_F(TeamListFileTest, missingSections_areReadAllTheSame) {
    giveGridTeams();
    grid.setUserSettings({"old"});
    // No section lines at all: the geometry line comes first.
    ASSERT_TRUE(read(Rows{"623,427,293,209,151", "\"\"", "B", "A"}).ok());
    EXPECT_EQ(firstColumn(grid), (Rows{"", "A", "B"}));
    // Row fonts become defaults, one per row (header, A, B), and user settings are cleared, while
    // the column-fonts flag keeps its earlier true.
    EXPECT_TRUE(grid.columnFontsFirst()) << "kept without a GenerelSettings line";
    EXPECT_EQ(grid.rowFonts(), std::vector<FontSetting>(3));
    EXPECT_TRUE(grid.userSettings().empty());
    EXPECT_EQ(window.calls, (Rows{"Left=209", "Top=151", "Width=623", "Height=427"}));
}

TEST_F(TeamListFileTest, fontEntriesRead_comeFirstThenDefaults) {
    // 12632256 is 0x00C0C0C0 in decimal. The colour name is matched in any letter case, and spaces
    // around the values are dropped.
    const FontSetting read1{ColorValue(0x00FF0000), false, false, true, 0x00C0C0C0};
    Rows lines = withRowLines({"\"\"", "A", "B", "C"});
    lines[0] = "GenerelSettings,1";
    lines[2] = "FontRowSettings,\"clBLUE, 0,0 ,1,12632256\"";
    ASSERT_TRUE(read(lines).ok());
    EXPECT_TRUE(grid.columnFontsFirst());
    // Only one entry is read for four rows, so the other three rows get default settings.
    EXPECT_EQ(grid.rowFonts(), (std::vector<FontSetting>{read1, {}, {}, {}}));

    // The value true is not 1, so the flag goes off; a FontRowSettings line with no items gives
    // all defaults.
    lines[0] = "GenerelSettings,true";
    lines[2] = "FontRowSettings";
    ASSERT_TRUE(read(lines).ok());
    EXPECT_FALSE(grid.columnFontsFirst()) << "only exactly 1 is on";
    EXPECT_EQ(grid.rowFonts(), std::vector<FontSetting>(4));
}

TEST_F(TeamListFileTest, sectionOutOfPlace_amongTheRowsIsARow) {
    // Once the row lines begin, section names are plain rows. Only the part before the comma
    // stays, because the column count comes from the last row line, UserSettings, which has one
    // item.
    ASSERT_TRUE(read(withRowLines({"\"\"", "B", "GenerelSettings,1", "UserSettings"})).ok());
    EXPECT_EQ(grid.teamNames(), (Rows{"B", "GenerelSettings", "UserSettings"}));
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_FALSE(grid.columnFontsFirst());
}

TEST_F(TeamListFileTest, keepCoordinate_leavesThatCoordinateAlone) {
    // A coordinate of -1 is left as the window has it and gets no call. Other negatives such as -2
    // are applied, and $10 is read as hex, giving Top=16. The calls keep the order Left, Top,
    // Width, Height.
    const std::pair<const char*, Rows> cases[] = {
        {"700,500,293,-1,-1", {"Width=700", "Height=500"}},
        {"700,500,293,-1,20", {"Top=20", "Width=700", "Height=500"}},
        {"700,500,293,10,-1", {"Left=10", "Width=700", "Height=500"}},
        {"700,500,293,-2,$10", {"Left=-2", "Top=16", "Width=700", "Height=500"}},
    };
    for (const auto& [geometry, calls] : cases) {
        window.calls.clear();
        ASSERT_TRUE(read(withRowLines({"\"\"", "A"}, geometry)).ok()) << geometry;
        EXPECT_EQ(window.calls, calls) << geometry;
    }
}

TEST_F(TeamListFileTest, sizeOfTheWholeWorkArea_maximisesTheWindow) {
    // The work area is 1920 x 1040. The window is maximised only when width and height both reach
    // it, and then Left and Top may be absent. One pixel short in either dimension makes it a
    // placed window. The column width is read in every case.
    const std::pair<const char*, Rows> cases[] = {
        {"1920,1040,250,5,5", {"Maximized"}},
        {"2000,1100,250", {"Maximized"}},  // Left and Top are not needed then
        {"1920,1039,250,5,5", {"Left=5", "Top=5", "Width=1920", "Height=1039"}},
        {"1919,2000,250,5,5", {"Left=5", "Top=5", "Width=1919", "Height=2000"}},
    };
    for (const auto& [geometry, calls] : cases) {
        window.calls.clear();
        ASSERT_TRUE(read(withRowLines({"\"\"", "A"}, geometry)).ok()) << geometry;
        EXPECT_EQ(window.calls, calls) << geometry;
        EXPECT_EQ(grid.colWidth(0), 250);
    }
}

TEST_F(TeamListFileTest, maximiseOrPlace_isDecidedByTheScreenTheListIsAppliedTo) {
    // Parsing needs no screen: a maximised list without Left and Top is a list.
    const ParsedTeamList parsed =
        parseTeamListText(fileText(withRowLines({"\"\"", "A"}, "1920,1040,250")));
    // A list without Left and Top still parses, with the problem kept in placeProblem, because
    // only the screen it is applied to decides whether it maximises.
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed.content.geometry.placeProblem.ok());
    EXPECT_TRUE(loadsOnSomeScreen(parsed.content.geometry));

    // On the screen it fills it maximises; on a bigger one it needs the place it does not have.
    window.area = {0, 0, 1920, 1040};
    ASSERT_TRUE(read(withRowLines({"\"\"", "A"}, "1920,1040,250")).ok());
    EXPECT_EQ(window.calls, Rows{"Maximized"});

    giveGridTeams();
    window.calls.clear();
    window.area = {0, 0, 2560, 1400};
    const GridSnapshot before = snapshotOf(grid);
    const LoadResult bigger = read(withRowLines({"\"\"", "A"}, "1920,1040,250"));
    EXPECT_EQ(bigger.line(), 5);
    EXPECT_EQ(bigger.message(),
              "line 5: the geometry line has 3 items; item 4 (window left) is missing");
    EXPECT_EQ(snapshotOf(grid), before);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(observer.sizeChanges, 0);

    // A size of 0 never fills a screen: without a place such a list loads nowhere.
    const ParsedTeamList nowhere =
        parseTeamListText(fileText(withRowLines({"\"\"", "A"}, "0,1040,250")));
    // A width of 0 never reaches a work area, so this list could only maximise and therefore loads
    // nowhere.
    ASSERT_TRUE(nowhere.ok());
    EXPECT_FALSE(loadsOnSomeScreen(nowhere.content.geometry));
}

TEST_F(TeamListFileTest, manyColumns_loadWithOneWidthPerColumnAndFewSizeChanges) {
    // A view takes every width again on each size change, and one width on each width change:
    // a load must not report widths one by one, or a wide list costs columns x columns.
    constexpr int kColumns = 500;
    // The geometry gets one width per column, 10 to 509, and then left and top of 1,1.
    std::string header, row, geometry = "623,427";
    for (int col = 0; col < kColumns; ++col) {
        header.append(col ? ",H" : "H").append(std::to_string(col));
        row.append(col ? ",c" : "c").append(std::to_string(col));
        geometry.append(",").append(std::to_string(10 + col));
    }
    giveGridTeams();
    ASSERT_TRUE(read(withRowLines({header, row}, geometry + ",1,1")).ok());
    EXPECT_EQ(grid.colCount(), kColumns);
    EXPECT_EQ(grid.colWidth(0), 10);
    EXPECT_EQ(grid.colWidth(kColumns - 1), 10 + kColumns - 1);
    EXPECT_EQ(grid.cell(kColumns - 1, 1), "c" + std::to_string(kColumns - 1));
    // The widths arrive with the size changes, so there is no event per column, and at most two
    // cell changes are reported for 500 columns.
    EXPECT_EQ(observer.widthChanges, 0) << "the size changes carry the widths";
    EXPECT_GE(observer.sizeChanges, 1);
    EXPECT_LE(observer.sizeChanges, 4);
    EXPECT_LE(observer.cellChanges.size(), 2u);
}

TEST_F(TeamListFileTest, blankRowLine_givesAnEmptyRowWithinAndBeyondTheOldRows) {
    giveGridTeams();
    // Unquoted blank row lines become empty team rows, three here, which sort before A; none of
    // the old grid's three rows survive.
    ASSERT_TRUE(read(withRowLines({"\"\"", "C", "", "A", "", "", "B"})).ok());
    EXPECT_EQ(firstColumn(grid), (Rows{"", "", "", "", "A", "B", "C"}));
}

TEST_F(TeamListFileTest, headerText_comesFromTheFirstRowLine) {
    giveGridTeams();
    ASSERT_TRUE(read(withRowLines({"Teams", "A"})).ok());
    EXPECT_EQ(firstColumn(grid), (Rows{"Teams", "A"}));
    // A blank, unquoted first row line keeps the header as it was, while the quoted empty text in
    // the three-team list sets it empty.
    ASSERT_TRUE(read(withRowLines({"", "A"})).ok());
    EXPECT_EQ(grid.cell(0, 0), "Teams") << "a blank first row line leaves the header as it was";
}

TEST_F(TeamListFileTest, singleRow_leavesOneRowAndSaysRowsizeTooSmall) {
    // With only a header line, the grid keeps one row and no fixed row, and the observer hears
    // rowsize-too-small twice.
    ASSERT_TRUE(read(withRowLines({"Header"})).ok());
    EXPECT_EQ(firstColumn(grid), (Rows{"Header"}));
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_TRUE(grid.teamNames().empty());
    EXPECT_EQ(observer.rowsizeTooSmall, 2) << "once for the count, once at the end";

    observer = RecordingObserver();
    // Without any row line, the grid still keeps one row and one column.
    ASSERT_TRUE(read(withRowLines({})).ok()) << "sections and geometry only";
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_EQ(observer.rowsizeTooSmall, 2);
}

TEST_F(TeamListFileTest, severalColumns_countFromTheLastRowLine) {
    // The column count is taken from the last row line, c,3, so the extra item of a,1,extra is
    // dropped. The geometry gives widths 100 and 50, then left and top 9,9.
    ASSERT_TRUE(
        read(withRowLines({"H0,H1", "b,2", "a,1,extra", "c,3"}, "623,427,100,50,9,9")).ok());
    EXPECT_EQ(grid.colCount(), 2);
    EXPECT_EQ(grid.colWidth(1), 50);
    EXPECT_EQ(firstColumn(grid), (Rows{"H0", "a", "b", "c"}));
    EXPECT_EQ(grid.cell(1, 1), "1");
    // There is one column font per column.
    EXPECT_EQ(grid.columnFonts().size(), 2u);
}

// One refused input: what it tests, its lines and the 1-based line number the failure must name.
struct BadFile {
    const char* what;
    Rows lines;
    int line;
};

TEST_F(TeamListFileTest, notATeamList_failsWithTheLineAndChangesNothing) {
    const auto geometry = [](const char* g) { return withRowLines({"\"\"", "A"}, g); };
    Rows badGeneral = kThreeTeams, badFontCount = kThreeTeams, badColour = kThreeTeams;
    badGeneral[0] = "GenerelSettings";
    badFontCount[1] = "FontColSettings,\"clBlack,0,0,0\"";
    badColour[2] = "FontRowSettings," + kDefaultFontItem + ",\"clBlack,0,0,0,clPink\"";
    const BadFile cases[] = {
        {"empty file", {}, 1},
        {"ends after the sections", firstLines(kThreeTeams, 4), 5},
        {"ends among the sections", firstLines(kThreeTeams, 2), 3},
        {"GenerelSettings without value", badGeneral, 1},
        {"font item of four values", badFontCount, 2},
        {"unknown colour", badColour, 3},
        {"section out of place as geometry",
         {"FontColSettings", "GenerelSettings,0", "623,427,293,209,151", "\"\""},
         2},
        {"width not an integer", geometry("wide,427,293,209,151"), 5},
        {"Left missing", geometry("623,427,293"), 5},
        {"Top missing", geometry("623,427,293,209"), 5},
        {"Left not an integer", geometry("623,427,293,x,151"), 5},
        {"column width not an integer", geometry("623,427,2.5,209,151"), 5},
        {"maximised without column width", geometry("1920,1040"), 5},
        {"too few items for two columns", withRowLines({"\"\"", "A,B"}), 5},
    };
    // Each case starts from a filled grid and an empty call list, so any change a failed read
    // makes would show.
    for (const BadFile& bad : cases) {
        giveGridTeams();
        window.calls.clear();
        const GridSnapshot before = snapshotOf(grid);
        const LoadResult result = read(bad.lines);
        EXPECT_FALSE(result.ok()) << bad.what;
        EXPECT_EQ(result.failure(), LoadResult::Failure::NotATeamList) << bad.what;
        EXPECT_EQ(result.line(), bad.line) << bad.what << ": " << result.message();
        EXPECT_FALSE(result.reason().empty());
        EXPECT_EQ(snapshotOf(grid), before) << bad.what;
        EXPECT_TRUE(window.calls.empty()) << bad.what;
        EXPECT_EQ(observer.sizeChanges + observer.rowsizeTooSmall, 0) << bad.what;
        // A refused list is never announced as an upcoming size change.
        EXPECT_EQ(observer.aboutToChangeSize, 0) << bad.what;
    }
}

// A missing file fails as CannotOpen rather than NotATeamList, and it still leaves grid and window
// untouched.
TEST_F(TeamListFileTest, missingFile_cannotOpenAndChangesNothing) {
    giveGridTeams();
    const GridSnapshot before = snapshotOf(grid);
    const LoadResult result = loadTeamList(pathOf("absent.trz"), grid, window);
    EXPECT_EQ(result.failure(), LoadResult::Failure::CannotOpen);
    EXPECT_FALSE(result.message().empty());
    EXPECT_EQ(snapshotOf(grid), before);
    EXPECT_TRUE(window.calls.empty());
}

}  // namespace
}  // namespace trz::test
