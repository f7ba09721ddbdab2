#include "widgets/filedialog.h"

#include <QtTest>

#include "widgets/dialogfilter.h"
#include "widgets/scripteddialogseam.h"

using namespace trz;

using namespace trz::dialogfilter;

namespace {

const QString kTeamListFilter = u"TRZ файлы(*.trz)|*.trz"_qs;
const QString kListingFilter = u"Любые файлы(*.*)|*.*|Тестовые файлы(*.txt)|*.txt"_qs;

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void toNameFilters_translatesPairs_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::newRow("team list")
            << kTeamListFilter << QStringList{u"TRZ файлы(*.trz) (*.trz)"_qs};
        QTest::newRow("listing") << kListingFilter
                                 << QStringList{u"Любые файлы(*.*) (*)"_qs,
                                                u"Тестовые файлы(*.txt) (*.txt)"_qs};
        QTest::newRow("several patterns")
            << u"Text|*.txt; *.log"_qs << QStringList{u"Text (*.txt *.log)"_qs};
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("description only") << u"Lonely"_qs << QStringList{};
        QTest::newRow("trailing description") << u"A|*.a|B"_qs << QStringList{u"A (*.a)"_qs};
    }
    void toNameFilters_translatesPairs() {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        QCOMPARE(toNameFilters(filter), nameFilters);
    }

    void filterIndex_mapsToAndFromNameFilters() {
        const QStringList two = toNameFilters(kListingFilter);
        QCOMPARE(nameFilterAt(two, 1), two[0]);
        QCOMPARE(nameFilterAt(two, 2), two[1]);
        for (int outOfRange : {0, 3, -1}) {
            QCOMPARE(nameFilterAt(two, outOfRange), two[0]);
        }
        QCOMPARE(nameFilterAt({}, 1), QString());
        QCOMPARE(indexOfNameFilter(two, two[1], 7), 2);
        QCOMPARE(indexOfNameFilter(two, two[0], 7), 1);
        QCOMPARE(indexOfNameFilter(two, u"Тестовые файлы(*.txt)"_qs, 7), 2);
        QCOMPARE(descriptionOf(two[0]), u"Любые файлы(*.*)"_qs);
        QCOMPARE(indexOfNameFilter(two, u"other"_qs, 7), 7);
    }

    void execute_passesStateAndTakesTheAnswer() {
        ScriptedDialogSeam seam;
        SaveDialog dialog(seam, u"All files|*.*|txt|*.txt"_qs);
        QCOMPARE(dialog.filterIndex, 1);
        dialog.filter = kListingFilter;
        seam.answer(u"/tmp/schedule"_qs, 2);
        QVERIFY(dialog.exec());
        QCOMPARE(dialog.fileName, u"/tmp/schedule"_qs);
        QCOMPARE(dialog.filterIndex, 2);
        QCOMPARE(seam.requests().size(), 1u);
        const auto& request = seam.requests()[0];
        QCOMPARE(request.kind, ScriptedDialogSeam::Kind::Save);
        QCOMPARE(request.filter, kListingFilter);
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(request.fileName, QString());
    }

    // The shared save dialog: the index confirmed last is offered next, whatever the filter;
    // a cancel keeps both the name and the index.
    void filterIndex_carriesOverAndSurvivesCancel() {
        ScriptedDialogSeam seam;
        SaveDialog dialog(seam);
        dialog.filter = kListingFilter;
        seam.answer(u"/tmp/a.txt"_qs, 2);
        QVERIFY(dialog.exec());

        dialog.filter = kTeamListFilter;
        dialog.fileName.clear();
        seam.answerCancel();
        QVERIFY(!dialog.exec());
        QCOMPARE(dialog.filterIndex, 2);
        QCOMPARE(dialog.fileName, QString());

        dialog.fileName = u"/tmp/kept"_qs;
        seam.answerCancel();
        QVERIFY(!dialog.exec());
        QCOMPARE(dialog.fileName, u"/tmp/kept"_qs);

        dialog.filter = kListingFilter;
        seam.answer(u"/tmp/b"_qs, 1);
        QVERIFY(dialog.exec());
        QCOMPARE(dialog.filterIndex, 1);

        QCOMPARE(seam.requests().size(), 4u);
        QCOMPARE(seam.requests()[1].filterIndex, 2);  // passed on unchanged, out of range
        QCOMPARE(seam.requests()[1].filter, kTeamListFilter);
        QCOMPARE(seam.requests()[2].fileName, u"/tmp/kept"_qs);
        QCOMPARE(seam.requests()[3].filterIndex, 2);
        QCOMPARE(seam.unanswered(), 0);
    }

    void openDialog_offersItsLastName() {
        ScriptedDialogSeam seam;
        OpenDialog dialog(seam, u"All files|*.*"_qs);
        dialog.filter = kTeamListFilter;
        seam.answer(u"/tmp/missing.trz"_qs);
        QVERIFY(dialog.exec());
        QVERIFY(!dialog.exec());  // nothing queued: cancelled and counted
        QCOMPARE(seam.unanswered(), 1);
        QCOMPARE(seam.requests()[1].kind, ScriptedDialogSeam::Kind::Open);
        QCOMPARE(seam.requests()[1].fileName, u"/tmp/missing.trz"_qs);
        QCOMPARE(dialog.fileName, u"/tmp/missing.trz"_qs);
    }

    void scriptedSeam_recordsMessages() {
        ScriptedDialogSeam seam;
        DialogSeam& asSeam = seam;
        asSeam.showError(u"Can't write to file: x"_qs);
        asSeam.showMessage(u"Rowsize too small"_qs);
        QCOMPARE(seam.errors(), QStringList{u"Can't write to file: x"_qs});
        QCOMPARE(seam.messages(), QStringList{u"Rowsize too small"_qs});
    }
};

QTEST_MAIN(FileDialogTest)
#include "filedialog_test.moc"
