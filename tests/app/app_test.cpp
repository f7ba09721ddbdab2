/*
 * Drives the program's two windows through real mouse clicks and key events, then checks what they
 * show, write to disk and report. Before each test, init opens the shared windows. After each
 * test, cleanup requires that every dialog answer queued on seam_ was consumed, then closes the
 * windows. A test queues its answers on seam_ before the click that opens a dialog, then reads
 * back the requests the seam recorded, the errors it was given, the files in the temporary dir_
 * and the lines of the listing box. A few tests build their own ProgramWindows around their own
 * seam so they can make a dialog throw or change the application palette without disturbing the
 * shared windows.
 */
#include <sys/mount.h>

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "../widgets/pixels.h"
#include "app/aboutwindow.h"
#include "app/backgroundpanel.h"
#include "app/buttonstyle.h"
#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "grid/sortgrid.h"
#include "testing/filesizelimit.h"
#include "widgets/ansi.h"
#include "widgets/colorbutton.h"
#include "widgets/crosscheckbox.h"
#include "widgets/palette.h"
#include "widgets/scheduleview.h"
#include "widgets/scripteddialogseam.h"
#include "widgets/teamgridview.h"
#include "windowtest.h"

using namespace trz;
using trz::test::kThreeTeams;
using trz::test::writeAll;

namespace {

// Returns a fixed marker instead of empty bytes when the file cannot be opened. A comparison with
// expected content, even empty content, then fails on a file that was never written instead of
// passing.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

// The heading the listing shows before the first tour, shared by several comparisons below.
const QString kTour1 = QStringLiteral("=== Тур 1 ===");

// A team list of one team with the given geometry line.
QByteArray teamListWithGeometry(const QByteArray& geometry) {
    // The geometry goes on the fifth line, after the UserSettings section and before the quoted
    // empty line, with team A after that. Only the geometry differs between uses, so the grid must
    // always read back as {"A"}.
    return "GenerelSettings,0\r\nFontColSettings\r\nFontRowSettings\r\nUserSettings\r\n" +
           geometry + "\r\n\"\"\r\nA\r\n";
}

// Where pixels of area differ from fill (text, arrows, lines), none may be lighter than fill in
// any channel: dark ink on the designed surface, never light ink. Returns what went wrong.
QString lightInk(const QImage& image, const QRect& area, const QColor& fill) {
    // Counts the differing pixels so that an area with nothing drawn in it is reported instead of
    // passing unnoticed.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == fill) continue;
            ++ink;
            // A pixel lighter than fill in even one channel fails. With a fill of (100,150,200),
            // the pixel (90,160,190) fails on green alone, while (0,0,0) passes.
            if (pixel.red() > fill.red() || pixel.green() > fill.green() ||
                pixel.blue() > fill.blue()) {
                return QStringLiteral("light ink %1 at %2,%3").arg(pixel.name()).arg(x).arg(y);
            }
        }
    }
    // An empty string means success. Callers that expect an empty area compare against this exact
    // text.
    return ink == 0 ? QStringLiteral("no ink at all") : QString();
}

// Puts the application palette back when a test that changed it ends, passed or failed.
class PaletteGuard {
public:
    // Saves the palette in effect before replacing it, so the destructor restores it even when a
    // QCOMPARE returns from the test early.
    explicit PaletteGuard(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteGuard() { QApplication::setPalette(saved_); }

private:
    // The application palette as it was when the guard was made.
    QPalette saved_;
};

}  // namespace

// Each private slot is one test function run by QTEST_MAIN, with init before it and cleanup after
// it; form(), grid(), setTeams, windows_, seam_ and dir_ come from test::WindowTest.
class TestMainWindow : public test::WindowTest {
    Q_OBJECT

private:
    // Converts each line of the main window's listing box with trz::ansi::fromAnsi, so tests can
    // compare against ordinary QString literals such as kTour1.
    QStringList listing() const {
        QStringList lines;
        for (std::string_view line :
             windows_->mainWindow().findChild<ScheduleView*>("Memo1")->lines()) {
            lines << trz::ansi::fromAnsi(line);
        }
        return lines;
    }
    // Joins a name onto the per-test temporary directory. The HTML cancel test relies on that
    // directory holding nothing but what the test writes.
    QString path(const char* name) const { return dir_->path() + "/" + name; }

private slots:
    void init();
    void cleanup();

    void startUp_showsTheDesignState();
    void startUp_colourPassReachesExactlyTheColourButtons();
    void applyButtonStyle_flattensOnlyPlainPushButtons();

    void generate_twoTeamsAlwaysGiveAMinusB();
    void generate_twoRoundsAndTheTenthTour();
    void generate_seesAnEditInProgress();
    void generate_htmlCancelWritesNothingAndStillFillsTheBox();
    void generate_htmlIsSavedWithItsExtension();
    void generate_htmlFailureKeepsThePreviousListing();

    void addAndDelete_followTheCommandRules();

    void saveListing_extensionRuleAndFilterIndexCarryOver();
    void saveListing_beforeAnyGenerationWritesZeroBytes();
    void saveListing_failureIsShownAndTheProgramGoesOn();
    void saveListing_writeCutShortKeepsTheOldFileAndSaysSo();
    void saveListing_onAFullDiskNamesTheFileAndTheReason();
    void saveListing_folderInTheWayKeepsTheListing();
    void saveTeamList_appendsTrzAndWritesTheFile();
    void saveTeamList_failureShowsTheWriterBox();
    void loadTeamList_sortsRowsAndMovesTheWindow();
    void loadTeamList_maximisesAndComesBack();
    void loadTeamList_storedSizeAndPlace_data();
    void loadTeamList_storedSizeAndPlace();
    void restoredFromMaximised_isFixedSizeAgain();
    void loadTeamList_badFileChangesNothingAndSaysWhy();
    void loadTeamList_remembersTheLastName();
    void loadTeamList_reasonIsShownInRussian_data();
    void loadTeamList_reasonIsShownInRussian();

