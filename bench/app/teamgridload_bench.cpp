// Loading a wide team list into the real team grid view: the whole load (parse, build, swap,
// the view's resets and widths) and then the view's deferred layout, in a fresh, shown view.
//
//   teamgridload_bench [COLUMNS...]      (default: 4000 40000)

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "teamfile/teamlistfile.h"
#include "testing/stayingwindow.h"
#include "widgets/teamgridview.h"

using namespace trz;
using trz::testing::StayingWindow;

namespace {

// A list of one empty header row and one team row, columns wide: about 6 bytes per column.
// The widths are two-digit numbers other than the width a new column gets, so each one changes.
std::string wideList(int columns) {
    std::string geometry = "623,427";
    std::string header, row;
    for (int col = 0; col < columns; ++col) {
        geometry += "," + std::to_string(20 + col % 40);
        if (col > 0) header += ',';
        row += col > 0 ? ",t" : "Team";
    }
    return "GenerelSettings,0\r\n" + geometry + ",209,151\r\n" + header + "\r\n" + row + "\r\n";
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

int runOnce(int columns) {
    const std::string text = wideList(columns);
    trz::SortGrid teamList;  // declared first: the view watches it to the end
    TeamGridView view(teamList);
    view.resize(297, 297);
    view.show();
    QApplication::processEvents();
    StayingWindow window;

    const auto start = std::chrono::steady_clock::now();
    if (!trz::applyTeamListText(text, view.grid(), window).ok()) {
        std::fprintf(stderr, "load failed\n");
        return 1;
    }
    const auto loaded = std::chrono::steady_clock::now();
    QApplication::processEvents();  // the view's deferred resize of its columns and a repaint
    const auto shown = std::chrono::steady_clock::now();
    std::printf("%6d columns, %7zu bytes: load %.3f s, then the view's layout %.3f s\n", columns,
                text.size(), seconds(loaded - start), seconds(shown - loaded));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> columns = {4000, 40000};
    if (argc > 1) columns.assign(1, std::atoi(argv[1]));
    for (int i = 2; i < argc; ++i) columns.push_back(std::atoi(argv[i]));
    for (const int n : columns) {
        if (runOnce(n) != 0) return 1;
    }
    return 0;
}
