#include "widgets/crosscheckbox.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "pixels.h"
#include "widgets/palette.h"

using namespace trz;

using namespace trz::palette;

class CrossCheckBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    QWidget* elsewhere_ = nullptr;  // holds the focus until a test gives it to the box
    CrossCheckBox* box_ = nullptr;

    QImage render() { return pixels::render(*box_); }
    // A pixel of the box's inside in a corner, where the X never reaches.
    QColor insidePixel() { return pixels::at(render(), 1, box_->boxRect().top() + 1); }
    void focus() {
        window_->activateWindow();
        box_->setFocus();
        QTRY_VERIFY(box_->hasFocus());
    }

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 60);
        window_->setFont(windowFont());
        elsewhere_ = new QPushButton(window_.get());
        elsewhere_->setGeometry(150, 0, 20, 10);
        box_ = new CrossCheckBox(QStringLiteral("Два круга"), window_.get());
        box_->setGeometry(10, 20, 105, 17);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        elsewhere_->setFocus();
    }
    void cleanup() { window_.reset(); }

    void look_boxFrameFillAndBackground() {
        const QImage image = render();
        const QRect box = box_->boxRect();
        QCOMPARE(box, QRect(0, 2, 13, 13));  // vertically centred in 17 pixels
        QCOMPARE(pixels::at(image, 0, box.top()), kBlack);
        QCOMPARE(pixels::at(image, 12, box.bottom()), kBlack);
        QCOMPARE(pixels::at(image, 6, box.center().y()), kSkyBlue);  // no X while unchecked
        QCOMPARE(pixels::at(image, 104, 0), kSkyBlue);               // the control's colour
        QCOMPARE(pixels::at(image, 6, 0), kSkyBlue);
    }

    void checked_drawsABoldCrossInTheBrushColour() {
        box_->setChecked(true);
        box_->setCrossColor(Qt::red);
        const QImage image = render();
        const int top = box_->boxRect().top();
        const QColor red(Qt::red);
        QCOMPARE(pixels::at(image, 1, top + 1), kDarkBlue);
        QCOMPARE(pixels::at(image, 6, top + 6), red);  // where the diagonals cross
        // The first row of the X: three pixels of each diagonal, the box colour between.
        for (int x : {2, 3, 4, 8, 9, 10}) {
            QCOMPARE(pixels::at(image, x, top + 3), red);
        }
        for (int x : {1, 5, 6, 7, 11}) {
            QCOMPARE(pixels::at(image, x, top + 3), kDarkBlue);
        }
        QCOMPARE(pixels::at(image, 6, top + 2), kDarkBlue);
    }

    void boxFill_followsState() {
        QCOMPARE(insidePixel(), kSkyBlue);
        box_->setChecked(true);
        QCOMPARE(insidePixel(), kDarkBlue);
        QTest::mousePress(box_, Qt::LeftButton);
        QCOMPARE(insidePixel(), kMiddleBlue);
        QTest::mouseRelease(box_, Qt::LeftButton);
        QCOMPARE(insidePixel(), kSkyBlue);  // released: unchecked again
        focus();
        QTest::keyPress(box_, Qt::Key_Space);
        QCOMPARE(insidePixel(), kMiddleBlue);
        QTest::keyRelease(box_, Qt::Key_Space);
        QCOMPARE(insidePixel(), kDarkBlue);
    }

    void mouse_togglesOnReleaseOverTheControl() {
        QSignalSpy toggles(box_, &QAbstractButton::toggled);
        QTest::mouseClick(box_, Qt::LeftButton, {}, QPoint(50, 8));
        QVERIFY(box_->checked());
        QTest::mouseClick(box_, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!box_->checked());
        QCOMPARE(toggles.count(), 2);
        // Pressed on the control, released away from it: no toggle.
        QTest::mousePress(box_, Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseMove(box_, QPoint(150, 8));
        QTest::mouseRelease(box_, Qt::LeftButton, {}, QPoint(150, 8));
        QVERIFY(!box_->checked());
        QCOMPARE(toggles.count(), 2);
    }

    void space_togglesOnlyWithoutModifiers_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("plain") << Qt::KeyboardModifiers() << true;
        QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    }
    void space_togglesOnlyWithoutModifiers() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, toggles);
        focus();
        QTest::keyClick(box_, Qt::Key_Space, modifiers);
        QCOMPARE(box_->checked(), toggles);
        QVERIFY(!box_->isDown());
        QCOMPARE(insidePixel(), toggles ? kDarkBlue : kSkyBlue);
    }

    void otherKeys_doNothing() {
        focus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_X, Qt::Key_Plus}) {
            QTest::keyClick(box_, key);
        }
        QVERIFY(!box_->checked());
    }

    void checkedProperty_isTheButtonsOwnState() {
        QVERIFY(box_->setProperty("Checked", true));
        QVERIFY(box_->isChecked());
        box_->setChecked(false);
        QCOMPARE(box_->property("Checked").toBool(), false);
    }

    void caption_startsAt17AndIsCentredVertically() {
        const QImage image = render();
        const QRect ink = pixels::inkBounds(image, QRect(13, 0, 92, 17), kSkyBlue);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() >= 17 && ink.left() <= 19, qPrintable(QString::number(ink.left())));
        QVERIFY(qAbs((ink.top() + ink.bottom()) / 2 - 8) <= 2);
    }

    void focus_framesTheCaptionOnly() {
        const QImage unfocused = render();
        focus();
        const QImage focused = render();
        QRect differing;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixelColor(x, y) != unfocused.pixelColor(x, y)) {
                    differing |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!differing.isEmpty());
        QVERIFY(differing.left() > box_->boxRect().right());
        const QRect caption = pixels::inkBounds(unfocused, QRect(13, 0, 92, 17), kSkyBlue);
        QVERIFY(differing.contains(caption));
    }

    void setters_storeAndShow() {
        box_->setColor(Qt::green);
        box_->setUncheckedColor(Qt::yellow);
        box_->setBorderColor(Qt::red);
        const QImage image = render();
        QCOMPARE(pixels::at(image, 104, 0), QColor(Qt::green));
        QCOMPARE(pixels::at(image, 1, 3), QColor(Qt::yellow));
        QCOMPARE(pixels::at(image, 0, 2), QColor(Qt::red));
        box_->setPressColor(Qt::cyan);
        box_->setDown(true);
        QCOMPARE(insidePixel(), QColor(Qt::cyan));
        box_->setDown(false);
        box_->setCheckedColor(Qt::magenta);
        box_->setChecked(true);
        QCOMPARE(insidePixel(), QColor(Qt::magenta));
    }
};

QTEST_MAIN(CrossCheckBoxTest)
#include "crosscheckbox_test.moc"
