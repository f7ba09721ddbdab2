/*
 * Tests TeamGridView and its model over a SortGrid. Each test builds a 320×360 window holding the
 * 297-pixel view and a QLineEdit after it in tab order. It drives the view with typed characters,
 * keys, and presses on cells and the header. It checks the grid's cells, current and selected
 * rows, sort direction, the model's signals and the rendered pixels. The helpers take grid row
 * numbers, where row 0 is the header while the model's rows start at the first team, so grid row r
 * is model row r - fixedRows(). Several tests change the grid directly while an edit is open.
 */
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "grid/columnfit.h"
#include "grid/sortgrid.h"
#include "grid/teamcommands.h"
#include "pixels.h"
#include "teamfile/teamlistfile.h"
#include "testing/stayingwindow.h"
#include "tests/teamfile/fakewindow.h"
#include "widgets/ansi.h"
#include "widgets/ansivalidator.h"
#include "widgets/palette.h"
#include "widgets/teamgridmodel.h"
#include "widgets/teamgridview.h"

using namespace trz;

using trz::SortDirection;
using Names = std::vector<std::string>;

namespace {

// "Спартак" in Windows-1251.
const std::string kSpartak = "\xD1\xEF\xE0\xF0\xF2\xE0\xEA";

// While an edit is open, the focus widget is the view's line editor, so keys then reach the editor
// rather than the view.
QWidget* focused() {
    return QApplication::focusWidget();
}

// Types text into the focus widget one character at a time, as a keyboard would; works for
// characters QTest::keyClicks cannot send (anything beyond Latin-1).
void type(const QString& text) {
    // Each QChar is sent as its own key event carrying only text. The receiver sees it as typed
    // input rather than as a named key.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// Sends the key to whatever has focus now, which is the view or its open editor.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), key, modifiers);
}

}  // namespace

class TeamGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<trz::SortGrid> teamList_;  // the document the view shows; outlives it
    // The window is the parent of both the view and the line edit, so destroying it deletes them.
    // After that, view_ and other_ no longer point to live widgets.
    std::unique_ptr<QWidget> window_;
    TeamGridView* view_ = nullptr;
    QLineEdit* other_ = nullptr;  // the next control in the tab order

    // The grid the view shows, which is the object held in teamList_.
    trz::SortGrid& grid() { return view_->grid(); }
    QWidget* headerArea() { return view_->horizontalHeader()->viewport(); }
    QWidget* cellArea() { return view_->viewport(); }
    // Returns the focused QLineEdit only while the view reports an open edit. Otherwise it returns
    // null, so tests can assert that no editor is open.
    QLineEdit* editor() {
        return view_->isEditing() ? qobject_cast<QLineEdit*>(focused()) : nullptr;
    }

    // Row 0 is the header, so n names need n + 1 rows. Names go into column 0 from row 1 on: {"A",
    // "B"} gives 3 rows with cell(0, 1) = "A" and cell(0, 2) = "B".
    void setTeams(const Names& names) {
        grid().setRowCount(int(names.size()) + 1);
        for (std::size_t i = 0; i < names.size(); ++i) grid().setCell(0, int(i) + 1, names[i]);
    }
    Names numberedTeams(int count) {
        Names names;
        for (int i = 1; i <= count; ++i) names.push_back("Team " + std::to_string(i));
        return names;
    }
    QRect cellRect(int row) {
        // Converts a grid row to a model row by subtracting fixedRows(). The result is a rectangle
        // in the cell viewport's coordinates.
        return view_->visualRect(view_->model()->index(row - grid().fixedRows(), 0));
    }
    // The whole height of the row is on screen (the column may be wider than the viewport).
    bool rowShown(int row) {
        const QRect cell = cellRect(row);
        // Only the vertical extent is checked, since the column may be wider than the viewport.
        return cell.top() >= 0 && cell.bottom() < cellArea()->height();
    }
    void clickCell(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(cellArea(), button, {}, cellRect(row).center());
    }
    // A press over one point and a release over another, each given in the coordinates of its
    // area; the release goes to the area pressed, which holds the mouse meanwhile.
    void pressAndRelease(Qt::MouseButton button, QWidget* pressArea, QPoint pressAt,
                         QWidget* releaseArea, QPoint releaseAt) {
        QTest::mousePress(pressArea, button, {}, pressAt);
        // The release point is mapped through global coordinates into the press area's
        // coordinates. That area holds the mouse grab, so it receives the release.
        QTest::mouseRelease(pressArea, button, {},
                            pressArea->mapFromGlobal(releaseArea->mapToGlobal(releaseAt)));
    }
    void clickHeader(Qt::MouseButton button, int x) {
        // The press is at vertical middle of the header, with x chosen by the caller.
        const QPoint at(x, headerArea()->height() / 2);
        pressAndRelease(button, headerArea(), at, headerArea(), at);
    }
    // Where the widget shows a point of one of its descendants.
    QPoint inView(QWidget* area, QPoint at) { return area->mapTo(view_, at); }

