#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <optional>

#include "teamfile/windowgeometry.h"

class QWidget;

namespace trz {

// The main window's place, size and maximised state as the team list file sees them: the
// outer frame, the primary screen's work area, and the window's two states. Restored, the window
// has its fixed client size whatever width and height a file stores; maximised (by a file or by
// the title bar) it has no size limits. A stored place that would leave the window out of reach
// is moved into the work area.
//
// A place is asked of the window manager as the frame's corner (north-west gravity), so it
// lands where it is asked also when the frame is not known yet (just after the window is shown)
// or is the maximised one (a file loaded while maximised).
class WindowPlacement final : public QObject, public WindowGeometry {
    Q_OBJECT

public:
    // The window must outlive the placement.
    WindowPlacement(QWidget& window, QSize clientSize);

    int frameWidth() const override;
    int frameHeight() const override;
    int frameLeft() const override;
    int frameTop() const override;
    void setFrameWidth(int width) override;
    void setFrameHeight(int height) override;
    void setFrameLeft(int left) override;
    void setFrameTop(int top) override;
    void setMaximized() override;
    ScreenRect workArea() const override;

    // The size limits of the restored window: the client size, and one pixel of height to
    // spare, since window managers offer maximise only to a window they may resize.
    QSize minimumSize() const { return clientSize_; }
    QSize maximumSize() const { return clientSize_ + QSize(0, 1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leaveMaximized();
    void limitToRestoredSize();
    void limitOnceRestored();
    void moveFrameTo(QPoint place);
    QPoint framePlace() const;

    QWidget& window_;
    QSize clientSize_;
    // The place asked for by the current command, until the window system has moved there:
    // a file sets left and top one after the other.
    std::optional<QPoint> askedPlace_;
    bool limitsPending_ = false;  // restored, waiting for the restored size
};

}  // namespace trz
