/*
 * Shows a CountingButton in a 200 by 80 window for each test and checks what it paints by reading
 * pixels of its rendered image, along with how it answers mouse and keyboard. init gives the rest,
 * hover and press states three different fills, so a point inside the one-pixel frame tells them
 * apart. hover moves the real pointer and waits for underMouse. The paint counter lets
 * everyChange_repaints see that each setter and an enter event lead to a repaint.
 */
#include "widgets/colorbutton.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

#include "pixels.h"

using namespace trz;

namespace {

// The design's colours, stated here rather than taken from the program's palette, so a wrong
// constant there shows here too: RGB from the platform values 15780518, 11957808, 15772528, 0.
const QColor kSkyBlue(166, 202, 240);
const QColor kDarkBlue(48, 118, 182);
const QColor kMiddleBlue(112, 171, 240);
const QColor kBlack(0, 0, 0);

// Counts paints, to see that a change reaches the screen.
class CountingButton : public ColorButton {
public:
    using ColorButton::ColorButton;
    // Raised on each paintEvent before the button draws; only everyChange_repaints reads it.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        ColorButton::paintEvent(event);
    }
};

}  // namespace

class ColorButtonTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    CountingButton* button_ = nullptr;

    // A point of the fill that the caption never reaches.
    QColor fillPixel() { return pixels::at(pixels::render(*button_), 2, 2); }
    // Point (2, 2) of the window lies outside the button at (20, 30), so hover(false) takes the
    // pointer off it. QTRY waits for the enter or leave to arrive.
    void hover(bool on) {
        QTest::mouseMove(window_.get(), on ? button_->geometry().center() : QPoint(2, 2));
        QTRY_COMPARE(button_->underMouse(), on);
    }

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 80);
        button_ = new CountingButton(QStringLiteral(":. Выход .:"), window_.get());
        // At 145 by 25, (144, 24) is the bottom-right pixel and (2, 2) lies inside the frame.
        button_->setGeometry(20, 30, 145, 25);
        button_->setRestColor(kSkyBlue);
        button_->setHoverColor(kDarkBlue);
        button_->setPressColor(kMiddleBlue);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    // The colours are read by property name, so each must be a declared property under that name.
    // A button made without a parent starts all black, in Modern style and without a 3D frame.
    void designValues_areBlackModernFlat() {
        const ColorButton fresh;
        for (const char* name :
             {"ButtonColorUp", "ButtonColorDown", "ButtonColorPress", "BorderColor"}) {
            QCOMPARE(fresh.property(name).value<QColor>(), QColor(Qt::black));
        }
        QCOMPARE(fresh.buttonStyle(), ColorButton::Style::Modern);
        QVERIFY(!fresh.frame3D());
    }

    void fill_followsRestHoverAndPress() {
        const QImage rest = pixels::render(*button_);
        QCOMPARE(pixels::at(rest, 0, 0), kBlack);  // the one-pixel frame
        QCOMPARE(pixels::at(rest, 144, 24), kBlack);
        QCOMPARE(pixels::at(rest, 1, 1), kSkyBlue);

        hover(true);
        QCOMPARE(fillPixel(), kDarkBlue);
        // A press while hovered shows the press fill. On release the hover fill returns because
        // the pointer is still over the button.
        QTest::mousePress(button_, Qt::LeftButton);
        QCOMPARE(fillPixel(), kMiddleBlue);
        QTest::mouseRelease(button_, Qt::LeftButton);
        QCOMPARE(fillPixel(), kDarkBlue);
        hover(false);
        QCOMPARE(fillPixel(), kSkyBlue);
    }

    void spaceHeld_showsThePressFill() {
        button_->setFocus();
        // Holding Space shows the press fill, and releasing it returns the rest fill because the
        // pointer is not over the button.
        QTest::keyPress(button_, Qt::Key_Space);
        QCOMPARE(fillPixel(), kMiddleBlue);
        QTest::keyRelease(button_, Qt::Key_Space);
        QCOMPARE(fillPixel(), kSkyBlue);
    }

    // A focused button clicks on Enter, keypad Enter and Space, as a platform push button does;
    // other keys and Enter with Ctrl or Alt do not click it.
    void keyboard_clicksAFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("Alt+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
        QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
    }
    void keyboard_clicksAFocusedButton() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, clicks);
        window_->activateWindow();
        button_->setFocus();
        QTRY_VERIFY(button_->hasFocus());
        QSignalSpy spy(button_, &QAbstractButton::clicked);
        QTest::keyClick(button_, Qt::Key(key), modifiers);
        QCOMPARE(spy.count(), clicks);
        // No key, whether it clicks or not, may leave the button drawn down.
        QVERIFY(!button_->isDown());
    }

    void caption_movesOnePixelRightAndDownWhilePressed() {
        // The inset of 2 keeps the frame out of the caption's bounds. Ink is measured against each
        // state's own fill, sky blue at rest and middle blue while pressed.
        const QRect inside = button_->rect().adjusted(2, 2, -2, -2);
        const QRect atRest = pixels::inkBounds(pixels::render(*button_), inside, kSkyBlue);
        button_->setDown(true);
        const QRect pressed = pixels::inkBounds(pixels::render(*button_), inside, kMiddleBlue);
        QVERIFY(!atRest.isEmpty());
        QCOMPARE(pressed, atRest.translated(1, 1));
        // Centred: as much room on the left as on the right, give or take a pixel.
        QVERIFY(qAbs(atRest.left() - (button_->width() - 1 - atRest.right())) <= 2);
    }

    void focus_drawsNoFocusRectangle() {
        const QImage unfocused = pixels::render(*button_);
        window_->activateWindow();
        button_->setFocus();
        QTRY_VERIFY(button_->hasFocus());
        // Gaining focus must change no pixel at all.
        QCOMPARE(pixels::render(*button_), unfocused);
    }

    void doubleClick_clicksTwice() {
        QSignalSpy clicks(button_, &QAbstractButton::clicked);
        const QPoint centre = button_->rect().center();
        // The press and release give the first click; the double-click event and the release after
        // it give the second.
        QTest::mousePress(button_, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(button_, Qt::LeftButton, {}, centre);
        // The second press of a double click arrives as a double-click event.
        QMouseEvent second(QEvent::MouseButtonDblClick, centre, button_->mapToGlobal(centre),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button_, &second);
        QTest::mouseRelease(button_, Qt::LeftButton, {}, centre);
        QCOMPARE(clicks.count(), 2);
    }

    void everyChange_repaints_data() {
        QTest::addColumn<std::function<void(ColorButton&)>>("change");
        using F = std::function<void(ColorButton&)>;
        QTest::newRow("up") << F([](ColorButton& b) { b.setRestColor(Qt::red); });
        QTest::newRow("down") << F([](ColorButton& b) { b.setHoverColor(Qt::red); });
        QTest::newRow("press") << F([](ColorButton& b) { b.setPressColor(Qt::red); });
        QTest::newRow("border") << F([](ColorButton& b) { b.setBorderColor(Qt::red); });
        QTest::newRow("style") << F(
            [](ColorButton& b) { b.setButtonStyle(ColorButton::Style::Simple); });
        QTest::newRow("frame") << F([](ColorButton& b) { b.setFrame3D(true); });
        // A synthetic enter event stands for the pointer arriving; hovering changes the fill, so
        // it must repaint.
        QTest::newRow("hover") << F([](ColorButton& b) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b.mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(&b, &enter);
        });
    }
    void everyChange_repaints() {
        QFETCH(std::function<void(ColorButton&)>, change);
        // The first paint after show is awaited, so the count taken before the change is a settled
        // baseline.
        QTRY_VERIFY(button_->paints > 0);
        const int before = button_->paints;
        change(*button_);
        QTRY_VERIFY(button_->paints > before);
    }

    void borderColor_framesTheButton() {
        button_->setBorderColor(Qt::red);
        const QImage image = pixels::render(*button_);
        // These are the midpoints of the left, right, top and bottom edges.
        QCOMPARE(pixels::at(image, 0, 12), QColor(Qt::red));
        QCOMPARE(pixels::at(image, 144, 12), QColor(Qt::red));
        QCOMPARE(pixels::at(image, 70, 0), QColor(Qt::red));
        QCOMPARE(pixels::at(image, 70, 24), QColor(Qt::red));
    }

    void simpleStyle_drawsTheStyleFaceInsteadOfTheFills() {
        button_->setRestColor(Qt::red);
        QCOMPARE(fillPixel(), QColor(Qt::red));
        button_->setButtonStyle(ColorButton::Style::Simple);
        // In Simple style the fill no longer shows the rest colour.
        QVERIFY(fillPixel() != QColor(Qt::red));
    }

    void sizeHint_fitsTheCaption() {
        const QFontMetrics metrics(button_->font());
        QVERIFY(button_->sizeHint().width() > metrics.horizontalAdvance(button_->text()));
        // The hint must be wider than the caption's advance and at least as tall as the 25 pixels
        // init gives the button.
        QVERIFY(button_->sizeHint().height() >= 25);
    }
};

QTEST_MAIN(ColorButtonTest)
#include "colorbutton_test.moc"
