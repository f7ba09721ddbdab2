/*
 * Checks fromAnsi and toAnsi, which map single bytes to UTF-16 units and back, and AnsiValidator,
 * which keeps a line editor to text that toAnsi accepts. Every byte must round-trip both alone and
 * inside one string of all 256. Text with any character outside the mapping gets std::nullopt from
 * toAnsi instead of a substitute, and firstUnrepresentable names the first such character.
 */
#include "widgets/ansi.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "widgets/ansivalidator.h"

using namespace trz;

using namespace trz::ansi;

namespace {

// All 256 byte values in ascending order, starting from 0.
std::string allBytes() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(char(value));
    }
    return bytes;
}

// Types text as a keyboard would deliver it: one key event carrying the characters.
void type(QWidget* widget, const QString& text) {
    // A Key_unknown event that carries text makes the editor insert that text the way typing does,
    // so it passes through the validator.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

}  // namespace

class AnsiTest : public QObject {
    Q_OBJECT

private slots:
    void everyByte_roundTrips() {
        const std::string bytes = allBytes();
        const QString text = fromAnsi(bytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(toAnsi(text), std::optional<std::string>(bytes));
        for (int value = 0; value < 256; ++value) {
            const std::string one(1, char(value));
            QCOMPARE(fromAnsi(one).size(), 1);  // one byte, one UTF-16 unit
            QCOMPARE(toAnsi(fromAnsi(one)), std::optional<std::string>(one));
        }
    }

    void knownTexts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << QByteArray("\xD1\xEF\xE0\xF0\xF2\xE0\xEA") << u"Спартак"_qs;
        QTest::newRow("yo") << QByteArray("\xA8\xEB\xEA\xE0 \xB8") << u"Ёлка ё"_qs;
        QTest::newRow("signs") << QByteArray("\xB9\x88\xAB\xBB\x96") << u"№€«»–"_qs;
        QTest::newRow("latin") << QByteArray("Zenit - alfa") << u"Zenit - alfa"_qs;
        // The length is given because the char-pointer constructor alone would stop at the nul.
        QTest::newRow("nul") << QByteArray("a\0b", 3) << QString(u"a\0b"_qs);
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void knownTexts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::string raw = bytes.toStdString();
        QCOMPARE(fromAnsi(raw), text);
        QCOMPARE(toAnsi(text), std::optional<std::string>(raw));
        QVERIFY(isRepresentable(text));
        QCOMPARE(firstUnrepresentable(text), QString());
    }

    void foreignCharacters_areRefusedNotReplaced_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::newRow("umlaut") << u"Bär"_qs << u"ä"_qs;
        QTest::newRow("han after cyrillic") << u"Ж中ё"_qs << u"中"_qs;
        // The emoji is two UTF-16 units, and firstUnrepresentable returns both of them, not half
        // of the pair.
        QTest::newRow("emoji, a surrogate pair") << u"a😀b"_qs << u"😀"_qs;
        // An unpaired surrogate is refused on its own.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QString(QChar(0xD800));
        QTest::newRow("replacement character") << u"x\uFFFD"_qs << u"\uFFFD"_qs;
    }
    void foreignCharacters_areRefusedNotReplaced() {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QCOMPARE(toAnsi(text), std::nullopt);
        QVERIFY(!isRepresentable(text));
        QCOMPARE(firstUnrepresentable(text), first);
    }

    void singleCharacters() {
        QVERIFY(isRepresentable(QChar(u'Я')));
        QVERIFY(isRepresentable(QChar(0x0098)));  // the byte 98 has no letter, yet round-trips
        QVERIFY(!isRepresentable(QChar(u'ß')));
        QVERIFY(!isRepresentable(QChar(0xDC00)));
    }

    void validator_refusesForeignInputWithAHint() {
        QLineEdit editor;
        editor.show();
        AnsiValidator* validator = AnsiValidator::install(&editor);
        QSignalSpy rejected(validator, &AnsiValidator::rejected);

        type(&editor, u"Ж"_qs);
        QCOMPARE(editor.text(), u"Ж"_qs);
        QVERIFY(rejected.isEmpty());

        type(&editor, u"ä"_qs);
        QCOMPARE(editor.text(), u"Ж"_qs);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(rejected.takeFirst().at(0).toString(), u"ä"_qs);
        // The tooltip appears after the refusal, so QTRY polls for it.
        QTRY_COMPARE(QToolTip::text(), AnsiValidator::hintText(u"ä"_qs));
        QVERIFY(QToolTip::text().contains(u"ä"_qs));

        // insert is the path a paste takes. "ab" alone would pass, yet the text stays "Ж", and the
        // character reported as refused is the emoji.
        editor.insert(u"ab😀"_qs);  // a paste: refused whole
        QCOMPARE(editor.text(), u"Ж"_qs);
        QCOMPARE(rejected.takeFirst().at(0).toString(), u"😀"_qs);

        editor.insert(u"№ 1"_qs);
        QCOMPARE(editor.text(), u"Ж№ 1"_qs);
        // The typed and inserted characters convert back to bytes, and the byte string is compared
        // whole.
        QCOMPARE(toAnsi(editor.text()), std::optional<std::string>("\xC6\xB9 1"));
    }
};

QTEST_MAIN(AnsiTest)
#include "ansi_test.moc"
