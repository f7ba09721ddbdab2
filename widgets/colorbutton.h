#pragma once

#include <QColor>
#include <QPushButton>

namespace trz {

// A push button that paints itself in three fills: at rest, while the mouse pointer is over it
// and while it is pressed, inside a one-pixel frame. It clicks like any QPushButton (a double
// click gives two clicks, and a focused button clicks on Enter, keypad Enter and Space); the state
// it paints from is Qt's own (isDown(), underMouse()). The colour properties start black, as the
// window designs have them; the program gives every button its colours at start-up.
class ColorButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor ButtonColorUp READ restColor WRITE setRestColor)
    Q_PROPERTY(QColor ButtonColorDown READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor ButtonColorPress READ pressColor WRITE setPressColor)
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(Style ButtonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(bool Frame3D READ frame3D WRITE setFrame3D)

public:
    // Modern: the self-painted fills. Simple: the style's ordinary push-button face.
    enum class Style { Modern, Simple };
    Q_ENUM(Style)

    explicit ColorButton(const QString& caption = {}, QWidget* parent = nullptr);

    QColor restColor() const { return rest_; }
    QColor hoverColor() const { return hover_; }  // the fill under the mouse pointer
    QColor pressColor() const { return press_; }
    QColor borderColor() const { return border_; }
    Style buttonStyle() const { return style_; }
    bool frame3D() const { return frame3D_; }  // a sunken edge while pressed

    void setRestColor(const QColor& color);
    void setHoverColor(const QColor& color);
    void setPressColor(const QColor& color);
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

    QColor rest_{Qt::black};
    QColor hover_{Qt::black};
    QColor press_{Qt::black};
    QColor border_{Qt::black};
    Style style_ = Style::Modern;
    bool frame3D_ = false;
};

}  // namespace trz