    void commandThatThrows_isShownAndTheWindowGoesOn();
    void about_isOneWindowShownAndHidden();
    void about_textBoxHasAFlatBlackBorder();
    void darkDesktopPalette_keepsTheDesignedColours();
    void exit_closesTheMainWindow();
};

void TestMainWindow::init() {
    // Fails the test outright if the shared windows could not be opened, so no test body runs
    // against half-built windows.
    QVERIFY(openWindows());
}

void TestMainWindow::cleanup() {
    // A leftover queued answer means a click did not open the dialog the test expected, so it is
    // reported before the windows close.
    QCOMPARE(seam_->unanswered(), 0);
    closeWindows();
}

void TestMainWindow::startUp_showsTheDesignState() {
    // Title, size, grid contents, column width, box states, grid colours and About text are all
    // checked in the state the windows have straight after opening.
    QCOMPARE(form().windowTitle(), QStringLiteral("TRZ 1.1"));
    QCOMPARE(form().size(), QSize(617, 401));
    QCOMPARE(grid().rowCount(), 2);
    QCOMPARE(grid().cell(0, 1), std::string());
    QCOMPARE(grid().colWidth(0), 293);
    QVERIFY(form().findChild<ScheduleView*>("Memo1")->lines().empty());
    QVERIFY(!form().findChild<CrossCheckBox*>("DvaKruga")->isChecked());
    QVERIFY(!form().findChild<CrossCheckBox*>("HTMLExp")->isChecked());
    QVERIFY(!windows_->aboutWindow().isVisible());
    QCOMPARE(form().findChild<TeamGridView*>("Teams")->gridLineColor(), trz::palette::kBlack);
    QCOMPARE(form().findChild<TeamGridView*>("Teams")->selectionColor(), trz::palette::kDarkBlue);
    QCOMPARE(form().findChild<TeamGridView*>("Teams")->selectionFontColor(), trz::palette::kWhite);

    const QString about =
        windows_->aboutWindow().findChild<QPlainTextEdit*>("Memo1")->toPlainText();
    QCOMPARE(about.count(QStringLiteral("Программа: TRZ")), 1);
    QCOMPARE(about.split(u'\n').size(), 12);  // eleven lines and the break after them
    QVERIFY(about.startsWith(QStringLiteral("Программа: TRZ\n\nВерсия: 1.1\n")));

    // Tab order as designed, starting at the grid.
    QWidget* expected[] = {
        form().findChild<TeamGridView*>("Teams"),     form().findChild<ScheduleView*>("Memo1"),
        form().findChild<ColorButton*>("ColorBtn1"),  form().findChild<ColorButton*>("ColorBtn2"),
        form().findChild<ColorButton*>("ColorBtn3"),  form().findChild<ColorButton*>("ColorBtn4"),
        form().findChild<ColorButton*>("ColorBtn5"),  form().findChild<ColorButton*>("ColorBtn6"),
        form().findChild<ColorButton*>("ColorBtn7"),  form().findChild<ColorButton*>("ColorBtn8"),
        form().findChild<CrossCheckBox*>("DvaKruga"), form().findChild<CrossCheckBox*>("HTMLExp")};
    // Walks the focus chain from the grid and keeps only the expected widgets, in the order they
    // are met, so other focusable children between them do not matter.
    QList<QWidget*> chain;
    QWidget* widget = form().findChild<TeamGridView*>("Teams");
    // The walk ends on returning to the grid, or once 20 widgets have been kept, so a chain that
    // loops without passing the grid again cannot hang the test.
    do {
        if (std::find(std::begin(expected), std::end(expected), widget) != std::end(expected)) {
            chain << widget;
        }
        widget = widget->nextInFocusChain();
    } while (widget != form().findChild<TeamGridView*>("Teams") && chain.size() < 20);
    // Membership and order must both match: a missing widget or two swapped widgets fail.
    QCOMPARE(chain, QList<QWidget*>(std::begin(expected), std::end(expected)));
}

void TestMainWindow::startUp_colourPassReachesExactlyTheColourButtons() {
    const QList<ColorButton*> buttons =
        form().findChildren<ColorButton*>() + windows_->aboutWindow().findChildren<ColorButton*>();
    // The eight main-window buttons ColorBtn1 to ColorBtn8 plus the About window's ColorBtn1, all
    // given the same three colours and left unflat.
    QCOMPARE(buttons.size(), 9);
    for (ColorButton* button : buttons) {
        QCOMPARE(button->restColor(), trz::palette::kSkyBlue);
        QCOMPARE(button->hoverColor(), trz::palette::kDarkBlue);
        QCOMPARE(button->pressColor(), trz::palette::kMiddleBlue);
        QVERIFY(!button->isFlat());
    }

    // A class derived from the colour button keeps its design colours.
    class DerivedButton : public ColorButton {
        using ColorButton::ColorButton;
    };
    QWidget window;
    auto* plain = new ColorButton(QStringLiteral("plain"), &window);
    auto* derived = new DerivedButton(QStringLiteral("derived"), &window);
    // The pass gives the plain ColorButton the sky-blue rest colour but leaves the derived one
    // black, so it acts on the exact class and not on subclasses.
    applyColorButtonColours({&window});
    QCOMPARE(plain->restColor(), trz::palette::kSkyBlue);
    QCOMPARE(derived->restColor(), QColor(Qt::black));
}

void TestMainWindow::applyButtonStyle_flattensOnlyPlainPushButtons() {
    QWidget window;
    auto* plain = new QPushButton(QStringLiteral("plain"), &window);
    auto* colour = new ColorButton(QStringLiteral("colour"), &window);
    // The flat style flattens the plain QPushButton and leaves the ColorButton raised, matching
    // the unflat check on all nine buttons above.
    applyButtonStyle({&window}, kFlatButtonStyle);
    QVERIFY(plain->isFlat());
    QVERIFY(!colour->isFlat());
}

