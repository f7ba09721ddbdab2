#pragma once

#include <QColor>
#include <QWidget>

namespace trz {

// A rectangle shape: filled with its brush colour inside the default one-pixel black pen. The
// windows lay one under all their controls as their background and frame.
class BackgroundPanel : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundPanel(const QColor& fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

}  // namespace trz
