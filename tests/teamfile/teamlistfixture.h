#pragma once

#include "testing/filebytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "grid/sortgrid.h"
#include "support/textfile.h"
#include "teamfile/teamlistfile.h"
#include "tests/grid/gridtesthelpers.h"
#include "tests/teamfile/fakewindow.h"

namespace trz::test {

// Windows-1251 bytes of the three-team list's names.
inline const std::string kSpartak = "\xD1\xEF\xE0\xF0\xF2\xE0\xEA";  // "Спартак"
inline const std::string kCska = "\xD6\xD1\xCA\xC0";                 // "ЦСКА"
inline const std::string kDinamo =                                   // "Динамо Москва"
    "\xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0";

inline const std::string kDefaultFontItem = "\"clBlack,0,0,0,clBlack\"";

// Three teams, the main window at its design place with an outer size of 623 x 427.
inline const std::vector<std::string> kThreeTeams = {
    "GenerelSettings,0",
    "FontColSettings," + kDefaultFontItem,
    "FontRowSettings," + kDefaultFontItem + "," + kDefaultFontItem + "," + kDefaultFontItem + "," +
        kDefaultFontItem,
    "UserSettings",
    "623,427,293,209,151",
    "\"\"",
    kSpartak,
    kCska,
    "\"" + kDinamo + "\"",
};

// The lines as a file holds them: each followed by CR LF.
inline std::string fileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

inline std::vector<std::string> firstLines(const std::vector<std::string>& lines, std::size_t n) {
    return {lines.begin(), lines.begin() + std::ptrdiff_t(n)};
}

class TeamListFileTest : public ::testing::Test {
protected:
    void SetUp() override { grid.addObserver(&observer); }

    std::string pathOf(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    static std::string slurp(const std::string& path) { return testing::fileBytes(path); }

    LoadResult read(const std::string& text) { return applyTeamListText(text, grid, window); }
    LoadResult read(const std::vector<std::string>& lines) { return read(fileText(lines)); }

    // A grid with teams and a moved cursor, so that any change by a read would show.
    void giveGridTeams() {
        fillTeams(grid, {"Old 1", "Old 2", "Old 3"});
        grid.setCell(0, 0, "Old header");
        grid.setColWidth(0, 150);
        grid.setColumnFontsFirst(true);
        ASSERT_TRUE(grid.moveCurrentCell(0, 2));
        observer = RecordingObserver();
    }

    QTemporaryDir dir;
    SortGrid grid;
    RecordingObserver observer;
    FakeWindow window{209, 151, 623, 427};
    FixedWidthMeasure measure;
};

}  // namespace trz::test
