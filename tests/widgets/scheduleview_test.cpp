/*
 * Tests the ScheduleView listing box with Qt Test. Each test gets a fresh, exposed 297-pixel box
 * in init() and drops it in cleanup(). The test fills the box with setLines or setSchedule, then
 * drives it with simulated keys, mouse drags, wheel and context-menu events. It checks the stored
 * lines, the selected text, what the clipboard yields, the scroll position and the rendered
 * pixels. The mouse helpers turn a line number into a viewport point through lineRect, so those
 * tests rely on the box's own layout. Generated schedules supply listings too large for an int
 * line count or for the clipboard limit.
 */
#include "widgets/scheduleview.h"

#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "pixels.h"
#include "schedule/makeschedule.h"
#include "schedule/randomsource.h"
#include "shownlistingbox.h"
#include "widgets/ansi.h"
#include "widgets/palette.h"
#include "widgets/scheduleviewclipboard.h"

using namespace trz;

using trz::StringList;

namespace {

StringList numberedLines(int count) {
    StringList lines;
    for (int i = 0; i < count; ++i) {
        lines.append("line " + std::to_string(i));
    }
    return lines;
}

// A generated schedule of teams named "Team N" (one round, drawn as listed).
std::shared_ptr<const GeneratedSchedule> scheduleOf(int teams) {
    std::vector<std::string> names;
    names.reserve(std::size_t(teams));
    for (int i = 1; i <= teams; ++i) names.push_back("Team " + std::to_string(i));
    // The source returns the same value on every call, so each call of scheduleOf with the same
    // count makes the same schedule.
    RandomSource random([] { return 1000u; });
    // Only the schedule part of makeSchedule's result is kept. It is shared as const, so the view
    // and the test read one object.
    return std::make_shared<const GeneratedSchedule>(
        makeSchedule(names, ScheduleOptions{1, false, DrawMode::KeepOrder}, random, {}).schedule);
}

}  // namespace

class ScheduleViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScheduleView> view_;

    // The height of one unwrapped row, from the view's font. Tests divide line heights and the
    // viewport height by it to count rows.
    int rowHeight() const { return QFontMetrics(view_->font()).height(); }
    // A point 2 pixels below the top-left corner of the line's rectangle. It is used directly as a
    // viewport coordinate, so a press lands before the line's first character.
    QPoint startOf(std::size_t line) const {
        return view_->lineRect(line).topLeft() + QPoint(0, 2);
    }
    // A point 1 pixel inside the right edge of the line's rectangle. For a short line this is past
    // its text, so a press or release there selects up to the line's end.
    QPoint pastEndOf(std::size_t line) const {
        return view_->lineRect(line).topRight() + QPoint(-1, 2);
    }
    QWidget* viewport() const { return view_->viewport(); }

