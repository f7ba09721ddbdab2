// The schedule out of the window: the listing box's context menu, printing, and the PDF,
// calendar, CSV and JSON exports, on the real window under the offscreen platform. The files
// are read back with real parsers: pdftotext, and Python's csv, json and python3-icalendar.
#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/calendardialog.h"
#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "app/scheduleprinter.h"
#include "grid/sortgrid.h"
#include "scriptedexportseam.h"
#include "widgets/ansi.h"
#include "widgets/colorbutton.h"
#include "widgets/crosscheckbox.h"
#include "widgets/scheduleview.h"
#include "widgets/scripteddialogseam.h"
#include "widgets/teamgridview.h"
#include "windowtest.h"

using namespace trz;

namespace {

// Names that break naive writers: each format's separators and quotes, markup, Cyrillic.
const QStringList kHostile = {
    QStringLiteral("Comma, Team"),      QStringLiteral("Quote \"Q\" Team"),
    QStringLiteral("Semi;colon"),       QStringLiteral("Back\\slash\\"),
    QStringLiteral("<b>Bold</b> & co"), QStringLiteral("Динамо Москва"),
    QStringLiteral("«Ёлки» №1"),
};

const char* const kActionNames[] = {"PrintAction", "PdfAction", "CalendarAction", "CsvAction",
                                    "JsonAction"};

// The text pdftotext finds in a PDF, page by page (form feeds between pages).
QString pdfText(const QString& pdf, bool layout = true) {
    QProcess process;
    QStringList args;
    if (layout) args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    process.start(QStringLiteral("pdftotext"), args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class TestScheduleExports : public test::WindowTest {
    Q_OBJECT

private:
    ScheduleView* box() { return form().findChild<ScheduleView*>("Memo1"); }
    QAction* action(const char* name) { return form().findChild<QAction*>(name); }
    QString path(const QString& name) const { return dir_->filePath(name); }
    void generate(bool twoRounds) {
        form().findChild<CrossCheckBox*>("DvaKruga")->setChecked(twoRounds);
        form().findChild<ColorButton*>("ColorBtn5")->click();
    }
    // Runs the checker over an export; its output is the number of games it read.
    QString check(const QStringList& args, const QStringList& teams) {
        const QString namesFile = path(QStringLiteral("names.txt"));
        QFile file(namesFile);
        if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("<no names file>");
        for (const QString& team : teams) file.write(team.toUtf8() + '\n');
        file.close();
        QStringList all = {QStringLiteral(TRZ_CHECK_EXPORTS), args[0], args[1], namesFile};
        all.append(args.mid(2));
        QProcess process;
        process.start(QStringLiteral(TRZ_PYTHON3), all);
        if (!process.waitForFinished(60000)) return QStringLiteral("<python timed out>");
        if (process.exitCode() != 0) {
            return QStringLiteral("<failed> ") + QString::fromUtf8(process.readAllStandardError());
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // The texts of the listing box's context menu, opened as a right click opens it.
    QStringList contextMenuTexts(QList<bool>* enabled) {
        QStringList texts;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                texts.append(item->text());
                enabled->append(item->isEnabled());
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                box()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(box()->viewport(), &event);
        return texts;
    }

    std::unique_ptr<test::ScriptedExportSeam> exportSeam_;

private slots:
    void init();
    void cleanup();
    void actions_disabledUntilTheFirstGenerate();
    void contextMenu_offersCopyAndTheCommands();
    void ctrlP_printsFromAnywhereInTheWindow();
    void csvAndJson_holdEveryGameOfTheShownSchedule_data();
    void csvAndJson_holdEveryGameOfTheShownSchedule();
    void calendar_asksDatesThenFileAndWritesOneEventAGame();
    void calendar_cancelledOrOutOfRangeWritesNothing();
    void exports_useTheScheduleTheBoxShows();
    void exports_writeFailureShownAsSaveDoes();
    void pdf_hasHeadingsEveryGameAndPageNumbers();
    void print_rendersThroughThePrintSeam();
    void printer_longTourGoesOnOverFurtherPages();
    void calendarDialog_startsOnTheDesignedAnswersAndGivesBackWhatIsTyped();
};

void TestScheduleExports::init() {
    exportSeam_ = std::make_unique<test::ScriptedExportSeam>();
    QVERIFY(openWindows());
    form().setExportSeam(*exportSeam_);
}

void TestScheduleExports::cleanup() {
    QCOMPARE(seam_->unanswered(), 0);
    QCOMPARE(seam_->pendingAnswers(), std::size_t(0));
    closeWindows();
    exportSeam_.reset();
}

void TestScheduleExports::actions_disabledUntilTheFirstGenerate() {
    for (const char* name : kActionNames) {
        QVERIFY2(action(name), name);
        QVERIFY2(!action(name)->isEnabled(), name);
        action(name)->trigger();  // a disabled action does nothing
    }
    QTest::keyClick(&form(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(exportSeam_->printRequests, 0);
    QVERIFY(exportSeam_->calendarQuestions.empty());
    QVERIFY(seam_->requests().empty());

    setTeams({"A", "B", "C"});
    generate(false);
    for (const char* name : kActionNames) QVERIFY2(action(name)->isEnabled(), name);
}

void TestScheduleExports::contextMenu_offersCopyAndTheCommands() {
    QList<bool> enabled;
    QStringList texts = contextMenuTexts(&enabled);
    const QStringList expected = {QStringLiteral("Копировать"),
                                  QStringLiteral("Выделить все"),
                                  QStringLiteral("Печать…"),
                                  QStringLiteral("Экспорт в PDF…"),
                                  QStringLiteral("Экспорт в календарь (iCalendar)…"),
                                  QStringLiteral("Экспорт в CSV…"),
                                  QStringLiteral("Экспорт в JSON…"),
                                  QStringLiteral("Результаты…")};
    QCOMPARE(texts, expected);
    QCOMPARE(enabled, (QList<bool>{false, false, false, false, false, false, false, false}));

    setTeams({"A", "B", "C"});
    generate(false);
    box()->selectAll();
    enabled.clear();
    texts = contextMenuTexts(&enabled);
    QCOMPARE(texts, expected);
    QCOMPARE(enabled, (QList<bool>{true, true, true, true, true, true, true, true}));
}

void TestScheduleExports::ctrlP_printsFromAnywhereInTheWindow() {
    setTeams({"A", "B", "C", "D"});
    generate(false);
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    for (QWidget* focus : {static_cast<QWidget*>(form().findChild<TeamGridView*>("Teams")),
                           static_cast<QWidget*>(box())}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    }
    QCOMPARE(exportSeam_->printRequests, 2);
}

void TestScheduleExports::csvAndJson_holdEveryGameOfTheShownSchedule_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("twoRounds");
    QTest::addColumn<int>("teams");
    QTest::newRow("csv, one round, odd count") << "csv" << false << 7;
    QTest::newRow("csv, two rounds") << "csv" << true << 6;
    QTest::newRow("json, two rounds, odd count") << "json" << true << 7;
}

void TestScheduleExports::csvAndJson_holdEveryGameOfTheShownSchedule() {
    QFETCH(QString, kind);
    QFETCH(bool, twoRounds);
    QFETCH(int, teams);
    const QStringList names = kHostile.mid(0, teams);
    setTeams(names);
    generate(twoRounds);
    seam_->answer(path(QStringLiteral("games")));  // the extension is added
    action(kind == QStringLiteral("csv") ? "CsvAction" : "JsonAction")->trigger();
    QCOMPARE(seam_->requests().size(), std::size_t(1));
    QVERIFY(seam_->requests()[0].filter.endsWith(QStringLiteral("|*.") + kind));
    const QString file = path(QStringLiteral("games.") + kind);
    QVERIFY(QFile::exists(file));
    const int games = teams * (teams - 1) / 2 * (twoRounds ? 2 : 1);
    QCOMPARE(check({kind, file, twoRounds ? "2" : "1"}, names), QString::number(games));
    QVERIFY(seam_->errors().isEmpty());
}

void TestScheduleExports::calendar_asksDatesThenFileAndWritesOneEventAGame() {
    setTeams(kHostile);
    generate(true);
    ExportOptions options;
    options.startDate = std::chrono::year_month_day(std::chrono::year(2027), std::chrono::month(3),
                                                    std::chrono::day(6));
    options.everyDays = 3;
    options.startTime = std::chrono::minutes(19 * 60 + 30);
    options.durationMinutes = 105;
    options.venue = ansi::toAnsi(QStringLiteral("Стадион «Лужники», Москва; поле 2")).value();
    exportSeam_->answerCalendar(options);
    seam_->answer(path(QStringLiteral("season.ICS")));  // any case of the extension will do
    action("CalendarAction")->trigger();
    QCOMPARE(exportSeam_->calendarQuestions.size(), std::size_t(1));
    QVERIFY(!exportSeam_->calendarQuestions[0].startDate.has_value());  // the dialog's own today
    QCOMPARE(exportSeam_->calendarQuestions[0].everyDays, 7);
    const QString file = path(QStringLiteral("season.ICS"));
    QVERIFY(QFile::exists(file));
    QCOMPARE(check({"ics", file, "2", "2027-03-06", "19:30", "105", "3",
                    QStringLiteral("Стадион «Лужники», Москва; поле 2")},
                   kHostile),
             QString::number(7 * 6));

    // The next export starts from these answers.
    seam_->answerCancel();
    exportSeam_->answerCalendar(options);
    action("CalendarAction")->trigger();
    QCOMPARE(exportSeam_->calendarQuestions.size(), std::size_t(2));
    QCOMPARE(exportSeam_->calendarQuestions[1].everyDays, 3);
    QCOMPARE(exportSeam_->calendarQuestions[1].venue, options.venue);
}

void TestScheduleExports::calendar_cancelledOrOutOfRangeWritesNothing() {
    setTeams({"A", "B", "C", "D"});
    generate(false);
    exportSeam_->answerCalendar(std::nullopt);
    action("CalendarAction")->trigger();
    QVERIFY(seam_->requests().empty());  // no file dialog after a cancelled calendar

    ExportOptions late;
    late.startDate = std::chrono::year_month_day(std::chrono::year(9999), std::chrono::month(12),
                                                 std::chrono::day(20));
    exportSeam_->answerCalendar(late);
    action("CalendarAction")->trigger();
    QVERIFY(seam_->requests().empty());
    QCOMPARE(seam_->errors().size(), 1);
    QVERIFY(seam_->errors()[0].contains(QStringLiteral("9999")));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestScheduleExports::exports_useTheScheduleTheBoxShows() {
    setTeams({"A", "B"});
    generate(false);
    // A generation whose page cannot be written keeps the box, and the exports with it.
    setTeams({"W", "X", "Y", "Z"});
    form().findChild<CrossCheckBox*>("HTMLExp")->setChecked(true);
    seam_->answer(path(QStringLiteral("missing/folder/page")));
    generate(true);
    QCOMPARE(seam_->errors().size(), 1);
    seam_->answer(path(QStringLiteral("shown.csv")));
    action("CsvAction")->trigger();
    QCOMPARE(check({"csv", path(QStringLiteral("shown.csv")), "1"}, {"A", "B"}),
             QStringLiteral("1"));
}

void TestScheduleExports::exports_writeFailureShownAsSaveDoes() {
    setTeams({"A", "B", "C"});
    generate(false);
    seam_->answer(path(QStringLiteral("missing/games.csv")));
    action("CsvAction")->trigger();
    seam_->answer(path(QStringLiteral("missing/games")));
    action("PdfAction")->trigger();
    QCOMPARE(seam_->errors().size(), 2);
    QVERIFY2(seam_->errors()[0].startsWith(QStringLiteral("Cannot create file \"%1\". ")
                                               .arg(path(QStringLiteral("missing/games.csv")))),
             qPrintable(seam_->errors()[0]));
    QVERIFY2(seam_->errors()[1].startsWith(QStringLiteral("Cannot create file \"%1\". ")
                                               .arg(path(QStringLiteral("missing/games.pdf")))),
             qPrintable(seam_->errors()[1]));

    // A file in the way stays whole when a write fails part-way: here, a PDF over a folder.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("taken.pdf")));
    seam_->answer(path(QStringLiteral("taken.pdf")));
    action("PdfAction")->trigger();
    QCOMPARE(seam_->errors().size(), 3);
    QVERIFY(QFileInfo(path(QStringLiteral("taken.pdf"))).isDir());
}

void TestScheduleExports::pdf_hasHeadingsEveryGameAndPageNumbers() {
    const QStringList names = kHostile.mid(0, 5);
    setTeams(names);
    generate(true);
    seam_->answer(path(QStringLiteral("schedule")));
    action("PdfAction")->trigger();
    QVERIFY(seam_->errors().isEmpty());
    const QString text = pdfText(path(QStringLiteral("schedule.pdf")));
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    // Five teams and a bye: five tours a round, a page each.
    QCOMPARE(pages.size(), 10);
    int games = 0;
    for (int page = 0; page < pages.size(); ++page) {
        const QString& pageText = pages[page];
        const int round = page < 5 ? 1 : 2;
        QVERIFY2(pageText.contains(QStringLiteral("Круг %1").arg(round)), qPrintable(pageText));
        QVERIFY2(pageText.contains(QStringLiteral("Тур %1").arg(page % 5 + 1)),
                 qPrintable(pageText));
        QVERIFY2(pageText.contains(QStringLiteral("Страница %1 из 10").arg(page + 1)),
                 qPrintable(pageText));
        for (const QString& line : pageText.split(u'\n')) {
            const QRegularExpression game(
                QStringLiteral("^\\s*(\\d+)\\.\\s+(.+?)\\s{2,}(.+?)\\s*$"));
            const QRegularExpressionMatch match = game.match(line);
            if (!match.hasMatch()) continue;
            QVERIFY2(names.contains(match.captured(2)), qPrintable(line));
            QVERIFY2(names.contains(match.captured(3)), qPrintable(line));
            ++games;
        }
    }
    QCOMPARE(games, 5 * 4 / 2 * 2);
}

void TestScheduleExports::print_rendersThroughThePrintSeam() {
    setTeams({"Зенит", "ЦСКА", "Спартак", "Ротор"});
    generate(false);
    exportSeam_->printFile = path(QStringLiteral("printed.pdf"));
    action("PrintAction")->trigger();
    QCOMPARE(exportSeam_->printRequests, 1);
    const QString text = pdfText(exportSeam_->printFile);
    QCOMPARE(text.split(u'\f', Qt::SkipEmptyParts).size(), 3);
    for (const QString& expected :
         {QStringLiteral("Тур 1"), QStringLiteral("Тур 3"), QStringLiteral("Страница 3 из 3"),
          QStringLiteral("Зенит"), QStringLiteral("Ротор")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    QVERIFY(!text.contains(QStringLiteral("Круг")));  // one round: no round headings
    QVERIFY(seam_->requests().empty());               // printing asks for no file
}

void TestScheduleExports::printer_longTourGoesOnOverFurtherPages() {
    PrintedTour tour{QString(), QStringLiteral("Тур 1"), {}};
    for (int i = 1; i <= 150; ++i) {
        tour.games.emplace_back(QStringLiteral("Home%1").arg(i), QStringLiteral("Away%1").arg(i));
    }
    PrintedTour shortTour{QString(), QStringLiteral("Тур 2"), {{"P", "Q"}}};
    const QByteArray pdf = SchedulePrinter({tour, shortTour}).pdf();
    QFile file(path(QStringLiteral("long.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString text = pdfText(file.fileName());
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    const int total = int(pages.size());
    QVERIFY(pages[0].contains(QStringLiteral("Тур 1")));
    QVERIFY(!pages[0].contains(QStringLiteral("продолжение")));
    for (int page = 1; page < total - 1; ++page) {
        QVERIFY2(pages[page].contains(QStringLiteral("Тур 1 (продолжение)")),
                 qPrintable(pages[page]));
    }
    QVERIFY(pages[total - 1].contains(QStringLiteral("Тур 2")));
    for (int page = 0; page < total; ++page) {
        QVERIFY(pages[page].contains(QStringLiteral("Страница %1 из %2").arg(page + 1).arg(total)));
    }
    // Every game once, numbered on across the pages.
    for (int i = 1; i <= 150; ++i) {
        const QRegularExpression row(QStringLiteral("^\\s*%1\\.\\s+Home%1\\s+Away%1\\s*$").arg(i),
                                     QRegularExpression::MultilineOption);
        QCOMPARE(text.count(row), 1);
    }
}

void TestScheduleExports::calendarDialog_startsOnTheDesignedAnswersAndGivesBackWhatIsTyped() {
    using namespace std::chrono;
    CalendarDialog dialog;
    const ExportOptions start = dialog.options();
    const QDate today = QDate::currentDate();
    QCOMPARE(start.startDate,
             std::optional(year_month_day(year(today.year()), month(unsigned(today.month())),
                                          day(unsigned(today.day())))));
    QCOMPARE(start.everyDays, 7);
    QCOMPARE(start.startTime, minutes(18 * 60));
    QCOMPARE(start.durationMinutes, 90);
    QCOMPARE(start.venue, std::string());

    dialog.show();
    auto* venue = dialog.findChild<QLineEdit*>("Venue");
    QVERIFY(venue);
    venue->setFocus();
    // Typed as the keyboard types it; the check mark is refused.
    for (const QChar c : QStringLiteral("Поле ✓2")) {
        QTest::sendKeyEvent(QTest::Click, venue, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    dialog.findChild<QSpinBox*>("EveryDays")->setValue(14);
    dialog.findChild<QTimeEdit*>("StartTime")->setTime(QTime(9, 45));
    dialog.findChild<QSpinBox*>("Duration")->setValue(120);
    dialog.findChild<QDateEdit*>("FirstDay")->setDate(QDate(2028, 2, 29));
    const ExportOptions typed = dialog.options();
    QCOMPARE(typed.venue, ansi::toAnsi(QStringLiteral("Поле 2")).value());
    QCOMPARE(typed.everyDays, 14);
    QCOMPARE(typed.startTime, minutes(9 * 60 + 45));
    QCOMPARE(typed.durationMinutes, 120);
    QCOMPARE(typed.startDate, std::optional(year_month_day(year(2028), month(2), day(29))));

    // Earlier answers come back as they were, a venue byte for byte.
    CalendarDialog again;
    ExportOptions earlier = typed;
    earlier.venue = "\xAB\xC0\xBB \x96 \xB9";  // «А» – №, in Windows-1251
    again.setOptions(earlier);
    const ExportOptions back = again.options();
    QCOMPARE(back.venue, earlier.venue);
    QCOMPARE(back.startDate, earlier.startDate);
    QCOMPARE(back.startTime, earlier.startTime);
    QCOMPARE(back.everyDays, earlier.everyDays);
    QCOMPARE(back.durationMinutes, earlier.durationMinutes);
}

QTEST_MAIN(TestScheduleExports)
#include "exports_test.moc"
