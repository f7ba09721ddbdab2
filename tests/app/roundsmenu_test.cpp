// The rounds menu on the real "Два круга" box under the offscreen platform: right click and the
// menu key open it, its items are checked choices, and the box keeps its meaning.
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
    void rightClickAndMenuKeyOfferThreeAndFourRounds();
    void theBoxKeepsItsMeaning();
    void generateListsTheChosenRounds();
};

void TestRoundsMenu::rightClickAndMenuKeyOfferThreeAndFourRounds() {
    CrossCheckBox box(QStringLiteral("Два круга"));
    RoundsMenu rounds(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList offered = {QStringLiteral("3 круга [ ]"), QStringLiteral("4 круга [ ]")};
    QCOMPARE(shownItems(&box, QContextMenuEvent::Mouse), offered);
    QCOMPARE(shownItems(&box, QContextMenuEvent::Keyboard), offered);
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
    QCOMPARE(box->geometry(), designed);
    QCOMPARE(box->text(), QStringLiteral("Два круга"));
    QCOMPARE(seam_->unanswered(), 0);
    closeWindows();
}

QTEST_MAIN(TestRoundsMenu)
#include "roundsmenu_test.moc"