void TestMainWindow::generate_twoTeamsAlwaysGiveAMinusB() {
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    // Five presses in a row on the generate button: with two teams the result must not depend on
    // anything left by an earlier generation.
    for (int press = 0; press < 5; ++press) {
        QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
        QCOMPARE(listing(), (QStringList{kTour1, QStringLiteral("A - B")}));
    }
}

void TestMainWindow::generate_twoRoundsAndTheTenthTour() {
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    // Ticking DvaKruga splits the listing into two parts. Each part has its own heading and tour
    // numbering from 1, the second swaps home and away, and an empty line separates them.
    QTest::mouseClick(form().findChild<CrossCheckBox*>("DvaKruga"), Qt::LeftButton);
    QVERIFY(form().findChild<CrossCheckBox*>("DvaKruga")->isChecked());
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    QCOMPARE(
        listing(),
        (QStringList{QStringLiteral("=== 1 Круг ==="), kTour1, QStringLiteral("A - B"), QString(),
                     QStringLiteral("=== 2 Круг ==="), kTour1, QStringLiteral("B - A")}));

    QStringList twelve;
    for (int i = 0; i < 12; ++i) twelve << QStringLiteral("Команда %1").arg(i);
    setTeams(twelve);
    QTest::mouseClick(form().findChild<CrossCheckBox*>("DvaKruga"),
                      Qt::LeftButton);  // back to one round
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    // Twelve teams in one round give 11 tours of six games. Each tour takes 7 lines, a heading and
    // six games, so 77 lines, and the heading of tour 10 sits at index 9 * 7 = 63, checking a
    // two-digit tour number.
    QCOMPARE(listing().size(), 11 * 7);
    QCOMPARE(listing()[9 * 7], QStringLiteral("=== Тур 10 ==="));
}