private slots:
    // The view and the line edit are children of the window. Waiting for the window to become
    // active lets focus, and with it key events, reach the view.
    void init() {
        teamList_ = std::make_unique<trz::SortGrid>();
        window_ = std::make_unique<QWidget>();
        window_->resize(320, 360);
        view_ = new TeamGridView(*teamList_, window_.get());
        view_->setGeometry(8, 8, 297, 297);
        view_->setGridLineColor(trz::palette::kBlack);
        view_->setSelectionColor(trz::palette::kDarkBlue);
        view_->setSelectionFontColor(trz::palette::kWhite);
        other_ = new QLineEdit(window_.get());
        other_->setGeometry(8, 320, 100, 20);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        view_->setFocus();
        QVERIFY(view_->hasFocus());
    }
    void cleanup() {
        // The window, and with it the view and its model, goes before the grid. The model must
        // have detached from the grid's observers by then.
        window_.reset();
        QVERIFY(teamList_->observers().empty());  // the model left the grid it watched
        teamList_.reset();
    }

    void designState_oneEmptyTeamRowUnderHeader() {
        QCOMPARE(view_->model()->rowCount(), 1);
        // The column is the design width plus one pixel for its grid line. The current index
        // starts on the first team row.
        QCOMPARE(view_->columnWidth(0), trz::kDesignColWidth + 1);  // with its grid line
        QVERIFY(view_->horizontalHeader()->isVisible());
        QCOMPARE(view_->currentIndex(), view_->model()->index(0, 0));
        QCOMPARE(view_->sizeHint(), QSize(297, 297));
    }

    // The five ways an edit can end, each of which must write the typed name back.
    void typing_replacesNameAndCommits_data() {
        QTest::addColumn<QString>("finish");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("focus moves away") << "focus";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("commitEdit") << "commit";
        QTest::newRow("click on another row") << "click";
    }
    void typing_replacesNameAndCommits() {
        QFETCH(QString, finish);
        setTeams({"Old name", "B"});
        // Typing on the view, while no edit is open, opens the editor with the typed text in place
        // of the name.
        type(QStringLiteral("Спартак"));
        QVERIFY(editor());
        QCOMPARE(editor()->text(), QStringLiteral("Спартак"));
        // The grid is written only when the edit ends.
        QCOMPARE(grid().cell(0, 1), "Old name");  // nothing written while typing

        if (finish == "enter") press(Qt::Key_Return);
        if (finish == "focus") other_->setFocus();
        if (finish == "tab") press(Qt::Key_Tab);
        if (finish == "commit") view_->commitEdit();
        // Clicking row 2 ends the edit on row 1 before the cursor moves.
        if (finish == "click") clickCell(2);

        QVERIFY(!view_->isEditing());
        // The name is stored as Windows-1251 bytes, not as Unicode.
        QCOMPARE(grid().cell(0, 1), kSpartak);
        QCOMPARE(grid().cell(0, 2), "B");
        // Tab writes the edit and passes focus on to the next control.
        if (finish == "tab") QVERIFY(other_->hasFocus());
    }

    void editorOpening_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<QString>("thenType");
        QTest::addColumn<std::string>("name");
        // Backspace opens an empty editor. Enter, Return and F2 open it on the current name. Typed
        // text is then added at the end.
        QTest::newRow("Backspace opens empty") << int(Qt::Key_Backspace) << ""
                                               << "" << std::string();
        QTest::newRow("Enter opens on the name") << int(Qt::Key_Enter) << "Zenit"
                                                 << "" << std::string("Zenit");
        QTest::newRow("Return, End, append") << int(Qt::Key_Return) << "Zenit"
                                             << "-2" << std::string("Zenit-2");
        QTest::newRow("F2 opens on the name") << int(Qt::Key_F2) << "Zenit"
                                              << "" << std::string("Zenit");
    }
    void editorOpening() {
        QFETCH(int, key);
        QFETCH(QString, editorText);
        QFETCH(QString, thenType);
        QFETCH(std::string, name);
        setTeams({"Zenit"});
        // After the opening key, End puts the cursor at the end and thenType is appended. Return
        // writes the result.
        press(Qt::Key(key));
        QVERIFY(editor());
        QCOMPARE(editor()->text(), editorText);
        press(Qt::Key_End);
        type(thenType);
        press(Qt::Key_Return);
        QVERIFY(!view_->isEditing());
        QCOMPARE(grid().cell(0, 1), name);
    }

    void escape_closesWithoutWriting() {
        setTeams({"Zenit"});
        type("xyz");
        // Escape closes the editor and discards the typed text.
        press(Qt::Key_Escape);
        QVERIFY(!view_->isEditing());
        QCOMPARE(grid().cell(0, 1), "Zenit");
    }

    void headerRow_neverCurrentNorEdited() {
        setTeams({"A", "B"});
        grid().setCell(0, 0, "Head");
        QCOMPARE(view_->model()->rowCount(), 2);  // the header is not a table row
        // Down from row 1 lands on row 2. The header click at x = 2 is inside the border zone, so
        // nothing is sorted.
        press(Qt::Key_Down);
        clickHeader(Qt::LeftButton, 2);  // in the border zone: no sort either
        QCOMPARE(grid().currentRow(), 2);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_PageUp);
        // Up, Up and PageUp stop at row 1. The header row can never be current.
        QCOMPARE(grid().currentRow(), 1);
        type("Z");
        press(Qt::Key_Return);
        // Typing edits team row 1, and the header's text is left alone.
        QCOMPARE(grid().cell(0, 0), "Head");
        QCOMPARE(grid().cell(0, 1), "Z");
        // The header shows grid row 0 through headerData, not as a table row.
        QCOMPARE(view_->horizontalHeader()->model()->headerData(0, Qt::Horizontal),
                 QVariant(QStringLiteral("Head")));
    }

    void cursorKeys_moveCurrentCellAndSelectedRows_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("row");
        // Rows are grid rows. With 20 teams, row 20 is the last.
        QTest::newRow("Down") << "Down" << 2;
        QTest::newRow("Down Down Up") << "Down, Down, Up" << 2;
        QTest::newRow("Up stays on the first team") << "Up" << 1;
        QTest::newRow("Ctrl+End") << "Ctrl+End" << 20;
        QTest::newRow("Down past the end") << "Ctrl+End, Down" << 20;
        QTest::newRow("Ctrl+Home") << "Ctrl+End, Ctrl+Home" << 1;
        QTest::newRow("End keeps the row") << "Down, Down, End" << 3;
        QTest::newRow("PgDown PgUp") << "PgDown, PgUp" << 1;
        // Shift+Down moves the cursor, yet only the current row is selected.
        QTest::newRow("Shift+Down moves, selects no range") << "Shift+Down, Shift+Down" << 3;
    }
    void cursorKeys_moveCurrentCellAndSelectedRows() {
        QFETCH(QString, keys);
        QFETCH(int, row);
        setTeams(numberedTeams(20));
        // Sends the comma-separated keys in order to the view.
        QTest::keySequence(view_, QKeySequence::fromString(keys));
        QCOMPARE(grid().currentRow(), row);
        // The selection is always the current row alone, and the view's current index is that row
        // less one. The view must also have scrolled to show the row.
        QCOMPARE(grid().selectedRows(), std::set<int>{row});
        QCOMPARE(view_->currentIndex().row(), row - 1);
        QVERIFY(rowShown(row));
    }

    void pageDown_movesByAPage() {
        setTeams(numberedTeams(20));
        press(Qt::Key_PageDown);
        // Starting on row 1, one PageDown must move past row 5.
        QVERIFY(grid().currentRow() > 5);
        QCOMPARE(grid().selectedRows(), std::set<int>{grid().currentRow()});
    }

    void clicks_onlyLeftClickOnATeamMovesTheCursor() {
        setTeams({"A", "B", "C", "D"});
        clickCell(3);
        QCOMPARE(grid().selectedRows(), std::set<int>{3});
        // A right click neither moves the cursor nor changes the selection.
        clickCell(4, Qt::RightButton);
        QCOMPARE(grid().currentRow(), 3);
        // Sorting moves "C" to another row, but the current row follows it.
        clickHeader(Qt::LeftButton, 200);  // sorts, but the team stays selected
        QCOMPARE(grid().cell(0, grid().currentRow()), "C");
        // Below the last row: nothing to make current.
        QTest::mouseClick(cellArea(), Qt::LeftButton, {}, QPoint(50, cellArea()->height() - 3));
        QCOMPARE(grid().cell(0, grid().currentRow()), "C");
    }

    void headerClicks_sortByDirection_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<Names>("order");
        QTest::addColumn<bool>("ascending");
        const QList<int> left{Qt::LeftButton};
        const QList<int> right{Qt::RightButton};
        // In byte order "Zenit" would come first, since 'Z' is 0x5A and 'a' is 0x61. Its place
        // after "alfa" shows that the sort ignores letter case.
        const Names up{"alfa", "Zenit", "\xC0"};    // "А"
        const Names down{"\xC0", "Zenit", "alfa"};  // "А"
        QTest::newRow("left sorts ascending") << left << up << true;
        // A second left click reverses the order, and a third restores it. A right click always
        // gives descending. The middle button acts like the left.
        QTest::newRow("second left reverses") << left + left << down << false;
        QTest::newRow("third left reverses again") << left + left + left << up << true;
        QTest::newRow("right sorts descending") << right << down << false;
        QTest::newRow("right after left") << left + right << down << false;
        QTest::newRow("right twice stays descending") << right + right << down << false;
        QTest::newRow("middle button as left") << QList<int>{Qt::MiddleButton} << up << true;
    }
    void headerClicks_sortByDirection() {
        QFETCH(QList<int>, buttons);
        QFETCH(Names, order);
        QFETCH(bool, ascending);
        setTeams({"Zenit", "\xC0", "alfa"});
        // Every click lands at x = 100, inside column 0.
        for (int button : buttons) clickHeader(Qt::MouseButton(button), 100);
        QCOMPARE(grid().teamNames(), order);
        QCOMPARE(grid().sortDirection(),
                 ascending ? SortDirection::Ascending : SortDirection::Descending);
    }

    void headerDoubleClick_sortsTwice_data() {
        QTest::addColumn<bool>("onCells");
        QTest::newRow("on the header") << false;
        QTest::newRow("pressed on a cell, released over the header") << true;
    }
    void headerDoubleClick_sortsTwice() {
        QFETCH(bool, onCells);
        setTeams({"b", "c", "a"});
        QWidget* area = onCells ? cellArea() : headerArea();
        const QPoint header(100, headerArea()->height() / 2);
        // The header point is expressed in the press area's coordinates, because that area
        // receives the release.
        const QPoint release = area->mapFromGlobal(headerArea()->mapToGlobal(header));
        const QPoint press = onCells ? cellRect(1).center() : header;
        QTest::mousePress(area, Qt::LeftButton, {}, press);
        QTest::mouseRelease(area, Qt::LeftButton, {}, release);
        // One press and release over the header sorts ascending.
        QCOMPARE(grid().sortDirection(), SortDirection::Ascending);
        // The second press of a double click comes as a double-click event.
        QTest::mouseDClick(area, Qt::LeftButton, {}, press);
        QTest::mouseRelease(area, Qt::LeftButton, {}, release);
        QCOMPARE(grid().sortDirection(), SortDirection::Descending);
        QCOMPARE(grid().teamNames(), (Names{"c", "b", "a"}));
    }

    // Two columns 100 pixels wide; each is followed by its grid line, so column 1 starts at 101.
    void headerClicks_placeOfPressAndRelease_data() {
        QTest::addColumn<bool>("pressInCells");
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<bool>("sorts");
        QTest::newRow("middle of the column") << false << 50 << 50 << true;
        // A point within 5 pixels of either edge of a column is a border zone that never sorts.
        // Pixels 6 and 94 sort, while 5 and 95 do not. The release point decides when the press
        // was at 50.
        QTest::newRow("6 px from the left edge") << false << 6 << 6 << true;
        QTest::newRow("5 px from the left edge") << false << 50 << 5 << false;
        QTest::newRow("6 px from the right edge") << false << 94 << 94 << true;
        QTest::newRow("5 px from the right edge") << false << 50 << 95 << false;
        QTest::newRow("on the grid line") << false << 50 << 100 << false;
        QTest::newRow("pressed in one column, released in the next") << false << 50 << 150 << false;
        QTest::newRow("pressed in the next, released in the first") << false << 150 << 50 << false;
        // A press on a team cell sorts if the release is over the same column's header.
        QTest::newRow("pressed on a team cell of the column") << true << 50 << 60 << true;
        QTest::newRow("pressed on a team cell of another column") << true << 150 << 60 << false;
        // Column 0 spans pixels 0 to 100 and column 1 spans 101 to 201, so x = 250 is past every
        // column.
        QTest::newRow("right of the last column") << false << 250 << 250 << false;
    }
    void headerClicks_placeOfPressAndRelease() {
        QFETCH(bool, pressInCells);
        QFETCH(int, pressX);
        QFETCH(int, releaseX);
        QFETCH(bool, sorts);
        setTeams({"b", "c", "a"});
        grid().setColCount(2);
        grid().setColWidth(0, 100);
        grid().setColWidth(1, 100);
        QWidget* pressArea = pressInCells ? cellArea() : headerArea();
        const int middle = headerArea()->height() / 2;
        pressAndRelease(Qt::LeftButton, pressArea, QPoint(pressX, middle), headerArea(),
                        QPoint(releaseX, middle));
        // Only a sort turns "b", "c", "a" into "a", "b", "c".
        const Names expected = sorts ? Names{"a", "b", "c"} : Names{"b", "c", "a"};
        QCOMPARE(grid().teamNames(), expected);
    }

    void releaseOverTheCells_doesNotSort() {
        setTeams({"b", "a"});
        const QPoint at(100, 5);
        // Released over the cells rather than over the header, so nothing is sorted.
        pressAndRelease(Qt::LeftButton, headerArea(), QPoint(100, 5), cellArea(), at);
        QCOMPARE(grid().teamNames(), (Names{"b", "a"}));
    }

    void headerSort_finishesEditAndKeepsTeamSelected() {
        setTeams({"b", "c", "a"});
        type("z");  // row 1 becomes "z" once the edit is written
        // The open edit is written before the sort, so "z" takes part in it and ends last.
        clickHeader(Qt::LeftButton, 100);
        QVERIFY(!view_->isEditing());
        QCOMPARE(grid().teamNames(), (Names{"a", "c", "z"}));
        // The selection follows the edited team to row 3. The view's current index moves with it,
        // as the following Up confirms.
        QCOMPARE(grid().selectedRows(), std::set<int>{3});
        QCOMPARE(view_->currentIndex().row(), 2);
        press(Qt::Key_Up);  // the view's cursor and the grid's agree
        QCOMPARE(grid().cell(0, grid().currentRow()), "c");
    }

    void sortByTheGrid_showsTheSelectedTeam() {
        setTeams(numberedTeams(20));
        grid().setCell(0, 1, "zzz");
        grid().sortByColumn(0);                             // descending: "zzz" stays first
        grid().headerClickSort(0, trz::MouseButton::Left);  // ascending: "zzz" goes last
        // After the ascending sort, "zzz" is at row 20. The view has followed the current team
        // there and scrolled to show it.
        QCOMPARE(grid().currentRow(), 20);
        QCOMPARE(view_->currentIndex().row(), 19);
        QVERIFY(rowShown(20));
    }

    void sortByTheGrid_duringAnEdit_overwritesNoTeam() {
        setTeams({"b", "c", "a"});
        type("z");
        grid().headerClickSort(0, trz::MouseButton::Left);  // the window forgot commitEdit()
        // The open edit is dropped rather than written. Otherwise "z" would land on whichever team
        // the sort put in its row.
        QVERIFY(!view_->isEditing());
        QCOMPARE(grid().teamNames(), (Names{"a", "b", "c"}));
        // The current row follows the edited team, "b", to row 2.
        QCOMPARE(grid().currentRow(), 2);
    }

    void modelContract_heldThroughLoadSortAddAndDelete() {
        auto* model = view_->model();
        // The tester reports any breach of the model rules as a test failure.
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A reset is announced while the model still shows the old grid, and ended once the
        // grid holds the new one.
        QList<int> rowsBefore, rowsAfter;
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                [&] { rowsBefore.append(model->rowCount()); });
        connect(model, &QAbstractItemModel::modelReset, this,
                [&] { rowsAfter.append(model->rowCount()); });

        setTeams({"b", "c", "a"});
        // The design state's single empty row shows before the reset, and the three teams after
        // it.
        QCOMPARE(rowsBefore.first(), 1);
        QCOMPARE(rowsAfter.first(), 3);
        QCOMPARE(rowsBefore.size(), rowsAfter.size());

        trz::test::FakeWindow window{209, 151, 623, 427};
        rowsBefore.clear();
        rowsAfter.clear();
        // A settings line, a geometry line, an empty quoted header and four teams.
        const std::string list =
            "GenerelSettings,0\r\n623,427,293,209,151\r\n\"\"\r\nx\r\ny\r\nz\r\nw\r\n";
        QVERIFY(trz::applyTeamListText(list, grid(), window).ok());
        QVERIFY(!rowsBefore.isEmpty());
        // The first reset of the load was announced while the three earlier teams were still
        // shown.
        QCOMPARE(rowsBefore.first(), 3);  // announced before the list was swapped in
        QCOMPARE(rowsAfter.last(), 4);
        // Model row 0 holds "w", so the model reads the newly loaded grid.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("w"));

        // A right click sorts descending, which puts "z" first.
        grid().headerClickSort(0, trz::MouseButton::Right);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("z"));
        trz::addTeamRow(grid());
        QCOMPARE(model->rowCount(), 5);
        // Moves the cursor to row 2, the team that the delete then removes.
        QVERIFY(grid().moveCurrentCell(0, 2));
        trz::deleteSelectedTeam(grid());
        QCOMPARE(model->rowCount(), 4);
        grid().setColCount(3);
        QCOMPARE(model->columnCount(), 3);
        grid().setRowCount(1);  // the header row becomes an ordinary row
        QCOMPARE(model->rowCount(), 1);
        // Each reset was announced and ended in pairs across all these changes.
        QCOMPARE(rowsBefore.size(), rowsAfter.size());
    }

    void openEdit_writtenBackBeforeAColumnIsAdded() {
        setTeams({"A", "B", "C"});
        clickCell(2);
        type("typed");
        QVERIFY(view_->isEditing());
        // Adding a column writes the open edit back into its own row first.
        grid().setColCount(2);  // the window forgot commitEdit()
        QVERIFY(!view_->isEditing());
        QCOMPARE(grid().teamNames(), (Names{"A", "typed", "C"}));
        QCOMPARE(view_->model()->index(1, 0).data().toString(), QStringLiteral("typed"));
    }

    void openEdit_onADeletedTeam_overwritesNoOtherTeam() {
        setTeams({"A", "B", "C", "D"});
        clickCell(2);
        type("typed");
        // The deleted row was the one being edited. The editor closes without writing "typed" onto
        // a team that moved up into that row.
        trz::deleteSelectedTeam(grid());  // the window forgot commitEdit()
        QVERIFY(!view_->isEditing());
        QCOMPARE(grid().teamNames(), (Names{"A", "C", "D"}));
    }

    void rowCountChange_cursorToRowOneAndTop() {
        setTeams(numberedTeams(20));
        clickCell(1);
        QTest::keySequence(view_, QKeySequence(QStringLiteral("Ctrl+End")));
        // Ctrl+End reaches row 20, and five Ups go back to row 15, scrolled away from the top.
        for (int i = 0; i < 5; ++i) press(Qt::Key_Up);
        QCOMPARE(grid().currentRow(), 15);
        QVERIFY(view_->verticalScrollBar()->value() > 0);
        type("edit");  // an open editor is written back into its own row, then closes

        trz::addTeamRow(grid());

        // After the row count changes, the editor is closed and focus stays on the view.
        QVERIFY(!view_->isEditing());
        QVERIFY(view_->hasFocus());
        QCOMPARE(grid().cell(0, 15), "edit");
        QCOMPARE(grid().cell(0, 14), "Team 14");
        QCOMPARE(grid().cell(0, 16), "Team 16");
        // The cursor returns to row 1 and the view to the top of the list.
        QCOMPARE(grid().selectedRows(), std::set<int>{1});
        QCOMPARE(view_->currentIndex().row(), 0);
        QCOMPARE(view_->verticalScrollBar()->value(), 0);
        QCOMPARE(view_->rowAt(0), 0);
        // The added row 21 lies below the visible area.
        QVERIFY(cellRect(21).top() >= cellArea()->height());
        press(Qt::Key_Down);
        QCOMPARE(grid().currentRow(), 2);
    }

    void rowsizeTooSmall_signalled() {
        QSignalSpy spy(view_, &TeamGridView::rowsizeTooSmall);
        setTeams({"A", "B"});
        QCOMPARE(spy.count(), 0);
        // Dropping to a single row removes the header row and emits rowsizeTooSmall exactly once.
        grid().setRowCount(1);
        QCOMPARE(spy.count(), 1);
        // The header row is gone for good: row 0 is an ordinary, editable row now.
        QVERIFY(view_->horizontalHeader()->isHidden());
        QCOMPARE(view_->model()->rowCount(), 1);
        type("x");
        press(Qt::Key_Return);
        QCOMPARE(grid().cell(0, 0), "x");
    }

    void unrepresentableCharacter_refusedWithHint_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<std::string>("name");
        // A character Windows-1251 cannot hold, given as the first key, typed mid-edit, or pasted
        // inside other text.
        QTest::newRow("as the first key") << ""
                                          << "\u2713" << false << std::string("Old");
        QTest::newRow("while typing") << "ab"
                                      << "\u65E5" << false << std::string("ab");
        QTest::newRow("pasted") << "ab"
                                << "x\u2713y" << true << std::string("ab");
    }
    void unrepresentableCharacter_refusedWithHint() {
        QFETCH(QString, before);
        QFETCH(QString, refused);
        QFETCH(bool, paste);
        QFETCH(std::string, name);
        setTeams({"Old"});
        QSignalSpy spy(view_, &TeamGridView::characterRefused);
        type(before);
        if (paste) {
            QApplication::clipboard()->setText(refused);
            press(Qt::Key_V, Qt::ControlModifier);
        } else {
            type(refused);
        }
        // The hint names the first character the code page cannot hold, and the tooltip shows the
        // hint for it.
        const QString character = trz::ansi::firstUnrepresentable(refused);
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.last().at(0).toString(), character);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), AnsiValidator::hintText(character));
        // A refused first key may leave no editor open. Otherwise the editor keeps only what came
        // before.
        if (editor()) QCOMPARE(editor()->text(), before);
        press(Qt::Key_Return);
        // Return writes "ab" when an edit is open. With no edit open the name stays "Old".
        QCOMPARE(grid().cell(0, 1), name);
    }

    // The editor holds one line: a pasted or inserted text keeps its first line, and any other
    // control character is refused like a character Windows-1251 cannot hold.
    void controlCharacters_keepFirstLineOrAreRefused_data() {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("refused");  // the character the hint names, or none
        QTest::addColumn<std::string>("name");
        const QString none;
        // "abcd" is typed and the cursor moved two places left, so the insertion goes between "ab"
        // and "cd". name is the expected result before the final "!".
        QTest::newRow("LF") << "Alpha\nBeta" << true << none << std::string("abAlphacd");
        QTest::newRow("CR LF") << "Alpha\r\nBeta\r\n" << true << none << std::string("abAlphacd");
        QTest::newRow("CR") << "Alpha\rBeta" << true << none << std::string("abAlphacd");
        QTest::newRow("break first") << "\nBeta" << true << none << std::string("abcd");
        QTest::newRow("inserted") << "Alpha\nBeta" << false << none << std::string("abAlphacd");
        QTest::newRow("TAB") << "Al\tpha" << true << "\t" << std::string("abcd");
        QTest::newRow("TAB before a break") << "A\tB\nC" << true << "\t" << std::string("abcd");
        QTest::newRow("NUL") << QStringLiteral("x") + QChar(0) + u'y' << false << QString(QChar(0))
                             << std::string("abcd");
        QTest::newRow("U+0001") << "x\x01y" << true << "\x01" << std::string("abcd");
        QTest::newRow("U+001F") << "\x1F" << false << "\x1F" << std::string("abcd");
        QTest::newRow("DEL") << "x\x7Fy" << true << "\x7F" << std::string("abcd");
        // U+0098 maps to the code-page byte 0x98, so it is taken as an ordinary character.
        QTest::newRow("C1 is a letter of the code page")
            << "x\u0098y" << true << none << std::string("abx\x98ycd");
    }
    void controlCharacters_keepFirstLineOrAreRefused() {
        QFETCH(QString, inserted);
        QFETCH(bool, paste);
        QFETCH(QString, refused);
        QFETCH(std::string, name);
        setTeams({"Old"});
        QSignalSpy spy(view_, &TeamGridView::characterRefused);
        type("abcd");
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        QVERIFY(editor());
        if (paste) {
            QApplication::clipboard()->setText(inserted);
            // The clipboard holds the text unchanged, so any change comes from the editor.
            QCOMPARE(QApplication::clipboard()->text(), inserted);
            press(Qt::Key_V, Qt::ControlModifier);
        } else {
            editor()->insert(inserted);
        }
        if (refused.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.last().at(0).toString(), refused);
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), AnsiValidator::hintText(refused));
        }
        // Typing goes on where the insertion ended.
        type("!");
        press(Qt::Key_Return);
        // Typing resumes right after the insertion. "abAlphacd" becomes "abAlpha!cd", and a
        // refused row, "abcd", becomes "ab!cd".
        const std::string typed = name.substr(0, name.size() - 2) + "!" + "cd";
        QCOMPARE(grid().cell(0, 1), typed);
    }

    void namesSurviveAnEditAroundThem_data() {
        QTest::addColumn<std::string>("name");
        std::string bytes;
        // Every byte value from 0 to 255, including NUL, CR and LF.
        for (int value = 0; value < 256; ++value) bytes.push_back(char(value));
        QTest::newRow("all 256 byte values") << bytes;
        // 40000 characters is more than QLineEdit's default maxLength of 32767.
        QTest::newRow("longer than a line edit's default limit") << std::string(40000, 'n');
    }
    void namesSurviveAnEditAroundThem() {
        QFETCH(std::string, name);
        setTeams({name});
        const QString shown = view_->model()->index(0, 0).data().toString();
        QCOMPARE(shown, trz::ansi::fromAnsi(name));
        // The decoded name has as many distinct characters as the name has distinct bytes. No two
        // bytes decode to the same character, so decoding loses nothing.
        QCOMPARE(QSet<QChar>(shown.begin(), shown.end()).size(),
                 int(std::set<char>(name.begin(), name.end()).size()));
        press(Qt::Key_Return);
        // Return opens the editor on the full decoded name, with nothing cut.
        QCOMPARE(editor()->text(), shown);
        press(Qt::Key_End);
        type("x");
        press(Qt::Key_Return);
        // The whole name comes back byte for byte, with the typed "x" after it.
        QCOMPARE(grid().cell(0, 1), name + "x");
    }

    void look_currentRowDarkBlueWhiteText_focusedOrNot() {
        setTeams({"WWWWWW", "WWWWWW"});
        // The current row's look must not depend on whether the view has focus.
        for (bool focus : {true, false}) {
            if (!focus) other_->setFocus();
            QCOMPARE(view_->hasFocus(), focus);
            const QImage image = pixels::render(*view_);
            // Converts the cell from viewport coordinates to view coordinates, which the image of
            // the whole view uses.
            const QRect current = cellRect(1).translated(inView(cellArea(), {}));
            const QRect other = cellRect(2).translated(inView(cellArea(), {}));
            QCOMPARE(pixels::at(image, current.right() - 10, current.top() + 2),
                     trz::palette::kDarkBlue);
            QCOMPARE(pixels::at(image, other.right() - 10, other.top() + 2),
                     trz::palette::kSkyBlue);
            // Grid lines close every cell; the frame is black too.
            QCOMPARE(pixels::at(image, current.left() + 5, current.bottom()), trz::palette::kBlack);
            QCOMPARE(pixels::at(image, 0, 0), trz::palette::kBlack);
            // Text: pure white on the current row, black elsewhere.
            bool white = false;
            for (int x = current.left(); x < current.left() + 60; ++x) {
                for (int y = current.top(); y < current.bottom(); ++y) {
                    white = white || pixels::at(image, x, y) == trz::palette::kWhite;
                }
            }
            QVERIFY(white);
            // Some pixels in the other row differ from its background, so black text is drawn
            // there.
            QVERIFY(!pixels::inkBounds(image, other.adjusted(0, 0, -1, -1), trz::palette::kSkyBlue)
                         .isEmpty());
        }
        view_->setGridLineColor(Qt::red);
        const QRect cell = cellRect(2).translated(inView(cellArea(), {}));
        // The new grid-line colour shows on the next render.
        QCOMPARE(pixels::at(pixels::render(*view_), cell.left() + 5, cell.bottom()),
                 QColor(Qt::red));
    }

    void look_headerArrowFollowsDirection() {
        setTeams({"b", "a"});
        const QRect header = view_->horizontalHeader()->geometry();
        // The arrow's slot at the left end of the header cell.
        const QRect slot(header.left() + 2, header.top(), trz::kSortArrowWidth,
                         header.height() - 1);
        auto arrowPointsUp = [&] {
            const QImage image = pixels::render(*view_);
            const QRect ink = pixels::inkBounds(image, slot, trz::palette::kSkyBlue);
            auto width = [&](int y) {
                return pixels::inkBounds(image, QRect(ink.left(), y, ink.width(), 1),
                                         trz::palette::kSkyBlue)
                    .width();
            };
            // The arrow points up when its ink is narrower on the top row than on the bottom row.
            return width(ink.top()) < width(ink.bottom());
        };
        // Before any sort the arrow shows descending. Away from the arrow, the header background
        // is sky blue.
        QVERIFY(!arrowPointsUp());  // descending before the first sort
        QCOMPARE(pixels::at(pixels::render(*view_), header.left() + 150, header.top() + 5),
                 trz::palette::kSkyBlue);
        clickHeader(Qt::LeftButton, 100);
        QVERIFY(arrowPointsUp());
        clickHeader(Qt::LeftButton, 100);
        QVERIFY(!arrowPointsUp());
    }

    void columnWidths_followTheGrid() {
        setTeams({kSpartak, "a"});
        const QString shown = QStringLiteral("Спартак");
        // The measure takes the stored bytes and gives the width they have when decoded and drawn
        // in the view's font.
        const int width = view_->textMeasure().textWidth(kSpartak);
        QVERIFY(width > 0);
        QCOMPARE(width, QFontMetrics(view_->font()).horizontalAdvance(shown));
        trz::fitColumnWidths(grid(), view_->textMeasure());
        // Fitting narrows the column below the design width. The view adds one pixel for the grid
        // line.
        QCOMPARE(view_->columnWidth(0), grid().colWidth(0) + 1);
        QVERIFY(grid().colWidth(0) < trz::kDesignColWidth);

        QFont larger = view_->font();
        larger.setPixelSize(30);
        view_->setFont(larger);
        // Once the font changes, the measure follows it and gives wider text.
        QCOMPARE(view_->textMeasure().textWidth(kSpartak),
                 QFontMetrics(larger).horizontalAdvance(shown));
        QVERIFY(view_->textMeasure().textWidth(kSpartak) > width);
    }

    void wideList_loadsEveryWidthOnceAndAWidthChangeTakesItsColumnOnly() {
        // A wide list: the view takes the widths on the load's few size changes, never one
        // column's news at a time (each of those once took every width again).
        constexpr int kColumns = 2000;
        std::string header, row, geometry = "623,427";
        for (int col = 0; col < kColumns; ++col) {
            // Column widths cycle from 20 to 69 pixels. The geometry line carries them after the
            // window size.
            header += (col ? "," : "") + std::to_string(col);
            row += (col ? ",x" : "x");
            geometry += "," + std::to_string(20 + col % 50);
        }
        const std::string text =
            "GenerelSettings,0\r\n" + geometry + ",1,1\r\n" + header + "\r\n" + row + "\r\n";
        trz::testing::StayingWindow window(1, 1);

        auto* model = qobject_cast<TeamGridModel*>(view_->model());
        QVERIFY(model != nullptr);
        QSignalSpy widthNews(model, &TeamGridModel::columnWidthChanged);
        QSignalSpy sizeNews(model, &TeamGridModel::sizeChanged);
        QSignalSpy resized(view_->horizontalHeader(), &QHeaderView::sectionResized);
        QVERIFY(trz::applyTeamListText(text, grid(), window).ok());
        // The load sends no per-column width signals, only between one and four size changes. The
        // view resizes each header section at most once.
        QCOMPARE(widthNews.count(), 0);
        QVERIFY(sizeNews.count() >= 1 && sizeNews.count() <= 4);
        QVERIFY(resized.count() <= kColumns);
        QCOMPARE(view_->model()->columnCount(), kColumns);
        for (int col = 0; col < kColumns; ++col) {
            // Each view column is the loaded width plus one pixel for its grid line.
            QCOMPARE(view_->columnWidth(col), 20 + col % 50 + 1);
        }

        resized.clear();
        // Changing one width afterwards resizes that column alone. Column 8 keeps 20 + 8 + 1 = 29.
        grid().setColWidth(7, 99);
        QCOMPARE(view_->columnWidth(7), 100);
        QCOMPARE(resized.count(), 1);
        QCOMPARE(view_->columnWidth(8), 20 + 8 + 1);
    }
};

QTEST_MAIN(TeamGridTest)
#include "teamgrid_test.moc"
