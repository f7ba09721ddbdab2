#pragma once

#include <QColor>
#include <QPushButton>

// A push button that paints itself in three fills: at rest, while the mouse pointer is over it
// and while it is pressed, inside a one-pixel frame. It clicks like any QPushButton (a double
// click gives two clicks, and a focused button clicks on Enter, keypad Enter and Space); the state
// it paints from is Qt's own (isDown(), underMouse()). The colour properties start black, as the
// window designs have them; the program gives every button its colours at start-up.
class TColorBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor ButtonColorUp READ ButtonColorUp WRITE setButtonColorUp)
    Q_PROPERTY(QColor ButtonColorDown READ ButtonColorDown WRITE setButtonColorDown)
    Q_PROPERTY(QColor ButtonColorPress READ ButtonColorPress WRITE setButtonColorPress)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(Style ButtonStyle READ ButtonStyle WRITE setButtonStyle)
    Q_PROPERTY(bool Frame3D READ Frame3D WRITE setFrame3D)

public:
    // Modern: the self-painted fills. Simple: the style's ordinary push-button face.
    enum class Style { Modern, Simple };
    Q_ENUM(Style)

    explicit TColorBtn(const QString& caption = {}, QWidget* parent = nullptr);

    QColor ButtonColorUp() const { return up_; }
    QColor ButtonColorDown() const { return down_; }  // the fill under the mouse pointer
    QColor ButtonColorPress() const { return press_; }
    QColor BorderColor() const { return border_; }
    Style ButtonStyle() const { return style_; }
    bool Frame3D() const { return frame3D_; }  // a sunken edge while pressed

    void setButtonColorUp(const QColor& color);
    void setButtonColorDown(const QColor& color);
    void setButtonColorPress(const QColor& color);
    void setBorderColor(const QColor& color);
    void setButtonStyle(Style style);
    void setFrame3D(bool on);

    // The fill for the current state: pressed, else under the mouse pointer, else at rest.
    QColor currentFill() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintModern();
    void setColor(QColor& field, const QColor& color);

    QColor up_{Qt::black};
    QColor down_{Qt::black};
    QColor press_{Qt::black};
    QColor border_{Qt::black};
    Style style_ = Style::Modern;
    bool frame3D_ = false;
};
