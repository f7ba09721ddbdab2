// Names into the team grid: Ctrl+V on the grid and files dropped on the window, on the real
// window under the offscreen platform.
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "app/mainwindow.h"
#include "app/programwindows.h"
#include "grid/sortgrid.h"
#include "widgets/ansi.h"
#include "widgets/scripteddialogseam.h"
#include "widgets/teamgridview.h"
#include "windowtest.h"

using namespace trz;
using trz::test::kThreeTeams;

class TestNamesIn : public test::WindowTest {
    Q_OBJECT

private:
    TeamGridView* gridView() { return form().findChild<TeamGridView*>("Teams"); }
    // Column 0 of the team rows, decoded.
    QStringList names() {
        QStringList list;
        for (int row = 1; row < grid().rowCount(); ++row) {
            list.append(ansi::fromAnsi(grid().cell(0, row)));
        }
        return list;
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir_->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return path;
    }
    // Drags the files onto the window and drops them there, as the window system does. The drop
    // is over before any file is read or any message shows (the dragging program waits for it);
    // the files are taken in right after.
    bool drop(const QStringList& paths) {
        const QStringList namesBefore = names();
        const qsizetype errorsBefore = seam_->errors().size();
        if (!dropOnly(paths)) return false;
        if (names() != namesBefore || seam_->errors().size() != errorsBefore) return false;
        QCoreApplication::processEvents();
        return true;
    }
    bool dropOnly(const QStringList& paths) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
        mime.setUrls(urls);
        const QPointF place(150, 150);
        QDragEnterEvent enter(place.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&form(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropEvent(place, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &dropEvent);
        return dropEvent.isAccepted();
    }
    void pressPaste() { QTest::keyClick(gridView(), Qt::Key_V, Qt::ControlModifier); }

private slots:
    void init();
    void cleanup();
    void paste_writesOneNameARowFromTheCurrentRow_data();
    void paste_writesOneNameARowFromTheCurrentRow();
    void paste_refusedLineChangesNothingAndSaysWhichLine_data();
    void paste_refusedLineChangesNothingAndSaysWhichLine();
    void paste_insideAnOpenEditorStaysInTheEditor();
    void drop_teamListLoadsIt();
    void drop_textFilesGoBelowTheLastNamedRow_data();
    void drop_textFilesGoBelowTheLastNamedRow();
    void drop_severalFilesGoInTheirOrder();
    void drop_refusedOrUnreadableFileChangesNothing();
    void drop_refusesWhatIsNotALocalFile();
    void drop_manyFilesGiveOneMessageNamingTheRefused();
    void drop_whatIsNotARegularFileIsRefusedUnread();
    void drop_systemReasonIsGivenInRussian_data();
    void drop_systemReasonIsGivenInRussian();
};

void TestNamesIn::init() {
    QVERIFY(openWindows());
    gridView()->setFocus();
}

void TestNamesIn::cleanup() {
    QCOMPARE(seam_->unanswered(), 0);
    closeWindows();
}

void TestNamesIn::paste_writesOneNameARowFromTheCurrentRow_data() {
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("expected");

    const QStringList four = {"A", "B", "C", "D"};
    QTest::newRow("spreadsheet column") << QStringList{""} << 1 << "Зенит\nЦСКА\nСпартак\n"
                                        << QStringList{"Зенит", "ЦСКА", "Спартак"};
    QTest::newRow("TSV rows keep the first cell") << four << 2 << "X\t1\t2\nY\t3\t4\n"
                                                  << QStringList{"A", "X", "Y", "D"};
    QTest::newRow("CRLF lines over the end add rows") << four << 3 << "X\r\nY\r\nZ\r\n"
                                                      << QStringList{"A", "B", "X", "Y", "Z"};
    QTest::newRow("trailing blank lines dropped") << four << 1 << "X\n\n   \n\n"
                                                  << QStringList{"X", "B", "C", "D"};
    QTest::newRow("single line into the current row")
        << four << 4 << "«Ёлки» №1" << QStringList{"A", "B", "C", "«Ёлки» №1"};
    QTest::newRow("inner blank line empties a row")
        << four << 1 << "X\n\nZ" << QStringList{"X", "", "Z", "D"};
    QTest::newRow("a spreadsheet cell with a line break is one name")
        << four << 1 << "\"Line1\nLine2\"\t1\n\"Say \"\"hi\"\"\"\n"
        << QStringList{"Line1 Line2", "Say \"hi\"", "C", "D"};
}

void TestNamesIn::paste_writesOneNameARowFromTheCurrentRow() {
    QFETCH(QStringList, teams);
    QFETCH(int, currentRow);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, expected);
    setTeams(teams);
    QVERIFY(grid().moveCurrentCell(0, currentRow));
    QGuiApplication::clipboard()->setText(clipboard);
    pressPaste();
    QCOMPARE(names(), expected);
    QVERIFY(seam_->errors().isEmpty());
    QVERIFY(!gridView()->isEditing());
    // The view shows what the grid holds (its rows start below the header row).
    const QModelIndex last = gridView()->model()->index(int(expected.size()) - 1, 0);
    QCOMPARE(last.data().toString(), expected.last());
}

