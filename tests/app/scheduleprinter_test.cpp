// The printed schedule: how tours flow down A4 pages (read back with pdftotext), the pages a
// preview paints on demand, and the progress dialog that long work shows.
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

#include "app/printpreview.h"
#include "app/printsource.h"
#include "app/progressdialog.h"
#include "app/scheduleprinter.h"
#include "app/workprogress.h"
#include "schedule/makeschedule.h"
#include "schedule/randomsource.h"

using namespace trz;

namespace {

// Tours of any sizes: tour t's game g is "H<t>.<g>" against "A<t>.<g>" (counted from 1), so
// every game's row is known by its names; with two rounds the second swaps the sides.
class ListSource final : public PrintSource {
public:
    ListSource(std::vector<int> sizes, bool twoRounds) : sizes_(std::move(sizes)), two_(twoRounds) {
        for (std::size_t t = 0; t < sizes_.size(); ++t) {
            for (int g = 1; g <= sizes_[t]; ++g) {
                names_.append(QStringLiteral("H%1.%2").arg(t + 1).arg(g));
                names_.append(QStringLiteral("A%1.%2").arg(t + 1).arg(g));
            }
        }
    }
    int roundCount() const override { return two_ ? 2 : 1; }
    void forEachTour(const std::function<void(const Tour&)>& visit) const override {
        for (int round = 0; round < roundCount(); ++round) {
            for (std::size_t t = 0; t < sizes_.size(); ++t) {
                visit(Tour{round, std::int32_t(t), sizes_[t], -1});
            }
        }
    }
    Game game(int round, std::int32_t tour, std::int32_t game) const override {
        std::int32_t before = 0;
        for (std::int32_t t = 0; t < tour; ++t) before += sizes_[std::size_t(t)];
        const std::int32_t home = 2 * (before + game);
        return round == 0 ? Game{home, home + 1} : Game{home + 1, home};
    }
    std::int32_t teamCount() const override { return std::int32_t(names_.size()); }
    QString teamName(std::int32_t team) const override { return names_[team]; }

private:
    std::vector<int> sizes_;
    bool two_;
    QStringList names_;
};

// The pages of a PDF as pdftotext reads them, in layout order; empty when it fails.
QStringList pdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    QStringList pages =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::KeepEmptyParts);
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QStringList textLines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(u'\n')) {
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    }
    return lines;
}

const QRegularExpression kHeading(QStringLiteral("^(Круг \\d+|Тур \\d+( \\(продолжение\\))?)$"));
const QRegularExpression kGameRow(QStringLiteral("^(\\d+)\\.\\s+(\\S+)\\s+(\\S+)$"));

bool writePdf(const SchedulePrinter& printer, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    NoProgress progress;
    return printer.writePdf(file, progress);
}

}  // namespace

class TestSchedulePrinter : public QObject {
    Q_OBJECT

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void flow_data();
    void flow();
    void pages_countWhatThePdfHas();
    void oddCount_eachTourNamesTheTeamThatRests();
    void preview_paintsThePageAskedFor();
    void preview_opensAtOnceOnAHugeSchedule();
    void progress_showsOnlyAfterTheDelayAndCancels();
    void progress_escapeCancelsWhereverTheFocusIs_data();
    void progress_escapeCancelsWhereverTheFocusIs();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// On A4 with 15 mm margins a page holds 39 games under one tour's heading; a tour of k games
// takes a heading and k rows, so two tours of 30 games do not share a page.
void TestSchedulePrinter::flow_data() {
    QTest::addColumn<std::vector<int>>("sizes");
    QTest::addColumn<bool>("twoRounds");
    QTest::addColumn<QStringList>("pageHeadings");  // the headings on each page, joined by "|"
    QTest::newRow("four teams: one page")
        << std::vector<int>{2, 2, 2} << false << QStringList{"Тур 1|Тур 2|Тур 3"};
    QTest::newRow("a tour that fits a page moves whole")
        << std::vector<int>{30, 30} << false << QStringList{"Тур 1", "Тур 2"};
    QTest::newRow("a tour longer than a page starts where it is and goes on")
        << std::vector<int>{5, 100} << false
        << QStringList{"Тур 1|Тур 2", "Тур 2 (продолжение)", "Тур 2 (продолжение)"};
    QTest::newRow("no room for a game under the heading: the next page")
        << std::vector<int>{37, 60, 1} << false
        << QStringList{"Тур 1", "Тур 2", "Тур 2 (продолжение)|Тур 3"};
    QTest::newRow("two rounds: the round's heading stays with its first tour")
        << std::vector<int>{20, 15, 20} << true
        << QStringList{"Круг 1|Тур 1|Тур 2", "Тур 3", "Круг 2|Тур 1|Тур 2", "Тур 3"};
}

void TestSchedulePrinter::flow() {
    QFETCH(std::vector<int>, sizes);
    QFETCH(bool, twoRounds);
    QFETCH(QStringList, pageHeadings);
    const ListSource source(sizes, twoRounds);
    const QString pdf = dir_->filePath(QStringLiteral("flow.pdf"));
    QVERIFY(writePdf(SchedulePrinter(source), pdf));
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), pageHeadings.size());

    QMap<QString, int> seen;  // game rows by their text
    int tour = 0;
    int round = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QStringList lines = textLines(pages[page]);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.last(), QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages.size()));
        QStringList headings;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString& line = lines[i];
            if (kHeading.match(line).hasMatch()) {
                headings.append(line);
                if (line.startsWith(QStringLiteral("Круг"))) round = line.mid(5).toInt() - 1;
                if (line.startsWith(QStringLiteral("Тур")))
                    tour = line.mid(4).section(u' ', 0, 0).toInt();
                continue;
            }
            const QRegularExpressionMatch row = kGameRow.match(line);
            QVERIFY2(row.hasMatch(), qPrintable(line));
            const QString number = row.captured(1);
            const QString home = QStringLiteral("H%1.%2").arg(tour).arg(number);
            const QString away = QStringLiteral("A%1.%2").arg(tour).arg(number);
            QCOMPARE(row.captured(2), round == 0 ? home : away);
            QCOMPARE(row.captured(3), round == 0 ? away : home);
            ++seen[QString::number(round) + line];
        }
        QCOMPARE(headings.join(u'|'), pageHeadings[page]);
        // A heading never ends a page: a game is the last line above the page's number.
        QVERIFY2(lines.size() >= 2 && kGameRow.match(lines[lines.size() - 2]).hasMatch(),
                 qPrintable(pages[page]));
    }
    int games = 0;
    for (int size : sizes) games += size;
    QCOMPARE(seen.size(), games * (twoRounds ? 2 : 1));  // each game once a round
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) QCOMPARE(it.value(), 1);
}

