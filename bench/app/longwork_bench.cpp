// The window's long commands at sizes a user can reach, one command a process so that the peak
// memory is the command's own:
//   longwork_bench pdf TEAMS        "Экспорт в PDF…" into a file in a temporary folder
//   longwork_bench copy TEAMS       "Выделить все" + "Копировать", then the text read back from
//                                   the clipboard as a pasting program reads it
//   longwork_bench preview TEAMS    "Печать…": until the preview dialog shows, then closed
// Each prints one line: the times in milliseconds and the process's peak memory before the
// command (the window with its schedule) and after. Runs under the offscreen platform.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "widgets/colorbutton.h"
#include "widgets/scheduleview.h"
#include "widgets/scripteddialogseam.h"

using namespace trz;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The process's processor time so far, user and system, in milliseconds: on a shared machine
// a fairer figure than the time on the clock.
double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec)) /
           1e3;
}

void generate(MainWindow& form, int teams) {
    trz::SortGrid& grid = form.teamGrid();
    grid.setRowCount(teams + 1);
    for (int i = 1; i <= teams; ++i) {
        grid.setCell(0, i, "\xCA\xEE\xEC\xE0\xED\xE4\xE0 " + std::to_string(i));  // "Команда N"
    }
    form.findChild<ColorButton*>("ColorBtn5")->click();
    QApplication::processEvents();
}

int pdf(MainWindow& form, ScriptedDialogSeam& seam, int teams) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("schedule.pdf"));
    seam.answer(file);
    const double before = peakMegabytes();
    const double cpuBefore = cpuMilliseconds();
    const auto start = Clock::now();
    form.findChild<QAction*>("PdfAction")->trigger();
    const double ms = millisecondsSince(start);
    std::printf(
        "pdf teams=%d ms=%.0f cpu_ms=%.0f bytes=%lld errors=%lld peak_before_mb=%.1f "
        "peak_mb=%.1f\n",
        teams, ms, cpuMilliseconds() - cpuBefore, QFileInfo(file).size(),
        qlonglong(seam.errors().size()), before, peakMegabytes());
    return 0;
}

int copy(MainWindow& form, int teams) {
    auto* box = form.findChild<ScheduleView*>("Memo1");
    const double before = peakMegabytes();
    auto start = Clock::now();
    box->selectAll();
    box->copy();
    const double copyMs = millisecondsSince(start);
    const double afterCopy = peakMegabytes();
    start = Clock::now();
    const qsizetype characters = QGuiApplication::clipboard()->mimeData()->text().size();
    const double pasteMs = millisecondsSince(start);
    std::printf(
        "copy teams=%d copy_ms=%.0f read_ms=%.0f characters=%lld peak_before_mb=%.1f "
        "peak_after_copy_mb=%.1f peak_mb=%.1f\n",
        teams, copyMs, pasteMs, qlonglong(characters), before, afterCopy, peakMegabytes());
    return 0;
}

// The first modal dialog that shows is the preview; the time it takes to show is the time to
// its first page.
int preview(MainWindow& form, int teams) {
    const double before = peakMegabytes();
    double shownMs = -1;
    const auto start = Clock::now();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (shownMs < 0) {
            shownMs = millisecondsSince(start);
            QTimer::singleShot(200, dialog, &QDialog::reject);  // the first page painted
        }
    });
    poll.start();
    form.findChild<QAction*>("PrintAction")->trigger();
    const double closedMs = millisecondsSince(start);
    std::printf("preview teams=%d shown_ms=%.0f closed_ms=%.0f peak_before_mb=%.1f peak_mb=%.1f\n",
                teams, shownMs, closedMs, before, peakMegabytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: longwork_bench pdf|copy|preview TEAMS\n");
        return 2;
    }
    ScriptedDialogSeam seam;
    ProgramWindows windows(seam);
    windows.show();
    QApplication::processEvents();
    MainWindow& form = windows.mainWindow();
    const int teams = std::atoi(argv[2]);
    generate(form, teams);
    if (std::strcmp(argv[1], "pdf") == 0) return pdf(form, seam, teams);
    if (std::strcmp(argv[1], "copy") == 0) return copy(form, teams);
    if (std::strcmp(argv[1], "preview") == 0) return preview(form, teams);
    return 2;
}
