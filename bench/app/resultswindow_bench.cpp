// The results window's memory at the sizes a user reaches: the main window generates a schedule
// of TEAMS teams (one round), "Результаты…" opens the results window on it, a score is typed and
// the standings are worked out again. Prints the process's resident memory after each step and
// its peak, in MB.
//   resultswindow_bench [TEAMS]   (default 4000; runs under the offscreen platform)
#include <QAction>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "app/resultsgamesmodel.h"
#include "app/resultswindow.h"
#include "widgets/colorbutton.h"
#include "widgets/scripteddialogseam.h"

using namespace trz;

namespace {

// A field of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024;
    }
    return -1;
}

void report(const char* step) {
    std::printf("%-28s rss_mb=%7.1f peak_mb=%7.1f\n", step, statusMegabytes("VmRSS"),
                statusMegabytes("VmHWM"));
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int teams = argc > 1 ? std::atoi(argv[1]) : 4000;
    ScriptedDialogSeam seam;
    ProgramWindows windows(seam);
    windows.show();
    MainWindow& form = windows.mainWindow();
    form.teamGrid().setRowCount(teams + 1);
    for (int i = 1; i <= teams; ++i) {
        form.teamGrid().setCell(0, i, "\xCA\xEE\xEC\xE0\xED\xE4\xE0 " + std::to_string(i));
    }
    form.findChild<ColorButton*>("ColorBtn5")->click();
    QApplication::processEvents();
    std::printf("teams=%d\n", teams);
    report("generated");

    form.findChild<QAction*>("ResultsAction")->trigger();
    QApplication::processEvents();
    auto* window = form.findChild<ResultsWindow*>();
    if (!window) {
        std::fprintf(stderr, "no results window\n");
        return 1;
    }
    std::printf("games=%d\n", window->games().rowCount());
    report("results window shown");

    ResultsGamesModel& games = window->games();
    games.setData(games.index(0, ResultsGamesModel::FirstScore), QStringLiteral("2"));
    games.setData(games.index(0, ResultsGamesModel::SecondScore), QStringLiteral("1"));
    QApplication::processEvents();
    report("a score typed");
    window->setWindowModified(false);
    window->close();
    return 0;
}