// The page count the preview shows is the PDF's, for a generated schedule.
void TestSchedulePrinter::pages_countWhatThePdfHas() {
    RandomSource random([] { return 1000u; });
    std::vector<std::string> names;
    for (int i = 0; i < 45; ++i) names.push_back("T" + std::to_string(i));
    const GeneratedSchedule schedule =
        makeSchedule(names, ScheduleOptions{2, false}, random, {}).schedule;
    const SchedulePrintSource source(schedule);
    const SchedulePrinter printer(source);
    const QString pdf = dir_->filePath(QStringLiteral("count.pdf"));
    QVERIFY(writePdf(printer, pdf));
    QPdfWriter sized(dir_->filePath(QStringLiteral("unused.pdf")));
    sized.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const SchedulePrinter::Pages pages(source, SchedulePrinter::pageSizeOf(sized));
    const QStringList read = pdfPages(pdf);
    QVERIFY(read.size() > 10);
    QCOMPARE(pages.count(), std::int64_t(read.size()));
}

// With an odd count of teams every tour ends with "Отдыхает: NAME": the one team that plays
// no game in it, each team once a round.
void TestSchedulePrinter::oddCount_eachTourNamesTheTeamThatRests() {
    RandomSource random([] { return 1000u; });
    std::vector<std::string> names;
    QStringList teams;
    for (int i = 1; i <= 7; ++i) {
        names.push_back("T" + std::to_string(i));
        teams.append(QStringLiteral("T%1").arg(i));
    }
    const GeneratedSchedule schedule =
        makeSchedule(names, ScheduleOptions{2, false}, random, {}).schedule;
    const SchedulePrintSource source(schedule);
    const QString pdf = dir_->filePath(QStringLiteral("odd.pdf"));
    QVERIFY(writePdf(SchedulePrinter(source), pdf));
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    const QRegularExpression rests(QStringLiteral("^Отдыхает: (\\S+)$"));
    QStringList playing;
    QStringList rested;  // by round, in order
    int tours = 0;
    for (const QString& line : textLines(pages.join(u'\n'))) {
        if (line.startsWith(QStringLiteral("Тур "))) {
            QVERIFY2(playing.isEmpty(), "a tour without its resting team");
            ++tours;
            continue;
        }
        const QRegularExpressionMatch row = kGameRow.match(line);
        if (row.hasMatch()) {
            playing << row.captured(2) << row.captured(3);
            continue;
        }
        const QRegularExpressionMatch rest = rests.match(line);
        if (!rest.hasMatch()) continue;
        QCOMPARE(playing.size(), 6);
        QVERIFY(!playing.contains(rest.captured(1)));
        QVERIFY(teams.contains(rest.captured(1)));
        rested.append(rest.captured(1));
        playing.clear();
    }
    QCOMPARE(tours, 14);
    QCOMPARE(rested.size(), 14);
    for (const QStringList& round : {rested.mid(0, 7), rested.mid(7)}) {
        QStringList sorted = round;
        sorted.sort();
        QCOMPARE(sorted, teams);
    }
}