void TestNamesIn::paste_refusedLineChangesNothingAndSaysWhichLine_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("detail");
    QTest::newRow("check mark on line 3") << "X\nY\nok ✓\nZ"
                                          << "Строка 3"
                                          << "«✓» (U+2713)";
    QTest::newRow("bell on line 2") << "X\nY\a"
                                    << "Строка 2"
                                    << "U+0007";
    QTest::newRow("emoji in a TSV row")
        << QString::fromUtf8("X\t1\n\xF0\x9F\x98\x80\t2") << "Строка 2"
        << "U+1F600";
}

void TestNamesIn::paste_refusedLineChangesNothingAndSaysWhichLine() {
    QFETCH(QString, clipboard);
    QFETCH(QString, line);
    QFETCH(QString, detail);
    setTeams({"A", "B"});
    QGuiApplication::clipboard()->setText(clipboard);
    pressPaste();
    QCOMPARE(names(), (QStringList{"A", "B"}));
    QCOMPARE(seam_->errors().size(), 1);
    const QString error = seam_->errors()[0];
    QVERIFY2(error.startsWith(line + u':'), qPrintable(error));
    QVERIFY2(error.contains(detail), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("Ничего не вставлено.")), qPrintable(error));
}

void TestNamesIn::paste_insideAnOpenEditorStaysInTheEditor() {
    setTeams({"A", "B"});
    QTest::keyClick(gridView(), Qt::Key_Return);  // opens the editor on "A"
    auto* editor = gridView()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    editor->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("X\nY\nZ"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("X"));  // the editor keeps the first line
    QCOMPARE(grid().rowCount(), 3);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(names(), (QStringList{"X", "B"}));
}

void TestNamesIn::drop_teamListLoadsIt() {
    setTeams({"A"});
    const QString path = writeFile(QStringLiteral("three.TRZ"), kThreeTeams);
    QVERIFY(drop({path}));
    // Exactly as "Загрузить список" loads it, sorted as the file's settings say.
    QCOMPARE(names(), (QStringList{"Динамо Москва", "Спартак", "ЦСКА"}));
    QVERIFY(seam_->errors().isEmpty());
    QVERIFY(seam_->requests().empty());  // no dialog: the file is the answer
}

void TestNamesIn::drop_textFilesGoBelowTheLastNamedRow_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    const QStringList before = {"A", "B"};
    QTest::newRow("UTF-8 with BOM, CRLF") << QByteArray(
                                                 "\xEF\xBB\xBF\xD0\x97\xD0\xB5\xD0\xBD\xD0"
                                                 "\xB8\xD1\x82\r\nX\r\n")
                                          << QStringList{"A", "B", "Зенит", "X"};
    QTest::newRow("UTF-8 without BOM")
        << QByteArray("\xD0\xA6\xD0\xA1\xD0\x9A\xD0\x90\n\n") << QStringList{"A", "B", "ЦСКА"};
    QTest::newRow("Windows-1251") << QByteArray("\xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n\xB9\x31\r\n")
                                  << QStringList{"A", "B", "Спартак", "№1"};
    QTest::newRow("spreadsheet TSV")
        << QByteArray("X\t1\nY\t2\n") << QStringList{"A", "B", "X", "Y"};
}

void TestNamesIn::drop_textFilesGoBelowTheLastNamedRow() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    // Two empty rows below the names: the dropped names fill them first.
    setTeams({"A", "B", "", ""});
    QVERIFY(drop({writeFile(QStringLiteral("names.txt"), bytes)}));
    QStringList got = names();
    while (got.size() > expected.size() && got.last().isEmpty()) got.removeLast();
    QCOMPARE(got, expected);
    QVERIFY(seam_->errors().isEmpty());
}

void TestNamesIn::drop_severalFilesGoInTheirOrder() {
    setTeams({"A"});
    const QString first = writeFile(QStringLiteral("first.txt"), "X\nY\n");
    const QString second = writeFile(QStringLiteral("second.csv"), "Z\n");
    QVERIFY(drop({first, second}));
    QCOMPARE(names(), (QStringList{"A", "X", "Y", "Z"}));
}

void TestNamesIn::drop_refusedOrUnreadableFileChangesNothing() {
    setTeams({"A", "B"});
    // A control character on line 2 of a Windows-1251 file (invalid UTF-8, so not UTF-8).
    const QString bad = writeFile(QStringLiteral("bad.txt"), "\xC0\r\n\x01\xC1\r\nC\r\n");
    QVERIFY(drop({bad}));
    QCOMPARE(names(), (QStringList{"A", "B"}));
    QCOMPARE(seam_->errors().size(), 1);
    QVERIFY2(seam_->errors()[0].startsWith(
                 QStringLiteral("Файл \"bad.txt\". Строка 2: управляющий символ U+0001")),
             qPrintable(seam_->errors()[0]));

    // A folder cannot be read as a text.
    QVERIFY(drop({dir_->path()}));
    QCOMPARE(names(), (QStringList{"A", "B"}));
    QCOMPARE(seam_->errors().size(), 2);
    QVERIFY2(seam_->errors()[1].startsWith(
                 QStringLiteral("Не удалось прочитать файл \"%1\".").arg(dir_->path())),
             qPrintable(seam_->errors()[1]));
}

