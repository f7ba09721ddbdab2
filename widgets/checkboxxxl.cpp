/*
 * Paints a check box by hand while QAbstractButton keeps the checked and held states. Each colour
 * setter stores its colour and repaints, and paintEvent reads the colours through boxRect,
 * currentBoxFill and captionRect. sizeHint is built from the same caption rectangle, so layout and
 * painting agree.
 */
#include "widgets/checkboxxxl.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// The X runs over the box's rows 3 to 9; each row of a diagonal is three pixels wide.
constexpr int kCrossFirst = 3;
constexpr int kCrossRows = 7;
constexpr int kCrossThickness = 3;

}  // namespace

// Checkable makes each completed click toggle the state; strong focus lets both Tab and a mouse
// click give Space a target.
TCheckBoxXXL::TCheckBoxXXL(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Every colour setter ends here, so a change shows on the next paint without waiting for another
// event.
void TCheckBoxXXL::store(QColor& field, const QColor& color) {
    field = color;
    update();
}

void TCheckBoxXXL::setColor(const QColor& color) {
    store(color_, color);
}
void TCheckBoxXXL::setColorChecked(const QColor& color) {
    store(checked_, color);
}
void TCheckBoxXXL::setColorUnChecked(const QColor& color) {
    store(unchecked_, color);
}
void TCheckBoxXXL::setColorPress(const QColor& color) {
    store(press_, color);
}
void TCheckBoxXXL::setBorderColor(const QColor& color) {
    store(border_, color);
}
void TCheckBoxXXL::setBrushColor(const QColor& color) {
    store(brush_, color);
}

QRect TCheckBoxXXL::boxRect() const {
    // The box is centred vertically: in a control 20 pixels high it starts at row (20 - 13) / 2 =
    // 3.
    return {0, (height() - BoxSize) / 2, BoxSize, BoxSize};
}

QColor TCheckBoxXXL::currentBoxFill() const {
    if (isDown()) {
        return press_;
    }
    return isChecked() ? checked_ : unchecked_;
}

QRect TCheckBoxXXL::captionRect() const {
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text());
    const int top = (height() - metrics.height()) / 2;
    return {CaptionLeft, top, width, metrics.height()};
}

QSize TCheckBoxXXL::sizeHint() const {
    const QRect caption = captionRect();
    // right() is the caption's last column, so a 40-pixel caption gives a width of 17 + 40 - 1 + 3
    // = 59; the height is never below 17.
    return {caption.right() + 3, qMax(BoxSize + 4, caption.height() + 4)};
}

void TCheckBoxXXL::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    const QRect box = boxRect();
    painter.fillRect(box, border_);
    // Filling the whole box with the border colour and then the inside, inset by one pixel on each
    // side, leaves a one-pixel frame.
    painter.fillRect(box.adjusted(1, 1, -1, -1), currentBoxFill());
    if (isChecked()) {
        paintCross(painter, box);
    }
    const QRect caption = captionRect();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(caption.adjusted(-2, -1, 1, 0));
    }
}

// Drawn row by row: a wide pen's caps and joins would leave the stroke's width to the paint
// engine.
void TCheckBoxXXL::paintCross(QPainter& painter, const QRect& box) const {
    for (int row = 0; row < kCrossRows; ++row) {
        const int y = box.top() + kCrossFirst + row;
        const int falling = box.left() + kCrossFirst + row - kCrossThickness / 2;
        // Row 0 fills columns 2 to 4 for the falling stroke and 8 to 10 for the rising one; by row
        // 6 the two have swapped, so both stay inside the frame's columns 1 to 11.
        const int rising = box.left() + BoxSize - 1 - kCrossFirst - row - kCrossThickness / 2;
        painter.fillRect(falling, y, kCrossThickness, 1, brush_);
        painter.fillRect(rising, y, kCrossThickness, 1, brush_);
    }
}

// Space toggles only on its own: with Shift, Ctrl or Alt held the press is dropped unclicked.
void TCheckBoxXXL::keyReleaseEvent(QKeyEvent* event) {
    const auto modifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Returning before the base handler also skips its click, so a modified Space release never
    // toggles.
    if (event->key() == Qt::Key_Space && (event->modifiers() & modifiers) &&
        !event->isAutoRepeat()) {
        setDown(false);
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}