void TestMainWindow::generate_seesAnEditInProgress() {
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    form().findChild<TeamGridView*>("Teams")->setFocus();
    for (QChar c : QStringLiteral("Зенит")) {  // replaces A in the current row
        // Keys go to whatever holds focus, which after the first key is the cell editor; the grid
        // is the fallback if nothing has focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : form().findChild<TeamGridView*>("Teams");
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The edit is still open when generation starts, so the pairing must use the typed text even
    // though it was never committed.
    QVERIFY(form().findChild<TeamGridView*>("Teams")->isEditing());
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    QCOMPARE(listing(), (QStringList{kTour1, QStringLiteral("Зенит - B")}));
}

void TestMainWindow::generate_htmlCancelWritesNothingAndStillFillsTheBox() {
    setTeams({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QTest::mouseClick(form().findChild<CrossCheckBox*>("HTMLExp"), Qt::LeftButton);
    // The cancel answers the HTML save dialog that generation opens because HTMLExp is ticked.
    seam_->answerCancel();
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    // Exactly one dialog was requested, with the HTML filter and no name offered.
    QCOMPARE(seam_->requests().size(), std::size_t(1));
    QCOMPARE(seam_->requests()[0].filter, QStringLiteral("HTML файлы(*.html)|*.html"));
    QCOMPARE(seam_->requests()[0].fileName, QString());
    // Three teams give three tours of one game each, six lines, and these reach the box even
    // though the file was cancelled.
    QCOMPARE(listing().size(), 6);
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void TestMainWindow::generate_htmlIsSavedWithItsExtension() {
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    QTest::mouseClick(form().findChild<CrossCheckBox*>("DvaKruga"), Qt::LeftButton);
    QTest::mouseClick(form().findChild<CrossCheckBox*>("HTMLExp"), Qt::LeftButton);
    // The chosen name has no extension, so .HTML is appended. The second run shows it is appended
    // even to a name ending in .htm.
    seam_->answer(path("schedule"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    // The byte count pins the whole page written for two teams over two rounds.
    QCOMPARE(readAll(path("schedule.HTML")).size(), 1349);
    // The save dialog remembers the name actually written, added extension included.
    QCOMPARE(form().saveDialog().fileName, path("schedule.HTML"));
    QCOMPARE(listing().size(), 7);

    seam_->answer(path("page.htm"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    QVERIFY(QFile::exists(path("page.htm.HTML")));
}

void TestMainWindow::generate_htmlFailureKeepsThePreviousListing() {
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    const QStringList before = listing();

    setTeams({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("W")});
    QTest::mouseClick(form().findChild<CrossCheckBox*>("HTMLExp"), Qt::LeftButton);
    // The folders do not exist, so the HTML file cannot be created.
    seam_->answer(path("missing/folder/page"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    QCOMPARE(listing(), before);
    QCOMPARE(seam_->errors().size(), 1);
    // The message starts with the platform's wording around the full name with .HTML added. The
    // system's reason follows, so only its closing full stop is checked.
    QVERIFY2(
        seam_->errors()[0].startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(path("missing/folder/page.HTML"))),
        qPrintable(seam_->errors()[0]));
    QVERIFY(seam_->errors()[0].endsWith(u'.'));
    // The box still shows the two-team listing, yet the window's schedule is the four-team one:
    // four teams give three tours.
    QVERIFY(form().schedule());
    QCOMPARE(form().schedule()->tourCount(), 3);  // the schedule itself is already the new one
}

void TestMainWindow::addAndDelete_followTheCommandRules() {
    // At start, delete empties the single team row and keeps it.
    grid().setCell(0, 1, "A");
    // ColorBtn2 deletes. Row 0 of the grid is not a team (team rows start at 1), so with one team
    // row the cell is cleared and the row count stays 2.
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn2"), Qt::LeftButton);
    QCOMPARE(grid().rowCount(), 2);
    QCOMPARE(grid().cell(0, 1), std::string());

    // A, B, C with row 1 selected: B, C remain, row 1 (now B) selected.
    setTeams({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // setTeams leaves row 1 selected, which is what the delete below acts on.
    QVERIFY(grid().isRowSelected(1));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn2"), Qt::LeftButton);
    QCOMPARE(grid().teamNames(), (std::vector<std::string>{"B", "C"}));
    QVERIFY(grid().isRowSelected(1));

    // Add then delete deletes row 1's team, not the new empty row; the new row is empty.
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn1"), Qt::LeftButton);
    QCOMPARE(grid().teamNames(), (std::vector<std::string>{"B", "C", ""}));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn2"), Qt::LeftButton);
    QCOMPARE(grid().teamNames(), (std::vector<std::string>{"C", ""}));

    // With row 2 selected, delete removes row 2.
    QVERIFY(grid().moveCurrentCell(0, 2));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn2"), Qt::LeftButton);
    QCOMPARE(grid().teamNames(), (std::vector<std::string>{"C"}));
    // Once the selected last row is removed, the selection falls back to row 1, the only team
    // left.
    QVERIFY(grid().isRowSelected(1));
}

void TestMainWindow::saveListing_extensionRuleAndFilterIndexCarryOver() {
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);

    // Each case gives the name chosen, the filter index picked in the dialog and the name expected
    // on disk. With filter 2, .TXT is appended unless the name already ends in .txt; with filter 1
    // the name is written as chosen.
    const struct {
        const char* chosen;
        int filter;
        const char* written;
    } cases[] = {
        {"schedule", 2, "schedule.TXT"},
        {"schedule.txt", 2, "schedule.txt"},
        {"schedule.log", 2, "schedule.log.TXT"},
        {"plain", 1, "plain"},
    };
    int expectedIndex = 1;  // the dialog opens with the index last confirmed
    for (const auto& c : cases) {
        seam_->answer(path(c.chosen), c.filter);
        QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
        const auto& request = seam_->requests().back();
        QCOMPARE(request.filter,
                 QStringLiteral("Любые файлы(*.*)|*.*|Тестовые файлы(*.txt)|*.txt"));
        // The index offered is the one picked in the previous case, so the four runs expect 1, 2,
        // 2, 2.
        QCOMPARE(request.filterIndex, expectedIndex);
        QCOMPARE(request.fileName, QString());
        // Every run writes the same listing byte for byte in the program's single-byte form, each
        // line ended by CRLF.
        QCOMPARE(readAll(path(c.written)), QByteArray("=== \xD2\xF3\xF0 1 ===\r\nA - B\r\n"));
        expectedIndex = c.filter;
    }

    // A cancelled dialog keeps the index; the team list save shares and carries it.
    seam_->answer(path("x"), 2);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    seam_->answerCancel();
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn3"), Qt::LeftButton);
    QCOMPARE(seam_->requests().back().filterIndex, 2);
    seam_->answerCancel();
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    QCOMPARE(seam_->requests().back().filterIndex, 2);
}

void TestMainWindow::saveListing_beforeAnyGenerationWritesZeroBytes() {
    // A listing save with nothing generated still truncates the chosen file, leaving zero bytes.
    writeAll(path("old.txt"), "previous content");
    seam_->answer(path("old.txt"), 1);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    QCOMPARE(readAll(path("old.txt")), QByteArray());
}

void TestMainWindow::saveListing_failureIsShownAndTheProgramGoesOn() {
    seam_->answer(path("no/such/dir/listing.txt"), 1);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    // The platform's box text around the system's reason, in Russian.
    QCOMPARE(seam_->errors(), QStringList{QStringLiteral("Cannot create file \"%1\". Нет такого "
                                                         "файла или папки.")
                                              .arg(path("no/such/dir/listing.txt"))});
    // The program still generates after the failed save: two teams give one heading and one game.
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    QCOMPARE(listing().size(), 2);
}

void TestMainWindow::saveListing_writeCutShortKeepsTheOldFileAndSaysSo() {
    QStringList many;
    for (int i = 0; i < 12; ++i) many << QStringLiteral("Команда %1").arg(i);
    setTeams(many);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    writeAll(path("listing.txt"), "the previous listing");
    seam_->answer(path("listing.txt"), 1);
    {
        // While this block runs, the process may write files of at most 256 bytes. The twelve-team
        // listing is far longer, so the write stops partway; the limit ends at the closing brace,
        // before the file is read back.
        trz::testing::FileSizeLimit limit(256);
        QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    }
    // The file's earlier content survives the cut-short write.
    QCOMPARE(readAll(path("listing.txt")), QByteArray("the previous listing"));
    QCOMPARE(seam_->errors().size(), 1);
    // Only the start is fixed; the reason after the colon comes from the system.
    QVERIFY2(seam_->errors()[0].startsWith(
                 QStringLiteral("Stream write error.\n\"%1\": ").arg(path("listing.txt"))),
             qPrintable(seam_->errors()[0]));
}

// A real full disk: a small file system of the test's own, where permitted.
void TestMainWindow::saveListing_onAFullDiskNamesTheFileAndTheReason() {
    const QString disk = path("disk");
    QVERIFY(QDir().mkpath(disk));
    // Mounting needs privileges, so without them the test is skipped, not failed. Sixty long names
    // over 59 tours make a listing larger than the 64k file system.
    if (::mount("none", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0) {
        QSKIP("cannot mount a small file system here");
    }
    QStringList many;
    for (int i = 0; i < 60; ++i) many << QStringLiteral("Команда с длинным названием %1").arg(i);
    setTeams(many);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    writeAll(disk + "/listing.txt", "the previous listing");
    seam_->answer(disk + "/listing.txt", 1);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    // Read while the small file system is still mounted; once it is unmounted the file is no
    // longer reachable at this path.
    const QByteArray kept = readAll(disk + "/listing.txt");
    ::umount(disk.toLocal8Bit().constData());
    QCOMPARE(kept, QByteArray("the previous listing"));
    QCOMPARE(seam_->errors().size(), 1);
    // Here the whole message is fixed, including the system's no-space reason in Russian.
    QCOMPARE(seam_->errors()[0],
             QStringLiteral("Stream write error.\n\"%1\": На диске не осталось места.")
                 .arg(disk + "/listing.txt"));
}

// A folder where the file would go: the save says so the way every save does, through the
// message seam, and the box keeps the listing, which a save elsewhere then writes whole.
void TestMainWindow::saveListing_folderInTheWayKeepsTheListing() {
    setTeams({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    const QStringList shown = listing();
    QCOMPARE(shown.size(), 3 * 2);  // three tours: a heading and one game each
    const QString folder = path("listing.txt");
    // A folder with something inside holds the file's name. The check on inside afterwards shows
    // the failed save left that folder in place.
    QVERIFY(QDir().mkpath(folder + "/inside"));
    seam_->answer(folder, 1);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    QCOMPARE(seam_->errors(),
             QStringList{QStringLiteral("Cannot create file \"%1\". Это папка.").arg(folder)});
    QVERIFY(QFileInfo(folder + "/inside").isDir());
    // The failed save leaves the box's lines as they were.
    QCOMPARE(listing(), shown);

    seam_->answer(path("saved.txt"), 1);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    // Still one error in total, so the save to saved.txt succeeded.
    QCOMPARE(seam_->errors().size(), 1);
    const QByteArray saved = readAll(path("saved.txt"));
    // The saved bytes, converted back, equal the shown lines each ended by CRLF, so every line is
    // written, the last one included.
    QCOMPARE(trz::ansi::fromAnsi(std::string_view(saved.constData(), std::size_t(saved.size()))),
             shown.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TestMainWindow::saveTeamList_appendsTrzAndWritesTheFile() {
    setTeams({QStringLiteral("ЦСКА"), QStringLiteral("Спартак")});
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"teams", "teams.TRZ"}, {"teams.trz", "teams.trz"}, {"teams.txt", "teams.txt.TRZ"}};
    // .TRZ is appended unless the chosen name already ends in .trz, so teams.txt becomes
    // teams.txt.TRZ. Every run is offered the same TRZ filter.
    for (const auto& c : cases) {
        seam_->answer(path(c.chosen));
        QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn3"), Qt::LeftButton);
        QCOMPARE(seam_->requests().back().filter, QStringLiteral("TRZ файлы(*.trz)|*.trz"));
        const QByteArray file = readAll(path(c.written));
        QVERIFY2(file.startsWith("GenerelSettings,0\r\n"), c.written);
        // The file starts with the first section line and ends with the quoted empty line and the
        // two names, in the order they were entered, each ended by CRLF.
        QVERIFY(file.endsWith("\"\"\r\n\xD6\xD1\xCA\xC0\r\n\xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n"));
    }
}

void TestMainWindow::saveTeamList_failureShowsTheWriterBox() {
    seam_->answer(path("no/such/dir/teams"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn3"), Qt::LeftButton);
    // The writer's message uses a bare carriage return between its text and the full name with
    // .TRZ added.
    QCOMPARE(seam_->errors(),
             QStringList{QStringLiteral("Can't write to file:\r") + path("no/such/dir/teams.TRZ")});
}

void TestMainWindow::loadTeamList_sortsRowsAndMovesTheWindow() {
    writeAll(path("example.trz"), kThreeTeams);
    form().move(40, 30);
    setTeams({QStringLiteral("A"), QStringLiteral("B")});
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    const QStringList before = listing();

    seam_->answer(path("example.trz"));
    // ColorBtn4 loads a team list and asks through an open dialog, not a save dialog.
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    QCOMPARE(seam_->requests().back().kind, ScriptedDialogSeam::Kind::Open);
    // Three teams plus row 0.
    QCOMPARE(grid().rowCount(), 4);
    QCOMPARE(grid().teamNames(),
             (std::vector<std::string>{"\xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0",
                                       "\xD1\xEF\xE0\xF0\xF2\xE0\xEA", "\xD6\xD1\xCA\xC0"}));
    QVERIFY(grid().isRowSelected(1));
    // After loading, the frame sits at 209,151, away from the 40,30 the window was moved to
    // before.
    QCOMPARE(form().placement().frameLeft(), 209);
    QCOMPARE(form().placement().frameTop(), 151);
    QCOMPARE(listing(), before);  // loading leaves the listing alone
    QVERIFY(seam_->errors().isEmpty());
}

void TestMainWindow::loadTeamList_maximisesAndComesBack() {
    // Saved while the window covered the whole work area: read back maximised.
    writeAll(path("maximised.trz"),
             "GenerelSettings,0\r\nFontColSettings\r\nFontRowSettings\r\n"
             "UserSettings\r\n100000,100000,293,0,0\r\n\"\"\r\nA\r\n");
    writeAll(path("example.trz"), kThreeTeams);
    seam_->answer(path("maximised.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    // A stored size this large makes the load maximise the window.
    QVERIFY(form().isMaximized());
    QCOMPARE(grid().teamNames(), std::vector<std::string>{"A"});

    seam_->answer(path("example.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    // Loading a normal file undoes the maximised state and restores the fixed size. The maximum
    // height is one more than the minimum, both before and after.
    QVERIFY(!form().isMaximized());
    QCOMPARE(form().placement().frameLeft(), 209);
    QCOMPARE(form().placement().frameTop(), 151);
    QCOMPARE(form().size(), QSize(617, 401));
    QCOMPARE(form().minimumSize(), QSize(617, 401));
    QCOMPARE(form().maximumSize(), QSize(617, 402));

    // Extreme sizes and column widths are clamped, never overflowed.
    writeAll(path("huge.trz"),
             "GenerelSettings,0\r\nFontColSettings\r\nFontRowSettings\r\n"
             "UserSettings\r\n-2147483648,-2147483648,2147483647,-1,-1\r\n"
             "\"\"\r\nB\r\n");
    seam_->answer(path("huge.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    // The extreme values stop neither the load nor produce an error: team B is read and the width
    // stays at least 1.
    QCOMPARE(grid().teamNames(), std::vector<std::string>{"B"});
    QVERIFY(form().width() >= 1);
    QVERIFY(seam_->errors().isEmpty());
}

// The window keeps its own size whatever a file stores (short of the maximised case), and a
// stored place that would leave it out of reach is moved into the work area.
void TestMainWindow::loadTeamList_storedSizeAndPlace_data() {
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<bool>("moveIntoWorkArea");
    QTest::addColumn<QPoint>("place");  // where the window is left when it is not moved
    // The data runs before init(): the work area is the primary screen's, as the window's.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Built from the same work area the window uses, so rows can place values just inside its
    // edges.
    const trz::ScreenRect area{available.x(), available.y(), available.width(), available.height()};
    const QByteArray nearlyArea =
        QByteArray::number(area.width - 1) + "," + QByteArray::number(area.height - 1);
    // In each geometry line, the first two values are the size and the fourth and fifth the place;
    // the window keeps its place only in the rows marked false.
    QTest::newRow("tiny size") << QByteArray("100,50,293,209,151") << false << QPoint(209, 151);
    QTest::newRow("no size") << QByteArray("0,-5,293,20,30") << false << QPoint(20, 30);
    QTest::newRow("nearly the work area") << nearlyArea + ",293,20,30" << false << QPoint(20, 30);
    // The top-left corner sits 100 pixels inside the work area's bottom-right corner, so the
    // window is partly off screen but within reach, and the stored place is kept.
    QTest::newRow("partly outside, reachable")
        << QByteArray("617,401,293,") + QByteArray::number(area.left + area.width - 100) + "," +
               QByteArray::number(area.top + area.height - 100)
        << false << QPoint(area.left + area.width - 100, area.top + area.height - 100);
    // Stored -1 for both coordinates leaves the window where it was, at the 40,30 the test moves
    // it to first.
    QTest::newRow("-1 keeps the place")
        << QByteArray("617,401,293,-1,-1") << false << QPoint(40, 30);
    // Rows marked true give no expected place; only containment within the work area is checked.
    QTest::newRow("largest int") << QByteArray("617,401,293,2147483647,2147483647") << true
                                 << QPoint();
    QTest::newRow("smallest int") << QByteArray("617,401,293,-2147483648,-2147483648") << true
                                  << QPoint();
    QTest::newRow("far right") << QByteArray("617,401,293,100000,151") << true << QPoint();
    QTest::newRow("title bar above") << QByteArray("617,401,293,20,-300") << true << QPoint();
    QTest::newRow("far left, tiny size") << QByteArray("1,1,293,-5000,151") << true << QPoint();
}

void TestMainWindow::loadTeamList_storedSizeAndPlace() {
    QFETCH(QByteArray, geometry);
    QFETCH(bool, moveIntoWorkArea);
    QFETCH(QPoint, place);
    // Every row starts from the same place, so the -1 row can expect 40,30.
    form().move(40, 30);
    writeAll(path("geometry.trz"), teamListWithGeometry(geometry));
    seam_->answer(path("geometry.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    QCOMPARE(grid().teamNames(), std::vector<std::string>{"A"});
    QVERIFY(!form().isMaximized());
    // Whatever size the row stores, the window keeps its fixed size and limits.
    QCOMPARE(form().size(), QSize(617, 401));
    QCOMPARE(form().minimumSize(), QSize(617, 401));
    QCOMPARE(form().maximumSize(), QSize(617, 402));
    const trz::ScreenRect area = form().placement().workArea();
    const QRect workArea(area.left, area.top, area.width, area.height);
    if (moveIntoWorkArea) {
        QVERIFY2(workArea.contains(form().frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(form().placement().frameLeft())
                                .arg(form().placement().frameTop())));
    } else {
        QCOMPARE(QPoint(form().placement().frameLeft(), form().placement().frameTop()), place);
    }
    QVERIFY(seam_->errors().isEmpty());
}

// Restored by the window system after a team list maximised it, the window is the fixed-size
// window again.
void TestMainWindow::restoredFromMaximised_isFixedSizeAgain() {
    writeAll(path("maximised.trz"), teamListWithGeometry("100000,100000,293,0,0"));
    seam_->answer(path("maximised.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    QVERIFY(form().isMaximized());

    // Asks for the restore through the window handle, as the window system would, not through the
    // widget.
    form().windowHandle()->setWindowStates(Qt::WindowNoState);
    // The state change may only arrive later through events, so QTRY_VERIFY retries until it holds
    // or times out.
    QTRY_VERIFY(!form().isMaximized());
    QCOMPARE(form().size(), QSize(617, 401));
    QCOMPARE(form().minimumSize(), QSize(617, 401));
    QCOMPARE(form().maximumSize(), QSize(617, 402));

    // And again through the widget, as a second maximise and restore would come.
    seam_->answer(path("maximised.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    QVERIFY(form().isMaximized());
    // A restore through the widget must bring back the same fixed limits.
    form().showNormal();
    QCOMPARE(form().minimumSize(), QSize(617, 401));
    QCOMPARE(form().maximumSize(), QSize(617, 402));
}

void TestMainWindow::loadTeamList_badFileChangesNothingAndSaysWhy() {
    setTeams({QStringLiteral("Keep"), QStringLiteral("These")});
    form().move(50, 60);
    const QPoint place = form().pos();
    // One file stops after the second section, one names a colour that does not exist, and
    // missing.trz is never written.
    writeAll(path("truncated.trz"), "GenerelSettings,0\r\nFontColSettings\r\n");
    writeAll(path("badfont.trz"),
             "GenerelSettings,0\r\nFontColSettings,\"clNoSuchColour,0,0,0,0\"\r\n");

    for (const char* name : {"truncated.trz", "badfont.trz", "missing.trz"}) {
        seam_->answer(path(name));
        QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
        QCOMPARE(grid().teamNames(), (std::vector<std::string>{"Keep", "These"}));
        QCOMPARE(form().pos(), place);
        // Each message names the file and opens with the same Russian lead-in, while the grid and
        // the window's place stay as they were.
        QVERIFY2(seam_->errors().last().contains(path(name)), qPrintable(seam_->errors().last()));
        QVERIFY(seam_->errors().last().startsWith(
            QStringLiteral("Не удалось загрузить список команд")));
    }
    // Three failed loads, one message each.
    QCOMPARE(seam_->errors().size(), 3);
}

void TestMainWindow::loadTeamList_reasonIsShownInRussian_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    const QByteArray sections = "GenerelSettings,0\r\nFontColSettings\r\n";
    // Each row pairs a broken file with the parenthesised Russian reason expected in the message.
    // Here the font item has 3 values where 5 are needed.
    QTest::newRow("font values") << QByteArray("GenerelSettings,0\r\nFontColSettings,\"0,0,0\"\r\n")
                                 << QStringLiteral(
                                        "(строка 2: элемент 2 (шрифт): значений 3, а нужно 5).");
    QTest::newRow("font colour")
        << QByteArray("GenerelSettings,0\r\nFontColSettings,\"0,0,0,0,0\",\"clPink,0,0,0,0\"\r\n")
        << QStringLiteral(
               "(строка 2: элемент 3 (шрифт): цвет не является ни именем цвета, ни "
               "целым числом).");
    QTest::newRow("no geometry") << sections
                                 << QStringLiteral(
                                        "(строка 3: файл кончается до строки с размерами "
                                        "окна).");
    // The geometry line has three items and so lacks the fourth, the left edge.
    QTest::newRow("left missing")
        << sections + "623,427,293\r\n\"\"\r\n"
        << QStringLiteral(
               "(строка 3: в строке размеров элементов: 3, нет элемента 4 (левый край "
               "окна)).");
    // The second geometry item, the window height, is not an integer.
    QTest::newRow("not an integer")
        << sections + "623,high,293,1,1\r\n\"\"\r\n"
        << QStringLiteral("(строка 3: элемент 2 (высота окна) не целое число).");
}

void TestMainWindow::loadTeamList_reasonIsShownInRussian() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    writeAll(path("bad.trz"), text);
    seam_->answer(path("bad.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    // One failed load shows exactly one message.
    QCOMPARE(seam_->errors().size(), 1);
    const QString shown = seam_->errors().last();
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    // The file's own key words aside, nothing of the English reason is left.
    for (const char* english : {"item", "values", "colour", "missing", "integer", "line"}) {
        QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(shown));
    }
}

void TestMainWindow::loadTeamList_remembersTheLastName() {
    writeAll(path("example.trz"), kThreeTeams);
    seam_->answer(path("example.trz"));
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    // Reopening after a successful load offers the name last loaded, with the team-list filter.
    seam_->answerCancel();
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn4"), Qt::LeftButton);
    QCOMPARE(seam_->requests().back().fileName, path("example.trz"));
    QCOMPARE(seam_->requests().back().filter, QStringLiteral("TRZ файлы(*.trz)|*.trz"));
}

void TestMainWindow::commandThatThrows_isShownAndTheWindowGoesOn() {
    // A dialog that fails inside a command: the exception leaves the handler.
    class FailingSeam : public ScriptedDialogSeam {
    public:
        std::optional<FileChoice> executeSave(const QString&, int, const QString&) override {
            throw std::runtime_error("the dialog could not be shown");
        }
    };
    FailingSeam seam;
    // Own windows around the failing seam, so the shared seam_ is untouched and its check in
    // cleanup still holds.
    ProgramWindows windows(seam);
    windows.show();
    QTest::mouseClick(windows.mainWindow().findChild<ColorButton*>("ColorBtn6"), Qt::LeftButton);
    // The exception's text becomes the one error shown.
    QCOMPARE(seam.errors(), QStringList{QStringLiteral("the dialog could not be shown")});

    // Generation still works afterwards: three rows, row 0 plus two teams, give one tour of two
    // lines.
    windows.mainWindow().teamGrid().setRowCount(3);
    windows.mainWindow().teamGrid().setCell(0, 1, "A");
    windows.mainWindow().teamGrid().setCell(0, 2, "B");
    QTest::mouseClick(windows.mainWindow().findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    QCOMPARE(windows.mainWindow().findChild<ScheduleView*>("Memo1")->lines().size(),
             std::size_t(2));
}

void TestMainWindow::about_isOneWindowShownAndHidden() {
    AboutWindow& about = windows_->aboutWindow();
    const QString text = about.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
    // Three presses of ColorBtn7 still give a single visible window with its text unchanged, not a
    // second window or repeated text.
    for (int press = 0; press < 3; ++press)
        QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn7"), Qt::LeftButton);
    QVERIFY(about.isVisible());
    QCOMPARE(about.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), text);
    // The About window's own ColorBtn1 hides it.
    QTest::mouseClick(about.findChild<ColorButton*>("ColorBtn1"), Qt::LeftButton);
    QVERIFY(!about.isVisible());
    about.show();
    about.close();  // the title bar's close hides it too
    QVERIFY(!about.isVisible());
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn7"), Qt::LeftButton);
    QVERIFY(about.isVisible());
    QCOMPARE(about.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), text);
}

void TestMainWindow::about_textBoxHasAFlatBlackBorder() {
    QPlainTextEdit* box = windows_->aboutWindow().findChild<QPlainTextEdit*>("Memo1");
    const QImage image = pixels::render(*box);
    const int right = box->width() - 1;
    const int bottom = box->height() - 1;
    // The four corners and two edge midpoints must all be black.
    for (const QPoint frame :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
          QPoint(right / 2, 0), QPoint(0, bottom / 2)}) {
        QCOMPARE(pixels::at(image, frame.x(), frame.y()), trz::palette::kBlack);
    }
    // One pixel wide and flat: the sky-blue text area starts right inside it.
    QCOMPARE(pixels::at(image, 1, 1), trz::palette::kSkyBlue);
    QCOMPARE(pixels::at(image, right - 1, bottom - 1), trz::palette::kSkyBlue);
    // The viewport is inset by exactly one pixel on every side.
    QCOMPARE(box->viewport()->geometry(), box->rect().adjusted(1, 1, -1, -1));
}

// A dark desktop palette (light text on dark surfaces) reaches neither window: surfaces stay sky
// blue and every text, arrow and frame stays dark.
void TestMainWindow::darkDesktopPalette_keepsTheDesignedColours() {
    // Dark window colour and a darker base, light text in every text role and an orange highlight.
    QPalette dark(QColor(53, 53, 53), QColor(30, 30, 30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::PlaceholderText}) {
        dark.setColor(role, QColor(240, 240, 240));
    }
    dark.setColor(QPalette::Highlight, QColor(200, 120, 0));
    // Set before the local windows below are built, and restored when the test returns.
    const PaletteGuard guard(dark);

    ScriptedDialogSeam seam;
    // These windows are created after the dark palette is set, unlike the shared ones made in
    // init.
    ProgramWindows windows(seam);
    windows.show();
    MainWindow& form = windows.mainWindow();
    AboutWindow& about = windows.aboutWindow();
    about.show();
    // Waits until the About window is exposed before its pixels are read.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    form.teamGrid().setRowCount(3);
    form.teamGrid().setCell(0, 1, "Alpha");
    form.teamGrid().setCell(0, 2, "Beta");
    QTest::mouseClick(form.findChild<ColorButton*>("ColorBtn5"), Qt::LeftButton);
    QCOMPARE(form.findChild<ScheduleView*>("Memo1")->lines().size(), std::size_t(2));

    const QColor sky = trz::palette::kSkyBlue;
    const QList<ColorButton*> buttons =
        form.findChildren<ColorButton*>() + about.findChildren<ColorButton*>();
    QCOMPARE(buttons.size(), 9);
    for (ColorButton* button : buttons) {
        const QImage image = pixels::render(*button);
        // A point two pixels in from the corner must be the sky-blue surface. Inside a 2-pixel
        // margin, anything that differs from it must be darker in every channel.
        QCOMPARE(pixels::at(image, 2, 2), sky);
        const QString problem = lightInk(image, button->rect().adjusted(2, 2, -2, -2), sky);
        QVERIFY2(problem.isEmpty(), qPrintable(button->text() + ": " + problem));
    }
    for (CrossCheckBox* box :
         {form.findChild<CrossCheckBox*>("DvaKruga"), form.findChild<CrossCheckBox*>("HTMLExp")}) {
        const QImage image = pixels::render(*box);
        // The leftmost 17 pixels are skipped; the rest of the box must show only dark ink on sky
        // blue.
        const QString problem = lightInk(image, box->rect().adjusted(17, 0, 0, 0), sky);
        QVERIFY2(problem.isEmpty(), qPrintable(box->text() + ": " + problem));
    }
    struct Area {
        const char* what;
        QWidget* widget;
        QRect rect;
    };
    QWidget* cells = form.findChild<TeamGridView*>("Teams")->viewport();
    // The cell at model row 1, column 0; its bottom edge also places the empty area checked below
    // the rows.
    const QRect secondTeam = form.findChild<TeamGridView*>("Teams")->visualRect(
        form.findChild<TeamGridView*>("Teams")->model()->index(1, 0));
    QWidget* header = form.findChild<TeamGridView*>("Teams")->horizontalHeader()->viewport();
    const Area areas[] = {
        {"grid cells", cells, secondTeam},
        {"grid header", header, header->rect()},
        {"grid below the rows", cells, QRect(0, secondTeam.bottom() + 1, cells->width(), 20)},
        // The frame and the text; the scroll bar is the desktop's.
        {"listing box", form.findChild<ScheduleView*>("Memo1"),
         QRect(0, 0, form.findChild<ScheduleView*>("Memo1")->viewport()->geometry().right() + 1,
               form.findChild<ScheduleView*>("Memo1")->height())},
        {"About text", about.findChild<QPlainTextEdit*>("Memo1"),
         about.findChild<QPlainTextEdit*>("Memo1")->rect()},
        {"main window's surface", form.findChild<BackgroundPanel*>("Shape1"),
         form.findChild<BackgroundPanel*>("Shape1")->rect()},
    };
    for (const Area& area : areas) {
        const QImage image = pixels::render(*area.widget);
        // The background panel is checked by two pixels instead: a black corner and a sky-blue
        // point near its bottom.
        if (area.widget == static_cast<QWidget*>(form.findChild<BackgroundPanel*>("Shape1"))) {
            QCOMPARE(pixels::at(image, 0, 0), trz::palette::kBlack);
            QCOMPARE(pixels::at(image, 2, 398), sky);
            continue;
        }
        const QString problem = lightInk(image, area.rect, sky);
        // The empty area below the rows has no ink; any other area shows dark ink only.
        if (QByteArray(area.what) == "grid below the rows") {
            QCOMPARE(problem, QStringLiteral("no ink at all"));
        } else {
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QString::fromLatin1(area.what) + ": " + problem));
        }
    }
    // The About text box's black corner survives the dark palette too.
    QCOMPARE(pixels::at(pixels::render(*about.findChild<QPlainTextEdit*>("Memo1")), 0, 0),
             trz::palette::kBlack);
}

void TestMainWindow::exit_closesTheMainWindow() {
    setTeams({QStringLiteral("unsaved")});
    // The About window is opened first, so the exit must close the main window while another
    // window is showing.
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn7"), Qt::LeftButton);
    QTest::mouseClick(form().findChild<ColorButton*>("ColorBtn8"), Qt::LeftButton);
    QVERIFY(!form().isVisible());
    QVERIFY(seam_->requests().empty());  // no question, nothing saved
}

// Creates the application object and runs each private slot in turn, with init and cleanup around
// it.
QTEST_MAIN(TestMainWindow)
#include "app_test.moc"
