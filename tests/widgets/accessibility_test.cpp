/*
 * Drives the accessibility interfaces of the schedule listing, the framed buttons, the check box
 * and the team grid through QAccessible, the way a screen reader queries them. init gives each
 * test a freshly shown listing box and cleanup destroys it. The listing holds byte strings, and
 * the text interface must report them as one decoded string joined with "\n". Its offsets, its
 * line, word and character boundaries and its selections must agree with the box's own
 * line-and-column positions. The grid test checks that cell and header names come from the model's
 * accessible text role and follow later edits.
 */
#include <QAccessible>
#include <QtTest>
#include <memory>
#include <vector>

#include "shownlistingbox.h"
#include "widgets/accessibility.h"
#include "widgets/colorbutton.h"
#include "widgets/crosscheckbox.h"
#include "widgets/scheduleview.h"
#include "widgets/teamgridmodel.h"
#include "widgets/teamgridview.h"

using namespace trz;

// QTest::addColumn and QFETCH on StringList need the type known to the meta-type system, and the
// data-driven text test depends on that.
Q_DECLARE_METATYPE(trz::StringList)

namespace {

// "=== Тур 1 ===", "Спартак - Зенит" in Windows-1251.
const StringList kTourLines{"=== \xD2\xF3\xF0 1 ===",
                            "\xD1\xEF\xE0\xF0\xF2\xE0\xEA - \xC7\xE5\xED\xE8\xF2"};
// The decoded tour has 13 characters before a "\n" at offset 13, so the second line starts at 14,
// "Зенит" starts at 24 and the whole text is 29 characters; several tests below rely on these
// offsets.
const QString kTourText = u"=== Тур 1 ===\nСпартак - Зенит"_qs;

// The line of text that holds offset, found by scanning for "\n": from the character after the
// previous "\n" up to and including the next one.
QString lineAround(const QString& text, int offset, int* start, int* end) {
    *start = offset == 0 ? 0 : int(text.lastIndexOf(u'\n', offset - 1)) + 1;
    const qsizetype lineBreak = text.indexOf(u'\n', offset);
    *end = lineBreak < 0 ? int(text.size()) : int(lineBreak) + 1;
    return text.mid(*start, *end - *start);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScheduleView> view_;

    // Both helpers ask QAccessible for the view's interface on each call; listingText gives
    // nullptr when there is no interface, which tests check with QVERIFY before use.
    QAccessibleInterface* listing() { return QAccessible::queryAccessibleInterface(view_.get()); }
    QAccessibleTextInterface* listingText() {
        QAccessibleInterface* face = listing();
        return face ? face->textInterface() : nullptr;
    }

private slots:
    // Runs once, before any test queries an interface.
    void initTestCase() { trz::installAccessibleInterfaces(); }
    void init() {
        // Waiting for exposure makes the new box visible before its interface is read.
        view_ = trz::testing::shownListingBox();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }
    void cleanup() { view_.reset(); }

    // The default Russian name gives way to one set later on the widget, and the same interface
    // object reports the change.
    void listing_isReadOnlyTextNamedInRussian() {
        QAccessibleInterface* face = listing();
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QVERIFY(face->state().readOnly);
        QVERIFY(face->state().multiLine);
        QVERIFY(face->state().selectableText);
        QVERIFY(face->state().focusable);
        QCOMPARE(face->text(QAccessible::Name), u"Расписание"_qs);
        QVERIFY(face->textInterface());
        view_->setAccessibleName(u"Туры"_qs);
        QCOMPARE(face->text(QAccessible::Name), u"Туры"_qs);
    }

    void text_isTheLinesJoined_data() {
        QTest::addColumn<StringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << StringList{} << QString();
        // A single empty line joins to the empty string, the same as no lines, so both report zero
        // characters.
        QTest::newRow("one empty line") << StringList{""} << QString();
        QTest::newRow("one line") << StringList{"A - B"} << u"A - B"_qs;
        QTest::newRow("tour") << kTourLines << kTourText;
        QTest::newRow("empty lines around")
            << StringList{"", "a", "", "", "bc", ""} << u"\na\n\n\nbc\n"_qs;
        // Bytes above 127 are decoded one character per byte before joining, so two bytes, a break
        // and one byte give four characters.
        QTest::newRow("Cyrillic bytes") << StringList{"\xFF\x80", "\xB8"} << u"яЂ\nё"_qs;
    }
    void text_isTheLinesJoined() {
        QFETCH(StringList, lines);
        QFETCH(QString, text);
        view_->setLines(lines);
        QAccessibleTextInterface* face = listingText();
        QVERIFY(face);
        const int count = int(text.size());
        QCOMPARE(face->characterCount(), count);
        QCOMPARE(face->text(0, count), text);
        // An end of -1 stands for the end of the text.
        QCOMPARE(face->text(0, -1), text);
        QCOMPARE(listing()->text(QAccessible::Value), text);
        // Every pair of start and end from 0 to count, empty ranges included, is compared with
        // QString::mid.
        for (int start = 0; start <= count; ++start) {
            for (int end = start; end <= count; ++end) {
                QCOMPARE(face->text(start, end), text.mid(start, end - start));
            }
        }
        QCOMPARE(face->text(-5, count + 5), text);  // out of range: cut to the text
        // For each offset, the line boundary is checked against lineAround, which scans the
        // expected text on its own, and the character boundary against the single character at
        // that offset.
        for (int offset = 0; offset < count; ++offset) {
            int expectedStart = 0;
            int expectedEnd = 0;
            const QString line = lineAround(text, offset, &expectedStart, &expectedEnd);
            int start = -1;
            int end = -1;
            QCOMPARE(face->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), line);
            QCOMPARE(start, expectedStart);
            QCOMPARE(end, expectedEnd);
            QCOMPARE(face->textAtOffset(offset, QAccessible::CharBoundary, &start, &end),
                     text.mid(offset, 1));
            QCOMPARE(start, offset);
            QCOMPARE(end, offset + 1);
        }
    }