private slots:
    // Waits for exposure because lineRect, painting and mouse mapping all need a laid-out, visible
    // widget.
    void init() {
        view_ = trz::testing::shownListingBox();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }
    void cleanup() { view_.reset(); }

    // Builds every byte value except CR and LF, so no line breaks are hidden inside a single line.
    void lines_comeBackByteForByte() {
        std::string every;
        for (int value = 1; value < 256; ++value) {
            if (value != '\r' && value != '\n') {
                every.push_back(char(value));
            }
        }
        // The string_view with an explicit length keeps the embedded NUL, which a plain literal
        // would end on. The empty lines, including the trailing one, must survive too.
        const StringList lines{"\xD2\xF3\xF0 1", "", every, std::string_view("a\0b", 3), ""};
        view_->setLines(lines);
        // The lines come back unchanged, so the box stores raw bytes rather than decoded text.
        QCOMPARE(view_->lines(), lines);
        view_->clear();
        QVERIFY(view_->lines().empty());
    }

    void selectAll_copiesUnicodeLinesJoinedByNewline() {
        // "=== Тур 1 ===", "Спартак - Зенит"
        view_->setLines(
            {"=== \xD2\xF3\xF0 1 ===", "\xD1\xEF\xE0\xF0\xF2\xE0\xEA - \xC7\xE5\xED\xE8\xF2"});
        // Clearing first means the comparison can only pass if Ctrl+C wrote the clipboard.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        // The clipboard holds decoded Unicode, not the stored bytes. The lines are joined by a
        // single newline, with none after the last line.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"=== Тур 1 ===\nСпартак - Зенит"_qs);
    }

    void copy_withoutSelectionLeavesTheClipboard() {
        view_->setLines(numberedLines(3));
        // With no selection, copy() must leave the clipboard alone, and the preset text is the
        // witness.
        QGuiApplication::clipboard()->setText(u"before"_qs);
        view_->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_qs);
    }

    void partialSelection_cutsTheEndLines() {
        view_->setLines({"abcdef", "ghij", "klmnop"});
        // Positions are {line, column}. From column 4 of "abcdef" gives "ef", then the whole of
        // "ghij", then the first 2 columns of "klmnop" give "kl".
        view_->setSelection({0, 4}, {2, 2});
        QCOMPARE(view_->selectedText(), u"ef\nghij\nkl"_qs);
        view_->setSelection({2, 2}, {0, 4});  // dragged upwards: the same text
        QCOMPARE(view_->selectedText(), u"ef\nghij\nkl"_qs);
        view_->setSelection({1, 99}, {7, 0});  // clamped to the text's end
        QCOMPARE(view_->selectedText(), u"\nklmnop"_qs);
    }

    void mouseDragAndShiftClick_select() {
        view_->setLines(numberedLines(10));
        QTest::mousePress(viewport(), Qt::LeftButton, {}, startOf(1));
        QTest::mouseMove(viewport(), pastEndOf(2));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, pastEndOf(2));
        QCOMPARE(view_->selectedText(), u"line 1\nline 2"_qs);

        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, pastEndOf(4));
        QCOMPARE(view_->selectedText(), u"line 1\nline 2\nline 3\nline 4"_qs);

        QTest::mouseClick(viewport(), Qt::LeftButton, {}, startOf(5));  // a plain click drops it
        QVERIFY(!view_->hasSelection());
    }

    void contextMenu_copiesTheSelection() {
        view_->setLines(numberedLines(3));
        view_->selectAll();
        QGuiApplication::clipboard()->clear();
        QStringList offered;
        // The context menu runs its own event loop inside sendEvent, so this callback fires while
        // the menu is open. It records the action texts and triggers the enabled copy action. It
        // then closes the menu so that sendEvent returns. If no popup is active, it records
        // nothing and the checks below fail.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                offered.append(action->text());
                if (action->text() == u"Копировать"_qs && action->isEnabled()) {
                    action->trigger();
                }
            }
            menu->close();
        });
        // The event's local and global positions are the same viewport point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(viewport(), &event);
        QVERIFY(offered.contains(u"Копировать"_qs));
        QVERIFY(offered.contains(u"Выделить все"_qs));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"line 0\nline 1\nline 2"_qs);
    }

    void longLines_wrapAtTheBoxWidth() {
        // Thirty space-separated words, about two hundred characters, are far wider than the
        // 297-pixel box.
        std::string words;
        for (int i = 0; i < 30; ++i) {
            words += "word" + std::to_string(i) + " ";
        }
        // A run with no spaces, which can only wrap if a line may break inside a word.
        const std::string unbroken(200, 'x');
        view_->setLines(StringList{"short", words, unbroken, "after"});
        // A line that fits takes exactly one row.
        QCOMPARE(view_->lineRect(0).height(), rowHeight());
        // The number of rows a wrapped line takes, derived from its rectangle's height.
        const int wrappedRows = view_->lineRect(1).height() / rowHeight();
        QVERIFY2(wrappedRows >= 3, qPrintable(QString::number(wrappedRows)));
        QVERIFY(view_->lineRect(2).height() > rowHeight());  // broken anywhere when needed
        QCOMPARE(view_->lineRect(3).top(), view_->lineRect(2).bottom() + 1);

        // A narrower box re-wraps the same line into more rows than at full width.
        view_->resize(150, 297);  // narrower: more rows
        QVERIFY(view_->lineRect(1).height() / rowHeight() > wrappedRows);
        // Wrapping changes the look only; the text is the same lines.
        QCOMPARE(view_->lines().size(), 4u);
        QCOMPARE(view_->lines()[1], words);
    }

    // Copying hands the clipboard a promise: the text is made when it is read, from the lines
    // copied, whatever the box shows by then, and in the form asked for.
    void copy_givesTheTextWhenItIsRead_data() {
        QTest::addColumn<int>("anchorLine");
        QTest::addColumn<int>("anchorColumn");
        QTest::addColumn<int>("cursorLine");
        QTest::addColumn<int>("cursorColumn");
        QTest::newRow("all") << 0 << 0 << 3 << 5;
        QTest::newRow("within a line") << 1 << 3 << 1 << 90;
        // The anchor is below the cursor, so the stretch must be put in order before its text is
        // taken.
        QTest::newRow("across lines, upwards") << 2 << 2 << 0 << 4;
        QTest::newRow("an empty line at the end") << 1 << 250 << 2 << 0;
    }
    void copy_givesTheTextWhenItIsRead() {
        QFETCH(int, anchorLine);
        QFETCH(int, anchorColumn);
        QFETCH(int, cursorLine);
        QFETCH(int, cursorColumn);
        std::string every;  // every byte but the line breaks
        for (int value = 1; value < 256; ++value) {
            if (value != '\r' && value != '\n') every.push_back(char(value));
        }
        const StringList lines{"\xD2\xF3\xF0 1", every, "", "\xC0\xE1\x88\x98z"};
        view_->setLines(lines);
        // The view may clamp these columns. The expected text is therefore built from the anchor
        // and cursor it reports, not from the row's raw numbers.
        view_->setSelection({std::size_t(anchorLine), anchorColumn},
                            {std::size_t(cursorLine), cursorColumn});
        // What the program's own decoder makes of the same stretch.
        const ListingPosition anchor = view_->selectionAnchor();
        const ListingPosition cursor = view_->selectionCursor();
        // Ordering by ListingPosition makes upward and downward selections give the same stretch.
        const ListingPosition from = std::min(anchor, cursor);
        const ListingPosition to = std::max(anchor, cursor);
        QString expected;
        for (std::size_t line = from.line; line <= to.line; ++line) {
            QString text = ansi::fromAnsi(lines[line]);
            if (line == to.line) text.truncate(to.column);
            if (line == from.line) text.remove(0, from.column);
            expected += text;
            if (line != to.line) expected += u'\n';
        }
        // Right after copying, the box is given other lines. The clipboard must still yield the
        // earlier selection, so the copied data does not read the box's current lines.
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        view_->setLines({"something else"});

        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // Exactly one format is offered. Both the decoded text and the raw bytes must match, with
        // the raw bytes in UTF-8.
        QCOMPARE(copied->formats(), QStringList{u"text/plain"_qs});
        QCOMPARE(copied->text(), expected);
        QCOMPARE(copied->data(u"text/plain"_qs), expected.toUtf8());
    }

    // The box's own commands go through the guard it is given, which sees what they throw: a
    // listing of 70 000 teams is far larger than any clipboard text this machine could make.
    void copy_tooLargeForMemory_isRefusedThroughTheGuard() {
        // The guard counts each command it runs and catches only ClipboardTooLarge. Any other
        // exception passes out of it.
        int guarded = 0;
        QString refused;
        view_->setCommandGuard([&](const std::function<void()>& command) {
            ++guarded;
            try {
                command();
            } catch (const ClipboardTooLarge& error) {
                refused = QString::fromUtf8(error.what());
            }
        });
        view_->setSchedule(scheduleOf(70000));
        QGuiApplication::clipboard()->setText(u"before"_qs);
        QTest::keyClick(view_.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(view_->hasSelection());
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        // Ctrl+A and Ctrl+C each went through the guard once.
        QCOMPARE(guarded, 2);
        QVERIFY2(refused.startsWith(u"Выделенный текст слишком велик для буфера обмена"_qs),
                 qPrintable(refused));
        // A refused copy leaves the clipboard's earlier text in place.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_qs);
    }

    // The clipboard takes at most a stated size, whatever the memory: a whole listing of 4000
    // teams (about 170 million characters, which the window system would hand over whole and a
    // paste take a minute over) is refused with the size and the limit; 1000 teams' is copied.
    void copy_pastTheClipboardsLimit_isRefusedWithTheLimit_data() {
        QTest::addColumn<int>("teams");
        QTest::addColumn<bool>("copied");
        QTest::newRow("1000 teams") << 1000 << true;
        QTest::newRow("4000 teams") << 4000 << false;
    }
    void copy_pastTheClipboardsLimit_isRefusedWithTheLimit() {
        QFETCH(int, teams);
        QFETCH(bool, copied);
        QString refused;
        view_->setCommandGuard([&](const std::function<void()>& command) {
            try {
                command();
            } catch (const ClipboardTooLarge& error) {
                refused = QString::fromUtf8(error.what());
            }
        });
        view_->setSchedule(scheduleOf(teams));
        // Every game a line "Team i - Team j" of 15 to 21 characters.
        const double games = double(teams) * (teams - 1) / 2;
        QVERIFY(copied ? games * 22 < double(kClipboardMaxCharacters)
                       : games * 16 > double(kClipboardMaxCharacters));
        QGuiApplication::clipboard()->setText(u"before"_qs);
        QTest::keyClick(view_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* now = QGuiApplication::clipboard()->mimeData();
        if (copied) {
            QVERIFY2(refused.isEmpty(), qPrintable(refused));
            // A copy that fits leaves ListingMimeData on the clipboard, the deferred text, rather
            // than plain text made at once.
            QVERIFY(qobject_cast<const ListingMimeData*>(now));
            return;
        }
        // The refusal names the size in parentheses and then the limit.
        QVERIFY2(refused.startsWith(u"Выделенный текст слишком велик для буфера обмена ("_qs) &&
                     refused.contains(u"не больше 64 МБ"_qs),
                 qPrintable(refused));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_qs);
    }

    // 70 000 teams list about 2.4 billion lines, more than the scroll bar's int range: the last
    // line can still be reached, and the keys still move line by line and page by page.
    void scrolling_reachesTheLastLineBeyondTheIntRange() {
        const auto schedule = scheduleOf(70000);
        view_->setSchedule(schedule);
        const std::size_t count = view_->lineCount();
        // The line count exceeds INT_MAX, so the scroll bar cannot take one step per line.
        QVERIFY(count > std::size_t(INT_MAX));
        QScrollBar* bar = view_->verticalScrollBar();
        QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
        // After Ctrl+End, the last line is laid out and ends inside the viewport.
        QVERIFY(view_->lineRect(count - 1).isValid());
        QVERIFY(view_->lineRect(count - 1).bottom() < viewport()->height());
        // The shown last line equals what the schedule writes for that index, decoded by fromAnsi.
        // The view builds its lines from the schedule on demand.
        QCOMPARE(view_->lineText(count - 1), ansi::fromAnsi([&] {
                     std::string last;
                     schedule->appendLine(count - 1, last);
                     return last;
                 }()));
        const std::size_t lastTop = view_->firstVisibleLine();
        // The line just above the top has an empty rectangle, which means it is not laid out.
        QVERIFY(view_->lineRect(lastTop - 1).isEmpty());
        QCOMPARE(bar->value(), bar->maximum());

        QTest::keyClick(view_.get(), Qt::Key_Up);
        QCOMPARE(view_->firstVisibleLine(), lastTop - 1);
        QTest::keyClick(view_.get(), Qt::Key_PageUp);
        // The number of whole rows that fit in the viewport, which is one page.
        const std::size_t shown = std::size_t(viewport()->height() / rowHeight());
        // After one Up, PageUp moves back by a full page of rows.
        QCOMPARE(view_->firstVisibleLine(), lastTop - 1 - shown);
        QTest::keyClick(view_.get(), Qt::Key_Down);
        QCOMPARE(view_->firstVisibleLine(), lastTop - shown);

        bar->setValue(bar->maximum() / 2);  // dragged half way: about the middle of the listing
        // The fraction of the listing above the top line, which is checked to lie near one half.
        const double middle = double(view_->firstVisibleLine()) / double(count);
        QVERIFY2(middle > 0.49 && middle < 0.51, qPrintable(QString::number(middle)));
        // Scrolling to an exact line lands on that line even though the bar's values are scaled.
        view_->scrollToLine(count - 2 * shown);
        QCOMPARE(view_->firstVisibleLine(), count - 2 * shown);
        QVERIFY(view_->lineRect(count - 2 * shown).isValid());
        QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view_->firstVisibleLine(), 0u);
        QCOMPARE(bar->value(), 0);
    }

    void scrolling_countsLinesAndStopsAtTheLastPage() {
        view_->setLines(numberedLines(1000));
        QScrollBar* bar = view_->verticalScrollBar();
        const int shown = viewport()->height() / rowHeight();
        // One bar step per line, stopping where the last page fills the viewport. If 21 rows fit,
        // the maximum is 979.
        QCOMPARE(bar->maximum(), 1000 - shown);
        QVERIFY(bar->isVisible());

        view_->scrollToLine(500);
        QCOMPARE(view_->firstVisibleLine(), 500u);
        QCOMPARE(view_->lineRect(500).top(), 0);
        QVERIFY(view_->lineRect(0).isEmpty());

        QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(view_->lineRect(999).bottom() < viewport()->height());
        QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view_->firstVisibleLine(), 0u);
        QTest::keyClick(view_.get(), Qt::Key_PageDown);
        // PageDown moves by at least one page less a line.
        QVERIFY(view_->firstVisibleLine() >= std::size_t(shown - 1));

        view_->setLines(numberedLines(5));  // new text starts at the top
        QCOMPARE(view_->firstVisibleLine(), 0u);
        // Five lines fit in the box, so there is nothing to scroll.
        QCOMPARE(bar->maximum(), 0);
    }

    void wheel_scrollsThreeLines() {
        view_->setLines(numberedLines(100));
        const QPointF at(20, 20);
        // An angle delta of -120 is one notch turned toward the user, which scrolls down.
        QWheelEvent wheel(at, viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &wheel);
        // One notch scrolls by the application's wheelScrollLines setting.
        QCOMPARE(view_->firstVisibleLine(), std::size_t(QApplication::wheelScrollLines()));
    }

    void dragPastTheBottom_scrollsAndExtends() {
        view_->setLines(numberedLines(100));
        QTest::mousePress(viewport(), Qt::LeftButton, {}, startOf(0));
        // A point 5 pixels below the viewport's bottom edge.
        const QPoint below(10, viewport()->height() + 5);
        for (int i = 0; i < 5; ++i) {
            // Consecutive points differ by one pixel, so each call is a new move. Each move below
            // the bottom scrolls one line, and five moves give a top line of 5.
            QTest::mouseMove(viewport(), below - QPoint(0, i % 2));
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(view_->firstVisibleLine(), 5u);
        // The selection has grown with the scrolling, covering at least a viewport's worth of line
        // breaks.
        QVERIFY(view_->selectedText().count(u'\n') >= viewport()->height() / rowHeight());
    }

    void look_skyBlueInAFlatBlackFrame() {
        view_->setLines(numberedLines(2));
        const QImage image = pixels::render(*view_);
        // The corner and a point on the left edge are the 1-pixel black frame. A point well inside
        // the box shows the background.
        QCOMPARE(pixels::at(image, 0, 0), trz::palette::kBlack);
        QCOMPARE(pixels::at(image, 0, 150), trz::palette::kBlack);
        QCOMPARE(pixels::at(image, 150, 250), trz::palette::kSkyBlue);
        QCOMPARE(view_->font().pixelSize(), 13);
        QCOMPARE(view_->frameWidth(), 1);
    }
};

QTEST_MAIN(ScheduleViewTest)
#include "scheduleview_test.moc"
