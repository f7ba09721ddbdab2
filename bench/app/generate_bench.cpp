// The Generate command end to end in the real main window, for 20, 200 and 1000 teams, split
// by stage: the engine (the draw; tours and lines are made on demand), the schedule into the box,
// the box shown (repainted); and the whole button click. Each figure is the median of several
// presses in one process; the first press in a fresh process is printed too.
//   generate_bench            (runs under the offscreen platform)
// It also prints the start-up: from main() to the main window shown.
//   generate_bench --once TEAMS [PRESSES]
// starts, fills the grid, presses Generate PRESSES times (default 1) and exits, printing the
// first press's time (click and repaint) and the process's peak memory: a first press in a
// fresh process, which bench/compare.sh times over several processes.
#include <sys/resource.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "schedule/makeschedule.h"
#include "widgets/colorbutton.h"
#include "widgets/scheduleview.h"
#include "widgets/scripteddialogseam.h"
#include "widgets/teamgridview.h"

using namespace trz;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void fillTeams(MainWindow& form, int teams) {
    trz::SortGrid& grid = form.teamGrid();
    grid.setRowCount(teams + 1);
    for (int i = 1; i <= teams; ++i) {
        grid.setCell(0, i, "\xCA\xEE\xEC\xE0\xED\xE4\xE0 " + std::to_string(i));  // "Команда N"
    }
}

void measure(MainWindow& form, int teams) {
    fillTeams(form, teams);
    const double first = [&] {
        const auto start = Clock::now();
        form.findChild<ColorButton*>("ColorBtn5")->click();
        form.findChild<ScheduleView*>("Memo1")->repaint();
        return millisecondsSince(start);
    }();

    std::vector<double> engine, intoBox, shown, click;
    std::size_t lines = 0;
    for (int press = 0; press < 7; ++press) {
        auto start = Clock::now();
        auto schedule = std::make_shared<const trz::GeneratedSchedule>(
            trz::makeSchedule(form.teamGrid().teamNames(), trz::ScheduleOptions{},
                              form.randomSource(), {})
                .schedule);
        engine.push_back(millisecondsSince(start));
        lines = schedule->lineCount();

        start = Clock::now();
        form.findChild<ScheduleView*>("Memo1")->setSchedule(std::move(schedule));
        intoBox.push_back(millisecondsSince(start));

        start = Clock::now();
        form.findChild<ScheduleView*>("Memo1")->repaint();
        shown.push_back(millisecondsSince(start));

        start = Clock::now();
        form.findChild<ColorButton*>("ColorBtn5")->click();
        form.findChild<ScheduleView*>("Memo1")->repaint();
        click.push_back(millisecondsSince(start));
    }
    std::printf("| %d | %zu | %.2f ms | %.2f ms | %.2f ms | %.2f ms | %.2f ms |\n", teams, lines,
                median(engine), median(intoBox), median(shown), median(click), first);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// One process, one measurement: the grid filled, then the presses; the first one is timed.
int pressInFreshProcess(MainWindow& form, int teams, int presses) {
    fillTeams(form, teams);
    QApplication::processEvents();
    const double before = peakMegabytes();
    const auto start = Clock::now();
    form.findChild<ColorButton*>("ColorBtn5")->click();
    form.findChild<ScheduleView*>("Memo1")->repaint();
    const double first = millisecondsSince(start);
    for (int press = 1; press < presses; ++press) {
        form.findChild<ColorButton*>("ColorBtn5")->click();
        form.findChild<ScheduleView*>("Memo1")->repaint();
    }
    std::printf("teams=%d presses=%d first_press_ms=%.2f peak_before_mb=%.1f peak_mb=%.1f\n", teams,
                presses, first, before, peakMegabytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = Clock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScriptedDialogSeam seam;
    ProgramWindows windows(seam);
    windows.show();
    QApplication::processEvents();
    if (argc >= 3 && std::strcmp(argv[1], "--once") == 0) {
        return pressInFreshProcess(windows.mainWindow(), std::atoi(argv[2]),
                                   argc >= 4 ? std::max(1, std::atoi(argv[3])) : 1);
    }
    std::printf("start-up to the window shown: %.1f ms\n\n", millisecondsSince(launched));
    std::printf(
        "| teams | lines | engine | into the box | box shown | whole click | first click |\n"
        "|---|---|---|---|---|---|---|\n");
    for (int teams : {20, 200, 1000}) measure(windows.mainWindow(), teams);
    return 0;
}