    // After the tour's 29 characters, setting one line must drop the count to 5 and clearing must
    // drop it to 0, so the interface never reports stale text.
    void text_followsNewLines() {
        view_->setLines(kTourLines);
        QCOMPARE(listingText()->characterCount(), int(kTourText.size()));
        view_->setLines({"A - B"});
        QCOMPARE(listingText()->characterCount(), 5);
        QCOMPARE(listingText()->text(0, 5), u"A - B"_qs);
        view_->clear();
        QCOMPARE(listingText()->characterCount(), 0);
        QCOMPARE(listingText()->text(0, -1), QString());
    }

    void lines_beforeAndAfter() {
        // Offsets in "one\n\nthree": "one\n" spans 0 to 4, the empty line "\n" spans 4 to 5 and
        // "three" spans 5 to 10.
        view_->setLines({"one", "", "three"});  // "one\n\nthree"
        QAccessibleTextInterface* face = listingText();
        int start = -1;
        int end = -1;
        // Offset 1 lies in the first line, so the line after it is the empty one.
        QCOMPARE(face->textAfterOffset(1, QAccessible::LineBoundary, &start, &end), u"\n"_qs);
        QCOMPARE(start, 4);
        QCOMPARE(end, 5);
        QCOMPARE(face->textAfterOffset(4, QAccessible::LineBoundary, &start, &end), u"three"_qs);
        QCOMPARE(start, 5);
        QCOMPARE(end, 10);
        // Offset 7 lies in "three", so the line before it is the empty line.
        QCOMPARE(face->textBeforeOffset(7, QAccessible::LineBoundary, &start, &end), u"\n"_qs);
        QCOMPARE(face->textBeforeOffset(4, QAccessible::LineBoundary, &start, &end), u"one\n"_qs);
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);
        // Nothing comes before the first line or after the last, so both calls give empty strings.
        QCOMPARE(face->textBeforeOffset(2, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(face->textAfterOffset(9, QAccessible::LineBoundary, &start, &end), QString());
        // At the very end the last line is the one at the offset.
        QCOMPARE(face->textAtOffset(10, QAccessible::LineBoundary, &start, &end), u"three"_qs);
        // An offset of -1 is taken as the end of the text, the same as 10.
        QCOMPARE(face->textAtOffset(-1, QAccessible::LineBoundary, &start, &end), u"three"_qs);
        // NoBoundary returns the whole text whatever the offset.
        QCOMPARE(face->textAtOffset(0, QAccessible::NoBoundary, &start, &end), u"one\n\nthree"_qs);
        // Past the end nothing is returned, and start is set to -1 rather than left at the
        // previous call's value.
        QCOMPARE(face->textAtOffset(11, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(start, -1);
    }

    void wordsAndCharacters_crossLineBreaks() {
        view_->setLines(kTourLines);  // "=== Тур 1 ===\nСпартак - Зенит"
        QAccessibleTextInterface* face = listingText();
        // With the tour text, secondLine is 14 and zenit is 24.
        const int secondLine = int(kTourText.indexOf(u'\n')) + 1;
        const int zenit = int(kTourText.indexOf(u"Зенит"));
        int start = -1;
        int end = -1;
        QCOMPARE(face->textAtOffset(zenit + 2, QAccessible::WordBoundary, &start, &end),
                 u"Зенит"_qs);
        QCOMPARE(start, zenit);
        QCOMPARE(end, zenit + 5);
        // Offset 5 is inside "Тур", which spans 4 to 7.
        QCOMPARE(face->textAtOffset(5, QAccessible::WordBoundary, &start, &end), u"Тур"_qs);
        QCOMPARE(start, 4);
        // The "\n" at 13 counts as a character of its own. It comes before offset 14 and after
        // offset 12, and the first letter of the second line comes after it.
        QCOMPARE(face->textBeforeOffset(secondLine, QAccessible::CharBoundary, &start, &end),
                 u"\n"_qs);
        QCOMPARE(start, secondLine - 1);
        QCOMPARE(face->textAfterOffset(secondLine - 1, QAccessible::CharBoundary, &start, &end),
                 u"С"_qs);
        QCOMPARE(start, secondLine);
        QCOMPARE(face->textAfterOffset(secondLine - 2, QAccessible::CharBoundary, &start, &end),
                 u"\n"_qs);
        QCOMPARE(face->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end), u"="_qs);
        QCOMPARE(start, 0);
    }

    void selection_setThroughTheInterfaceShowsInTheBox() {
        view_->setLines(kTourLines);
        QAccessibleTextInterface* face = listingText();
        QCOMPARE(face->selectionCount(), 0);
        const int zenit = int(kTourText.indexOf(u"Зенит"));
        face->setSelection(0, 4, zenit + 5);  // "Тур 1 ===\nСпартак - Зенит"
        QVERIFY(view_->hasSelection());
        // The selected length is 29 - 4 = 25, which equals zenit + 1.
        QCOMPARE(view_->selectedText(), kTourText.mid(4, zenit + 1));
        QCOMPARE(view_->selectionAnchor(), (ListingPosition{0, 4}));
        QCOMPARE(view_->selectionCursor(), (ListingPosition{1, 15}));
        QCOMPARE(face->selectionCount(), 1);
        // The cursor sits at the end offset given to setSelection, 29.
        QCOMPARE(face->cursorPosition(), zenit + 5);

        // addSelection replaces the one selection instead of adding a second, so the box then
        // holds only "Зенит". A range given end first is reported in order, 24 to 29, while the
        // cursor takes 24.
        face->addSelection(zenit + 5, zenit);  // backwards: the cursor is at the start
        QCOMPARE(view_->selectedText(), u"Зенит"_qs);
        QCOMPARE(face->cursorPosition(), zenit);
        int start = -1;
        int end = -1;
        face->selection(0, &start, &end);
        QCOMPARE(start, zenit);
        QCOMPARE(end, zenit + 5);

        // Removing the selection keeps the cursor where it was, at 24.
        face->removeSelection(0);
        QVERIFY(!view_->hasSelection());
        QCOMPARE(face->selectionCount(), 0);
        QCOMPARE(face->cursorPosition(), zenit);

        face->setCursorPosition(2);
        QVERIFY(!view_->hasSelection());
        QCOMPARE(view_->selectionCursor(), (ListingPosition{0, 2}));
        QCOMPARE(face->cursorPosition(), 2);
    }

    void selection_madeInTheBoxIsReported() {
        view_->setLines(kTourLines);
        view_->setSelection({1, 3}, {0, 10});
        QAccessibleTextInterface* face = listingText();
        QCOMPARE(face->selectionCount(), 1);
        int start = -1;
        int end = -1;
        face->selection(0, &start, &end);
        QCOMPARE(start, 10);
        QCOMPARE(end, 14 + 3);
        QCOMPARE(face->text(start, end), view_->selectedText());
        QCOMPARE(face->cursorPosition(), 10);

        // Ctrl+A in the box selects everything, and the interface reports it as 0 to 29.
        QTest::keyClick(view_.get(), Qt::Key_A, Qt::ControlModifier);
        face->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(kTourText.size()));
    }

    void bigListing_offsetsStayRight() {
        StringList lines;
        QString text;
        for (int i = 0; i < 20000; ++i) {
            const std::string line = i % 7 == 0 ? std::string() : "line " + std::to_string(i);
            lines.append(line);
            if (i > 0) text += u'\n';
            text += QString::fromStdString(line);
        }
        view_->setLines(std::move(lines));
        QAccessibleTextInterface* face = listingText();
        QCOMPARE(face->characterCount(), int(text.size()));
        for (int line : {0, 1, 6, 7, 8, 9999, 19998, 19999}) {
            int expectedStart = 0;
            int lineStart = 0;
            // The line's start is found by skipping that many breaks from the front, apart from
            // the view's own indexing.
            for (int i = 0; i < line; ++i) lineStart = int(text.indexOf(u'\n', lineStart)) + 1;
            int expectedEnd = 0;
            const QString expected = lineAround(text, lineStart, &expectedStart, &expectedEnd);
            int start = -1;
            int end = -1;
            QCOMPARE(face->textAtOffset(lineStart, QAccessible::LineBoundary, &start, &end),
                     expected);
            QCOMPARE(start, lineStart);
            QCOMPARE(end, expectedEnd);
        }
        face->setSelection(0, int(text.size()) - 5, int(text.size()));
        QCOMPARE(view_->selectedText(), text.right(5));
        QCOMPARE(view_->selectionCursor().line, std::size_t(19999));
    }

    // A caption loses ":. " and " .:" only when it has both. A one-sided frame, or ":.:", stays as
    // given.
    void plainCaption_dropsTheFrameOnly_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("plain");
        QTest::newRow("generate") << u":. Генерировать .:"_qs << u"Генерировать"_qs;
        QTest::newRow("two words") << u":. Добавить команду .:"_qs << u"Добавить команду"_qs;
        QTest::newRow("ok") << u":. ОК .:"_qs << u"ОК"_qs;
        QTest::newRow("no frame") << u"Два круга"_qs << u"Два круга"_qs;
        QTest::newRow("left only") << u":. Выход"_qs << u":. Выход"_qs;
        QTest::newRow("right only") << u"Выход .:"_qs << u"Выход .:"_qs;
        QTest::newRow("too short to frame") << u":.:"_qs << u":.:"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void plainCaption_dropsTheFrameOnly() {
        QFETCH(QString, caption);
        QFETCH(QString, plain);
        QCOMPARE(trz::plainCaption(caption), plain);
    }

    // The buttons take the plain caption as their accessible name while text() stays framed. The
    // check box reports checkable and follows setChecked.
    void buttons_areNamedWithoutTheFrame() {
        QWidget window;
        auto* framed = new ColorButton(u":. Генерировать .:"_qs, &window);
        auto* plain = new ColorButton(u"Печать"_qs, &window);
        auto* box = new CrossCheckBox(u"Два круга"_qs, &window);
        QCOMPARE(framed->text(), u":. Генерировать .:"_qs);  // the caption stays as shown
        QCOMPARE(QAccessible::queryAccessibleInterface(framed)->text(QAccessible::Name),
                 u"Генерировать"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(framed)->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(plain)->text(QAccessible::Name),
                 u"Печать"_qs);
        QAccessibleInterface* boxFace = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(boxFace->text(QAccessible::Name), u"Два круга"_qs);
        QCOMPARE(boxFace->role(), QAccessible::CheckBox);
        QVERIFY(boxFace->state().checkable);
        QVERIFY(!boxFace->state().checked);
        box->setChecked(true);
        QVERIFY(boxFace->state().checked);
    }

    void grid_cellsAreReadAsTheNames() {
        SortGrid teamList;
        TeamGridView grid(teamList);
        grid.resize(297, 297);
        // Grid row 0 becomes the column header, so model index (0, 0) holds grid row 1, "Спартак".
        grid.grid().setRowCount(4);
        grid.grid().setCell(0, 0, "\xCA\xEE\xEC\xE0\xED\xE4\xFB");  // "Команды"
        grid.grid().setCell(0, 1, "\xD1\xEF\xE0\xF0\xF2\xE0\xEA");  // "Спартак"
        grid.grid().setCell(0, 2, "\xD6\xD1\xCA\xC0");              // "ЦСКА"
        grid.grid().setCell(0, 3, "B");
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        const QAbstractItemModel* model = grid.model();
        QCOMPARE(model->data(model->index(0, 0), Qt::AccessibleTextRole), QVariant(u"Спартак"_qs));
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::AccessibleTextRole),
                 QVariant(u"Команды"_qs));

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(face);
        QAccessibleTableInterface* table = face->tableInterface();
        QVERIFY(table);
        // Four grid rows less the header row leave three.
        QCOMPARE(table->rowCount(), 3);
        const QStringList names{u"Спартак"_qs, u"ЦСКА"_qs, u"B"_qs};
        for (int row = 0; row < names.size(); ++row) {
            QAccessibleInterface* cell = table->cellAt(row, 0);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), names[row]);
        }
        const QList<QAccessibleInterface*> headers =
            table->cellAt(0, 0)->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first()->text(QAccessible::Name), u"Команды"_qs);
        // The header cells come back unowned; the accessibility cache takes them and frees them.
        for (QAccessibleInterface* header : headers) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
        }

        // Grid row 2 is table row 1, and the table interface already held reads the new name
        // without being queried again.
        grid.grid().setCell(0, 2, "\xC7\xE5\xED\xE8\xF2");  // a change reaches the reader
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), u"Зенит"_qs);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
