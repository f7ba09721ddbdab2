#pragma once

#include <QAbstractButton>
#include <QColor>

#include "widgets/palette.h"

namespace trz {

// A two-state check box that paints itself: a 13 x 13 box at the left edge with a flat frame,
// a bold X inside when checked, and the caption to the right. The box shows pressColor while
// the left mouse button or Space is held on it. Releasing the mouse button over the control,
// or Space with no Shift, Ctrl or Alt, toggles Checked; nothing else does. The checked state
// is QAbstractButton's own. The colours start as the program's windows use them.
class CrossCheckBox : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ checked WRITE setChecked)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor ColorChecked READ checkedColor WRITE setCheckedColor)
    Q_PROPERTY(QColor ColorUnChecked READ uncheckedColor WRITE setUncheckedColor)
    Q_PROPERTY(QColor ColorPress READ pressColor WRITE setPressColor)
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor BrushColor READ crossColor WRITE setCrossColor)

public:
    static constexpr int kBoxSize = 13;
    static constexpr int kCaptionLeft = kBoxSize + 4;

    explicit CrossCheckBox(const QString& caption = {}, QWidget* parent = nullptr);

    bool checked() const { return isChecked(); }
    QColor color() const { return color_; }  // the whole control's background
    QColor checkedColor() const { return checked_; }
    QColor uncheckedColor() const { return unchecked_; }
    QColor pressColor() const { return press_; }
    QColor borderColor() const { return border_; }
    QColor crossColor() const { return brush_; }  // the X

    void setColor(const QColor& color);
    void setCheckedColor(const QColor& color);
    void setUncheckedColor(const QColor& color);
    void setPressColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setCrossColor(const QColor& color);

    // Where the box sits in the control, frame included.
    QRect boxRect() const;
    // The inside of the box for the current state: held, else checked, else unchecked.
    QColor currentBoxFill() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void store(QColor& field, const QColor& color);
    void paintCross(QPainter& painter, const QRect& box) const;
    QRect captionRect() const;

    QColor color_ = palette::kSkyBlue;
    QColor checked_ = palette::kDarkBlue;
    QColor unchecked_ = palette::kSkyBlue;
    QColor press_ = palette::kMiddleBlue;
    QColor border_ = palette::kBlack;
    QColor brush_ = palette::kSkyBlue;
};

}  // namespace trz
