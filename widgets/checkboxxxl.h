#pragma once

#include <QAbstractButton>
#include <QColor>

#include "widgets/palette.h"

// A two-state check box that paints itself: a 13 x 13 box at the left edge with a flat frame,
// a bold X inside when checked, and the caption to the right. The box shows ColorPress while
// the left mouse button or Space is held on it. Releasing the mouse button over the control,
// or Space with no Shift, Ctrl or Alt, toggles Checked; nothing else does. The checked state
// is QAbstractButton's own. The colours start as the program's windows use them.
class TCheckBoxXXL : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor ColorChecked READ ColorChecked WRITE setColorChecked)
    Q_PROPERTY(QColor ColorUnChecked READ ColorUnChecked WRITE setColorUnChecked)
    Q_PROPERTY(QColor ColorPress READ ColorPress WRITE setColorPress)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor BrushColor READ BrushColor WRITE setBrushColor)

public:
    static constexpr int BoxSize = 13;
    static constexpr int CaptionLeft = BoxSize + 4;

    explicit TCheckBoxXXL(const QString& caption = {}, QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    QColor Color() const { return color_; }  // the whole control's background
    QColor ColorChecked() const { return checked_; }
    QColor ColorUnChecked() const { return unchecked_; }
    QColor ColorPress() const { return press_; }
    QColor BorderColor() const { return border_; }
    QColor BrushColor() const { return brush_; }  // the X

    void setColor(const QColor& color);
    void setColorChecked(const QColor& color);
    void setColorUnChecked(const QColor& color);
    void setColorPress(const QColor& color);
    void setBorderColor(const QColor& color);
    void setBrushColor(const QColor& color);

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

    QColor color_ = trz::palette::SkyBlue;
    QColor checked_ = trz::palette::DarkBlue;
    QColor unchecked_ = trz::palette::SkyBlue;
    QColor press_ = trz::palette::MiddleBlue;
    QColor border_ = trz::palette::Black;
    QColor brush_ = trz::palette::SkyBlue;
};
