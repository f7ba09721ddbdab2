// The listing box against the Generate command's target: 20, 200 and 1000 teams' listings put
// into the box and shown, beside a stock QPlainTextEdit doing the same.
//   listingview_bench            Google Benchmark timings
//   listingview_bench --once N   one generation of N teams into a shown box in a fresh process,
//                                the first-use cost a user meets
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "reference/referencelisting.h"
#include "schedule/makeschedule.h"
#include "widgets/ansi.h"
#include "widgets/scheduleview.h"

using namespace trz;

namespace {

std::vector<std::string> teamNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back("\xCA\xEE\xEC\xE0\xED\xE4\xE0 " + std::to_string(i));  // "Команда N"
    }
    return names;
}

// The listing as a list of lines, as the box was given it before it read a schedule.
trz::StringList listingFor(int teams) {
    trz::RandomSource random;
    trz::Schedule schedule;
    trz::generateTours(teamNames(teams), random, trz::DrawMode::Random, schedule);
    trz::StringList listing;
    trz::appendListing(schedule, 1, listing);
    return listing;
}

// What the Generate command hands the box: the schedule, whose lines the box makes on demand.
std::shared_ptr<const trz::GeneratedSchedule> makeSchedule(const std::vector<std::string>& names) {
    trz::RandomSource random;
    return std::make_shared<const trz::GeneratedSchedule>(
        trz::makeSchedule(names, trz::ScheduleOptions{}, random, {}).schedule);
}

// The main window's box: 297 x 297, shown.
template <typename Box>
void showBox(Box& box) {
    box.resize(297, 297);
    box.show();
    QApplication::processEvents();
}

void setCounters(benchmark::State& state, const trz::StringList& listing) {
    state.counters["lines"] = double(listing.size());
    state.counters["bytes"] = double(listing.textBytes());
}

// What the Generate command does to the box: a copy of the listing goes in, the box repaints.
void BM_ScheduleView_SetLines(benchmark::State& state) {
    const trz::StringList listing = listingFor(int(state.range(0)));
    ScheduleView view;
    showBox(view);
    for (auto _ : state) {
        view.setLines(listing);
        view.viewport()->repaint();
    }
    setCounters(state, listing);
}
BENCHMARK(BM_ScheduleView_SetLines)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The whole command without the HTML page: generation, listing, box.
void BM_GenerateAndShow(benchmark::State& state) {
    const std::vector<std::string> names = teamNames(int(state.range(0)));
    ScheduleView view;
    showBox(view);
    for (auto _ : state) {
        view.setSchedule(makeSchedule(names));
        view.viewport()->repaint();
    }
    state.counters["lines"] = double(view.lineCount());
    state.counters["bytes"] = double(view.source().textBytes());
}
BENCHMARK(BM_GenerateAndShow)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The stock box for comparison: the text decoded once and handed over whole.
void BM_PlainTextEdit_SetPlainText(benchmark::State& state) {
    const trz::StringList listing = listingFor(int(state.range(0)));
    std::string joined;
    for (std::string_view line : listing) {
        joined.append(line).push_back('\n');
    }
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    showBox(edit);
    for (auto _ : state) {
        edit.setPlainText(trz::ansi::fromAnsi(joined));
        edit.viewport()->repaint();
    }
    setCounters(state, listing);
}
BENCHMARK(BM_PlainTextEdit_SetPlainText)
    ->Arg(20)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// One page down through the 1000 teams' listing, repainting each time.
void BM_ScheduleView_PageDown(benchmark::State& state) {
    ScheduleView view;
    view.setLines(listingFor(1000));
    showBox(view);
    QScrollBar* bar = view.verticalScrollBar();
    for (auto _ : state) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        if (bar->value() == bar->maximum()) {
            bar->setValue(0);
        }
        view.viewport()->repaint();
    }
}
BENCHMARK(BM_ScheduleView_PageDown)->Unit(benchmark::kMicrosecond);

// Ctrl+A, Ctrl+C on the 1000 teams' listing: 500 000 lines decoded onto the clipboard.
void BM_ScheduleView_SelectAllCopy(benchmark::State& state) {
    ScheduleView view;
    view.setSchedule(makeSchedule(teamNames(1000)));
    showBox(view);
    for (auto _ : state) {
        view.selectAll();
        view.copy();
    }
}
BENCHMARK(BM_ScheduleView_SelectAllCopy)->Unit(benchmark::kMillisecond);

int once(int teams) {
    const std::vector<std::string> names = teamNames(teams);
    ScheduleView view;
    showBox(view);
    const auto start = std::chrono::steady_clock::now();
    view.setSchedule(makeSchedule(names));
    view.viewport()->repaint();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%d teams: %zu lines generated and shown in %.3f s\n", teams, view.lineCount(),
                took.count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0) {
        return once(std::atoi(argv[2]));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
