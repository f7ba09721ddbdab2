/*
 * Paints a check box by hand, while QAbstractButton keeps the checked and held states it draws
 * from. Each colour setter stores its colour and schedules a repaint. paintEvent then reads the
 * state through boxRect, currentBoxFill and captionRect. sizeHint measures the same caption
 * rectangle the painter uses, so the laid-out size matches what is drawn.
 */
#include "widgets/crosscheckbox.h"

#include <QKeyEvent>
#include <QPainter>

#include "widgets/accessibility.h"

namespace trz {

namespace {

// The X runs over the box's rows 3 to 9; each row of a diagonal is three pixels wide.
constexpr int kCrossFirst = 3;
constexpr int kCrossRows = 7;
constexpr int kCrossThickness = 3;

}  // namespace

CrossCheckBox::CrossCheckBox(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    // An accessible name is set only when plainCaption changes the caption; otherwise none is set
    // here.
    if (plainCaption(caption) != caption) setAccessibleName(plainCaption(caption));
    // Checkable makes each completed click toggle the state; strong focus gives Space a target
    // after either Tab or a click.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Every colour setter ends here, so a new colour appears on the next paint.
void CrossCheckBox::store(QColor& field, const QColor& color) {
    field = color;
    update();
}

void CrossCheckBox::setColor(const QColor& color) {
    store(color_, color);
}
void CrossCheckBox::setCheckedColor(const QColor& color) {
    store(checked_, color);
}
void CrossCheckBox::setUncheckedColor(const QColor& color) {
    store(unchecked_, color);
}
void CrossCheckBox::setPressColor(const QColor& color) {
    store(press_, color);
}
void CrossCheckBox::setBorderColor(const QColor& color) {
    store(border_, color);
}
void CrossCheckBox::setCrossColor(const QColor& color) {
    store(brush_, color);
}

QRect CrossCheckBox::boxRect() const {
    // The box is centred vertically: a control 20 pixels high puts its top at (20 - 13) / 2 = 3.
    return {0, (height() - kBoxSize) / 2, kBoxSize, kBoxSize};
}

QColor CrossCheckBox::currentBoxFill() const {
    if (isDown()) {
        return press_;
    }
    return isChecked() ? checked_ : unchecked_;
}

QRect CrossCheckBox::captionRect() const {
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text());
    const int top = (height() - metrics.height()) / 2;
    return {kCaptionLeft, top, width, metrics.height()};
}

QSize CrossCheckBox::sizeHint() const {
    const QRect caption = captionRect();
    // right() is the caption's last column, so a 40-pixel caption gives a width of 17 + 40 - 1 + 3
    // = 59; the height is at least 17.
    return {caption.right() + 3, qMax(kBoxSize + 4, caption.height() + 4)};
}

void CrossCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    const QRect box = boxRect();
    painter.fillRect(box, border_);
    // The border colour fills the whole box first and the state fill is inset one pixel on each
    // side, which leaves the one-pixel frame.
    painter.fillRect(box.adjusted(1, 1, -1, -1), currentBoxFill());
    if (isChecked()) {
        paintCross(painter, box);
    }
    const QRect caption = captionRect();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // The dotted rectangle is widened around the caption so it does not touch the glyphs.
        painter.drawRect(caption.adjusted(-2, -1, 1, 0));
    }
}

// Drawn row by row: a wide pen's caps and joins would leave the stroke's width to the paint
// engine.
void CrossCheckBox::paintCross(QPainter& painter, const QRect& box) const {
    for (int row = 0; row < kCrossRows; ++row) {
        const int y = box.top() + kCrossFirst + row;
        const int falling = box.left() + kCrossFirst + row - kCrossThickness / 2;
        // Row 0 covers columns 2 to 4 for the falling stroke and 8 to 10 for the rising one; by
        // row 6 they have swapped, so the X stays within the frame's inner columns 1 to 11.
        const int rising = box.left() + kBoxSize - 1 - kCrossFirst - row - kCrossThickness / 2;
        painter.fillRect(falling, y, kCrossThickness, 1, brush_);
        painter.fillRect(rising, y, kCrossThickness, 1, brush_);
    }
}

// Space toggles only on its own: with Shift, Ctrl or Alt held the press is dropped unclicked.
void CrossCheckBox::keyReleaseEvent(QKeyEvent* event) {
    const auto modifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Returning early also skips the base handler's click, so the release with a modifier never
    // toggles.
    if (event->key() == Qt::Key_Space && (event->modifiers() & modifiers) &&
        !event->isAutoRepeat()) {
        setDown(false);
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

}  // namespace trz
