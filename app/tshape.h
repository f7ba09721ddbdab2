#pragma once

#include <QColor>
#include <QWidget>

// A rectangle shape: filled with its brush colour inside the default one-pixel black pen. The
// windows lay one under all their controls as their background and frame.
class TShape : public QWidget {
    Q_OBJECT

public:
    explicit TShape(const QColor& fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
