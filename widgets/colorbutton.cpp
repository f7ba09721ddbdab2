#include "widgets/colorbutton.h"

#include <qdrawutil.h>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>

#include "widgets/accessibility.h"

namespace trz {

namespace {

// Room around the caption in the size hint; the height is the platform button's default.
constexpr int kCaptionPadding = 16;
constexpr int kDefaultWidth = 75;
constexpr int kDefaultHeight = 25;

}  // namespace

// Assistive technology reads the caption's words without its ":. .:" frame.
ColorButton::ColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    if (plainCaption(caption) != caption) setAccessibleName(plainCaption(caption));
}

void ColorButton::setColor(QColor& field, const QColor& color) {
    field = color;
    update();
}

void ColorButton::setRestColor(const QColor& color) {
    setColor(rest_, color);
}
void ColorButton::setHoverColor(const QColor& color) {
    setColor(hover_, color);
}
void ColorButton::setPressColor(const QColor& color) {
    setColor(press_, color);
}
void ColorButton::setBorderColor(const QColor& color) {
    setColor(border_, color);
}

void ColorButton::setButtonStyle(Style style) {
    style_ = style;
    update();
}

void ColorButton::setFrame3D(bool on) {
    frame3D_ = on;
    update();
}

QColor ColorButton::currentFill() const {
    if (isDown()) {
        return press_;
    }
    return underMouse() ? hover_ : rest_;
}

QSize ColorButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {qMax(kDefaultWidth, metrics.horizontalAdvance(text()) + kCaptionPadding),
            qMax(kDefaultHeight, metrics.height() + kCaptionPadding / 2)};
}

void ColorButton::paintEvent(QPaintEvent* event) {
    if (style_ == Style::Simple) {
        QPushButton::paintEvent(event);
        return;
    }
    paintModern();
}

void ColorButton::paintModern() {
    QPainter painter(this);
    const QRect frame = rect();
    painter.fillRect(frame, border_);
    painter.fillRect(frame.adjusted(1, 1, -1, -1), currentFill());
    if (frame3D_ && isDown()) {
        qDrawShadePanel(&painter, frame.adjusted(1, 1, -1, -1), palette(), true, 1);
    }
    // The caption follows the press by one pixel, as a pushed platform button does.
    const QRect caption = isDown() ? frame.translated(1, 1) : frame;
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(caption.translated(1, 1), flags, text());
        painter.setPen(palette().color(QPalette::Dark));
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
    }
    painter.drawText(caption, flags, text());
}

// The fill depends on underMouse(), which Qt changes without repainting a plain button.
void ColorButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    update();
}

void ColorButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    update();
}

// A platform push button clicks on Enter when it has the focus; QPushButton does so only in a
// dialog (as the default button). With Ctrl, Alt or Meta held the key is left to the window.
void ColorButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (enter && !(event->modifiers() & shortcut)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace trz
