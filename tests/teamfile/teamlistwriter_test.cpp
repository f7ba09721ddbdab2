/*
 * Checks the writer: buildTeamListLines turns grid and window into lines, saveTeamList writes them
 * to a file, and reading the result must give the grid back. It covers the exact bytes of a known
 * list, the quoting of awkward names, the text of fonts and settings, texts a line cannot hold,
 * and failed saves that must leave the old file in place.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "teamfile/teamlistfile.h"
#include "tests/teamfile/teamlistfixture.h"

namespace trz::test {
namespace {

using Rows = std::vector<std::string>;

TEST_F(TeamListFileTest, threeTeams_writesNineLinesByteForByte) {
    fillTeams(grid, {kSpartak, kCska, kDinamo});
    // These names write exactly kThreeTeams, and the file puts CR LF after each line.
    EXPECT_EQ(buildTeamListLines(grid, window).toVector(), kThreeTeams);

    const std::string path = pathOf("teams.trz");
    ASSERT_TRUE(saveTeamList(path, grid, window).ok());
    EXPECT_EQ(slurp(path), fileText(kThreeTeams));
    EXPECT_EQ(firstColumn(grid), (Rows{"", kSpartak, kCska, kDinamo})) << "writing changes nothing";
}

TEST_F(TeamListFileTest, startGrid_writesTwoEmptyRowsAndReadsThemBack) {
    const StringList lines = buildTeamListLines(grid, window);
    // A new grid writes the four sections, the geometry and two rows. Each empty single-column
    // cell is written as quoted empty text, not as a blank line.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "\"\"");
    EXPECT_EQ(lines[6], "\"\"");

    giveGridTeams();
    grid.setCell(0, 0, "");
    ASSERT_TRUE(applyTeamListLines(lines, grid, window).ok());
    EXPECT_EQ(firstColumn(grid), (Rows{"", ""}));
    // The start grid's column width of 293 comes back along with the rows.
    EXPECT_EQ(grid.colWidth(0), 293);
}

TEST_F(TeamListFileTest, awkwardNames_comeBackUnchanged) {
    // Every byte except 0, CR and LF, the three a saved text cannot hold.
    std::string everyStorableByte;
    for (int byte = 1; byte <= 255; ++byte) {
        if (byte != '\r' && byte != '\n') everyStorableByte.push_back(char(byte));
    }
    const Rows names{"",       "two words", "a,b",      "say \"hi\"", "\"",
                     "  lead", "trail  ",   " both ",   ",",          "\t",
                     "x,",     kDinamo,     "\xFF\x01", "\"\"",       everyStorableByte};
    fillTeams(grid, names);
    const std::string path = pathOf("awkward.trz");
    ASSERT_TRUE(saveTeamList(path, grid, window).ok());

    SortGrid loaded;
    ASSERT_TRUE(loadTeamList(path, loaded, window).ok());
    const Rows back = loaded.teamNames();
    // The reader sorts the rows, so only the multiset of names is compared.
    EXPECT_EQ(std::multiset<std::string>(back.begin(), back.end()),
              std::multiset<std::string>(names.begin(), names.end()));
}

TEST_F(TeamListFileTest, savedInAnyOrder_comesBackSorted) {
    fillTeams(grid, {kCska, kSpartak});
    const std::string path = pathOf("two.trz");
    ASSERT_TRUE(saveTeamList(path, grid, window).ok());
    ASSERT_TRUE(loadTeamList(path, grid, window).ok());
    EXPECT_EQ(grid.teamNames(), (Rows{kSpartak, kCska}));
}

TEST_F(TeamListFileTest, settingsAndFonts_roundTrip) {
    const FontSetting custom{ColorValue(0x000000FF), true, false, true, 0x00123456};
    // A colour that has a name is written by that name, e.g. 0x000000FF as clRed and 0xFF00000F as
    // clBtnFace; any other value is written as $ and eight hex digits.
    const FontSetting system{ColorValue(0xFF00000F), false, true, false, ColorValue(0xFFFFFFFEu)};
    grid.setColumnFontsFirst(true);
    grid.setColumnFonts({custom});
    grid.setRowFonts({system, custom});
    // An item with a space is quoted, and an empty item is written as nothing after the last
    // comma.
    grid.setUserSettings({"a b", ""});
    const Rows lines = firstLines(buildTeamListLines(grid, window).toVector(), 4);
    EXPECT_EQ(lines, (Rows{"GenerelSettings,1", "FontColSettings,\"clRed,1,0,1,$00123456\"",
                           "FontRowSettings,\"clBtnFace,0,1,0,$FFFFFFFE\","
                           "\"clRed,1,0,1,$00123456\"",
                           "UserSettings,\"a b\","}));

    SortGrid loaded;
    ASSERT_TRUE(applyTeamListLines(buildTeamListLines(grid, window), loaded, window).ok());
    EXPECT_TRUE(loaded.columnFontsFirst());
    EXPECT_EQ(loaded.columnFonts(), std::vector<FontSetting>{custom});
    EXPECT_EQ(loaded.rowFonts(), (std::vector<FontSetting>{system, custom}));
    EXPECT_EQ(loaded.userSettings(), (Rows{"a b", ""}));
}

TEST_F(TeamListFileTest, multiColumnGrid_writesEveryCellAndWidth) {
    grid.setColCount(3);
    grid.setColWidth(1, 40);
    grid.setRowCells(1, {"A", "", "x y"});
    const Rows lines = buildTeamListLines(grid, window).toVector();
    // Three columns give widths 293, 40 and 64, then left and top. The empty header row is three
    // bare empty items, unlike the quoted empty row of a single column.
    EXPECT_EQ(lines[4], "623,427,293,40,64,209,151");
    EXPECT_EQ(lines[5], ",,");
    EXPECT_EQ(lines[6], "A,,\"x y\"");
}

TEST_F(TeamListFileTest, textsTheFileCannotKeep_areRefusedAndTheOldFileStays) {
    const std::string path = pathOf("keep.trz");
    fillTeams(grid, {"A"});
    ASSERT_TRUE(saveTeamList(path, grid, window).ok());
    const std::string before = slurp(path);
    for (const std::string& bad : {std::string("two\r\nlines"), std::string("cr\r"),
                                   std::string("lf\n"), std::string("nul\0x", 5)}) {
        fillTeams(grid, {"A", bad});
        const Status status = saveTeamList(path, grid, window);
        EXPECT_FALSE(status.ok()) << bad;
        EXPECT_EQ(status.path(), path);
        EXPECT_NE(status.reason().find("line 8"), std::string::npos) << status.reason();
        // A refused save leaves the earlier file as it was, byte for byte.
        EXPECT_EQ(slurp(path), before);
    }
}

TEST_F(TeamListFileTest, writeFailure_reportsTheFile) {
    // The message and the path are joined by a CR.
    EXPECT_EQ(saveTeamListErrorText("/tmp/x.trz"), "Can't write to file:\r/tmp/x.trz");

    const std::string missing = pathOf("no/such/folder/teams.trz");
    const Status status = saveTeamList(missing, grid, window);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.path(), missing);
    EXPECT_FALSE(status.reason().empty());
}

TEST_F(TeamListFileTest, writeFailure_keepsTheOldFile) {
    // Root ignores folder permissions, so the save would succeed there.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string folder = pathOf("locked");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/teams.trz";
    ASSERT_TRUE(saveTeamList(path, grid, window).ok());
    const std::string before = slurp(path);
    // With only read and search rights, no file in the folder can be created or replaced.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    fillTeams(grid, {"changed"});
    const Status locked = saveTeamList(path, grid, window);
    // The rights are restored before the checks, so a failing check still leaves the temporary
    // folder deletable.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_FALSE(locked.ok());
    EXPECT_EQ(slurp(path), before);
}

}  // namespace
}  // namespace trz::test
