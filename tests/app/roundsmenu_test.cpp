// The rounds menu on the real "Два круга" box under the offscreen platform: right click and the
// menu key open it, its items are checked choices from 1 to 10 rounds, the box keeps its meaning
// and says the count chosen.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "app/mainwindow.h"
#include "app/roundsmenu.h"
#include "widgets/colorbutton.h"
#include "widgets/crosscheckbox.h"
#include "widgets/scheduleview.h"
#include "widgets/scripteddialogseam.h"
#include "windowtest.h"

using namespace trz;

class TestRoundsMenu : public test::WindowTest {
    Q_OBJECT

private:
    // Opens the box's context menu as event does and returns the texts and checks it shows.
    QStringList shownItems(QWidget* box, QContextMenuEvent::Reason reason) {
        QStringList items;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* item : menu->actions()) {
                items.append(item->text() +
                             (item->isCheckable()
                                  ? QStringLiteral(" [") + (item->isChecked() ? "x" : " ") +
                                        QStringLiteral("]")
                                  : QString()));
            }
            menu->close();
        });
        QContextMenuEvent event(reason, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        QTest::qWait(20);
        return items;
    }

private slots:
    void rightClickAndMenuKeyOfferOneToTenRounds();
    void theBoxKeepsItsMeaning();
    void everyCountIsChosenAndShownOnTheBox_data();
    void everyCountIsChosenAndShownOnTheBox();
    void generateListsTheChosenRounds();
};