void TestNamesIn::drop_refusesWhatIsNotALocalFile() {
    QMimeData mime;
    mime.setUrls({QUrl(QStringLiteral("https://example.org/teams.txt"))});
    QDragEnterEvent enter(QPoint(150, 150), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &enter);
    QVERIFY(!enter.isAccepted());
    QMimeData text;
    text.setText(QStringLiteral("X\nY"));
    QDragEnterEvent textEnter(QPoint(150, 150), Qt::CopyAction, &text, Qt::LeftButton,
                              Qt::NoModifier);
    QApplication::sendEvent(&form(), &textEnter);
    QVERIFY(!textEnter.isAccepted());
}

// 300 files, every other one with a control character: the good ones go in, in their order, and
// one message counts the refused ones and names them.
void TestNamesIn::drop_manyFilesGiveOneMessageNamingTheRefused() {
    setTeams({"A"});
    QStringList files;
    QStringList expected{"A"};
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("team%1.txt").arg(i, 3, 10, QLatin1Char('0'));
        const bool bad = i % 2 == 1;
        files.append(writeFile(name, bad ? QByteArray("X\x07\n") : "T" + QByteArray::number(i)));
        if (!bad) expected.append(QStringLiteral("T%1").arg(i));
    }
    QVERIFY(drop(files));
    QCOMPARE(names(), expected);
    QCOMPARE(seam_->errors().size(), 1);
    const QString message = seam_->errors()[0];
    QVERIFY2(message.startsWith(QStringLiteral("Не добавлено файлов: 150 из 300.\n\n"
                                               "Файл \"team001.txt\". Строка 1: управляющий "
                                               "символ U+0007")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("И ещё 147: team007.txt, team009.txt")),
             qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("team002.txt")));
}

// A FIFO would block the window until a writer came, a folder is no text: both are refused
// without being opened, beside a file that goes in.
void TestNamesIn::drop_whatIsNotARegularFileIsRefusedUnread() {
    setTeams({"A"});
    const QString fifoText = dir_->filePath(QStringLiteral("names.txt"));
    const QString fifoList = dir_->filePath(QStringLiteral("list.trz"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifoText).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(fifoList).constData(), 0600), 0);
    const QString good = writeFile(QStringLiteral("good.txt"), "B\n");
    QVERIFY(drop({fifoText, good, fifoList, dir_->path()}));
    QCOMPARE(names(), (QStringList{"A", "B"}));
    QCOMPARE(seam_->errors().size(), 1);
    const QString message = seam_->errors()[0];
    QVERIFY2(message.startsWith(QStringLiteral("Не добавлено файлов: 3 из 4.")),
             qPrintable(message));
    const QString notRegular =
        QStringLiteral("Это не обычный файл, а канал, сокет или устройство.");
    QVERIFY2(message.contains(QStringLiteral("Не удалось прочитать файл \"%1\". ").arg(fifoText) +
                              notRegular),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Не удалось загрузить список команд из файла \"%1\".\n"
                                             "Файл не открывается: ")
                                  .arg(fifoList) +
                              notRegular + QStringLiteral("\nСписок команд не изменён.")),
             qPrintable(message));
    QVERIFY2(message.contains(
                 QStringLiteral("Не удалось прочитать файл \"%1\". Это папка.").arg(dir_->path())),
             qPrintable(message));
}

void TestNamesIn::drop_systemReasonIsGivenInRussian_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.txt"
                             << "Нет такого файла или папки.";
    QTest::newRow("below a file") << "plain.txt/names.txt"
                                  << "Часть пути не является папкой.";
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) + ".txt"
                                   << "Слишком длинное имя файла.";
    QTest::newRow("link loop") << "loop.txt"
                               << "Слишком много уровней символических ссылок.";
}

void TestNamesIn::drop_systemReasonIsGivenInRussian() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    writeFile(QStringLiteral("plain.txt"), "A\n");
    QVERIFY(QFile::link(dir_->filePath(QStringLiteral("loop.txt")),
                        dir_->filePath(QStringLiteral("loop.txt"))));
    setTeams({"A"});
    const QString path = dir_->filePath(name);
    QVERIFY(drop({path}));
    QCOMPARE(names(), QStringList{"A"});
    QCOMPARE(seam_->errors(),
             QStringList{QStringLiteral("Не удалось прочитать файл \"%1\". %2").arg(path, reason)});
}

QTEST_MAIN(TestNamesIn)
#include "namesin_test.moc"