void TestSchedulePrinter::preview_paintsThePageAskedFor() {
    const ListSource source({30, 30, 30}, false);
    const SchedulePrinter printer(source);
    QPrinter target(QPrinter::HighResolution);
    target.setPageSize(QPageSize(QPageSize::A4));
    int printed = 0;
    PrintPreview preview(printer, target, [&printed] { ++printed; });
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(preview.pageCount(), std::int64_t(3));
    auto* page = preview.findChild<QWidget*>(QStringLiteral("PreviewPage"));
    auto* box = preview.findChild<QSpinBox*>(QStringLiteral("PageBox"));
    QVERIFY(page && box);
    QCOMPARE(box->maximum(), 3);
    const QImage first = page->grab().toImage();

    QTest::keyClick(&preview, Qt::Key_PageDown);
    QCOMPARE(preview.currentPage(), std::int64_t(1));
    QCOMPARE(box->value(), 2);
    const QImage second = page->grab().toImage();
    QVERIFY(first != second);
    QTest::keyClick(&preview, Qt::Key_End);
    QCOMPARE(preview.currentPage(), std::int64_t(2));
    QTest::keyClick(&preview, Qt::Key_PageDown);  // stays on the last page
    QCOMPARE(preview.currentPage(), std::int64_t(2));
    box->setValue(1);
    QCOMPARE(preview.currentPage(), std::int64_t(0));
    QCOMPARE(page->grab().toImage(), first);  // the same page painted again
    QCOMPARE(printed, 0);                     // nothing printed without the print dialog
}

// A schedule of 4000 teams is about a quarter of a million pages: the preview opens on the
// first and goes to the last without painting the others.
void TestSchedulePrinter::preview_opensAtOnceOnAHugeSchedule() {
    RandomSource random([] { return 1000u; });
    std::vector<std::string> names;
    for (int i = 0; i < 4000; ++i) names.push_back("Team " + std::to_string(i));
    const GeneratedSchedule schedule =
        makeSchedule(names, ScheduleOptions{1, false}, random, {}).schedule;
    const SchedulePrintSource source(schedule);
    const SchedulePrinter printer(source);
    QPrinter target(QPrinter::HighResolution);
    target.setPageSize(QPageSize(QPageSize::A4));
    PrintPreview preview(printer, target, [] {});
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // 3999 tours of 2000 games, and no A4 page holds 50 rows of 18 points.
    QVERIFY2(preview.pageCount() > 3999 * 2000 / 50,
             qPrintable(QString::number(preview.pageCount())));
    auto* page = preview.findChild<QWidget*>(QStringLiteral("PreviewPage"));
    const QImage first = page->grab().toImage();
    QTest::keyClick(&preview, Qt::Key_End);
    QCOMPARE(preview.currentPage(), preview.pageCount() - 1);
    QVERIFY(page->grab().toImage() != first);
}

void TestSchedulePrinter::progress_showsOnlyAfterTheDelayAndCancels() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ProgressDialog progress(&window, QStringLiteral("Экспорт в PDF…"),
                            std::chrono::milliseconds(100));
    QVERIFY(progress.advance(1, 10));
    QVERIFY(!progress.dialog());  // quick work shows nothing
    QThread::msleep(150);
    QVERIFY(progress.advance(2, 10));
    QProgressDialog* dialog = progress.dialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->labelText(), QStringLiteral("Экспорт в PDF…"));
    QCOMPARE(dialog->value(), dialog->maximum() / 5);
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
    cancel->click();
    QVERIFY(!progress.advance(3, 10));
    QVERIFY(!progress.advance(4, 10));  // stays cancelled
}

// Esc stops the work as "Отмена" does: pressed on the dialog, on its button, or where the focus
// stayed in the window below it.
void TestSchedulePrinter::progress_escapeCancelsWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("the dialog") << "dialog";
    QTest::newRow("its Cancel button") << "button";
    QTest::newRow("a field of the window below") << "field";
    QTest::newRow("the window below, through the window system") << "window";
}

void TestSchedulePrinter::progress_escapeCancelsWhereverTheFocusIs() {
    QFETCH(QString, where);
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    ProgressDialog progress(&window, QStringLiteral("Экспорт в PDF…"),
                            std::chrono::milliseconds(0));
    QVERIFY(progress.advance(1, 10));
    QProgressDialog* dialog = progress.dialog();
    QVERIFY(dialog && dialog->isVisible());
    QWidget* target = field;
    if (where == QStringLiteral("dialog")) target = dialog;
    if (where == QStringLiteral("button")) target = dialog->findChild<QPushButton*>();
    QVERIFY(target);
    if (where == QStringLiteral("window")) {
        // As a key pressed while the window system still gives the old window the focus: Qt
        // delivers no key event to a window a modal dialog blocks.
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    } else {
        QTest::keyClick(target, Qt::Key_Escape);
    }
    QThread::msleep(40);  // past the pause between looks at the window system
    QVERIFY(!progress.advance(2, 10));
    QVERIFY(!progress.advance(3, 10));
}

QTEST_MAIN(TestSchedulePrinter)
#include "scheduleprinter_test.moc"