// The range trz-cli's --rounds takes, each count with its noun in the right form, the current
// count checked.
void TestRoundsMenu::rightClickAndMenuKeyOfferOneToTenRounds() {
    CrossCheckBox box(QStringLiteral("Два круга"));
    RoundsMenu rounds(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QStringList offered = {"1 круг [x]",   "2 круга [ ]",  "3 круга [ ]",  "4 круга [ ]",
                           "5 кругов [ ]", "6 кругов [ ]", "7 кругов [ ]", "8 кругов [ ]",
                           "9 кругов [ ]", "10 кругов [ ]"};
    QCOMPARE(shownItems(&box, QContextMenuEvent::Mouse), offered);
    QCOMPARE(shownItems(&box, QContextMenuEvent::Keyboard), offered);
    box.setChecked(true);
    offered[0] = QStringLiteral("1 круг [ ]");
    offered[1] = QStringLiteral("2 круга [x]");
    QCOMPARE(shownItems(&box, QContextMenuEvent::Mouse), offered);
    QCOMPARE(box.text(), QStringLiteral("Два круга"));  // the caption stays
}

void TestRoundsMenu::theBoxKeepsItsMeaning() {
    CrossCheckBox box(QStringLiteral("Два круга"));
    RoundsMenu rounds(&box);
    auto* three = rounds.menu()->findChild<QAction*>("Rounds3");
    auto* four = rounds.menu()->findChild<QAction*>("Rounds4");
    QVERIFY(three && four);
    QCOMPARE(rounds.rounds(), 1);
    box.setChecked(true);
    QCOMPARE(rounds.rounds(), 2);  // ticked alone: two rounds, as designed
    four->trigger();
    QCOMPARE(rounds.rounds(), 4);
    three->trigger();  // one choice at a time
    QVERIFY(!four->isChecked());
    QCOMPARE(rounds.rounds(), 3);
    three->trigger();  // unchecking the choice leaves two rounds
    QCOMPARE(rounds.rounds(), 2);
    box.setChecked(false);
    four->trigger();  // choosing ticks the box
    QVERIFY(box.isChecked());
    QCOMPARE(rounds.rounds(), 4);
    box.setChecked(false);  // unticking clears the choice
    QVERIFY(!four->isChecked());
    QCOMPARE(rounds.rounds(), 1);
    box.setChecked(true);
    QCOMPARE(rounds.rounds(), 2);
}

// Whatever the box showed before, the chosen item sets the count, the box's tick follows it and
// the box's tooltip and accessible description say it.
void TestRoundsMenu::everyCountIsChosenAndShownOnTheBox_data() {
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<int>("chosenBefore");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("said");
    QTest::newRow("1 from 5") << true << 5 << 1 << "1 круг";
    QTest::newRow("2 from 7") << true << 7 << 2 << "2 круга";
    QTest::newRow("2 from unticked") << false << 0 << 2 << "2 круга";
    QTest::newRow("3 from unticked") << false << 0 << 3 << "3 круга";
    QTest::newRow("5 from 4") << true << 4 << 5 << "5 кругов";
    QTest::newRow("10 from 2") << true << 0 << 10 << "10 кругов";
}

void TestRoundsMenu::everyCountIsChosenAndShownOnTheBox() {
    QFETCH(bool, tickedBefore);
    QFETCH(int, chosenBefore);
    QFETCH(int, chosen);
    QFETCH(QString, said);
    CrossCheckBox box(QStringLiteral("Два круга"));
    RoundsMenu rounds(&box);
    box.setChecked(tickedBefore);
    if (chosenBefore > 0) {
        rounds.menu()->findChild<QAction*>(QStringLiteral("Rounds%1").arg(chosenBefore))->trigger();
    }
    QCOMPARE(rounds.rounds(), chosenBefore > 0 ? chosenBefore : tickedBefore ? 2 : 1);
    rounds.menu()->findChild<QAction*>(QStringLiteral("Rounds%1").arg(chosen))->trigger();
    QCOMPARE(rounds.rounds(), chosen);
    QCOMPARE(box.isChecked(), chosen > 1);
    QVERIFY2(box.toolTip().contains(QStringLiteral("на ") + said), qPrintable(box.toolTip()));
    QCOMPARE(box.accessibleDescription(), box.toolTip());
    int checked = 0;
    for (QAction* item : rounds.menu()->actions()) {
        if (!item->isChecked()) continue;
        ++checked;
        QCOMPARE(item->text(), said);
    }
    QCOMPARE(checked, 1);
}

void TestRoundsMenu::generateListsTheChosenRounds() {
    QVERIFY(openWindows());
    setTeams({"A", "B", "C", "D"});
    auto* box = form().findChild<CrossCheckBox*>("DvaKruga");
    auto* generate = form().findChild<ColorButton*>("ColorBtn5");
    auto* listing = form().findChild<ScheduleView*>("Memo1");
    const QRect designed = box->geometry();
    // The round headings the listing shows, "=== k Круг ===".
    auto headings = [&] {
        QStringList found;
        for (std::size_t i = 0; i < listing->lineCount(); ++i) {
            const QString line = listing->lineText(i);
            if (line.endsWith(QStringLiteral(" Круг ==="))) found.append(line);
        }
        return found;
    };
    generate->click();
    QCOMPARE(headings(), QStringList());
    QCOMPARE(listing->lineCount(), std::size_t(9));  // the designed one-round listing
    box->findChild<QMenu*>("RoundsMenu")->findChild<QAction*>("Rounds3")->trigger();
    generate->click();
    QCOMPARE(headings(), (QStringList{"=== 1 Круг ===", "=== 2 Круг ===", "=== 3 Круг ==="}));
    QCOMPARE(listing->lineCount(), std::size_t(3 * 9 + 2 * 2 + 1));
    box->findChild<QMenu*>("RoundsMenu")->findChild<QAction*>("Rounds3")->trigger();  // off
    generate->click();
    QCOMPARE(listing->lineCount(), std::size_t(21));  // ticked alone: the designed two rounds
    box->findChild<QMenu*>("RoundsMenu")->findChild<QAction*>("Rounds10")->trigger();
    generate->click();
    QCOMPARE(headings().size(), 10);
    QCOMPARE(headings().back(), QStringLiteral("=== 10 Круг ==="));
    box->findChild<QMenu*>("RoundsMenu")->findChild<QAction*>("Rounds2")->trigger();
    QCOMPARE(box->geometry(), designed);
    QCOMPARE(box->text(), QStringLiteral("Два круга"));
    QCOMPARE(seam_->unanswered(), 0);
    closeWindows();
}

QTEST_MAIN(TestRoundsMenu)
#include "roundsmenu_test.moc"
