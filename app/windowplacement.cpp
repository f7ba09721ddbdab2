#include "app/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace trz {

namespace {

// How much of the frame must stay in the work area for the user to grab it: horizontally, and
// from the top edge (the title bar) down.
constexpr long long kReachable = 48;

// A stored place may be any int: the arithmetic is done wide.
long long reachablePlace(long long place, long long extent, long long areaStart,
                         long long areaExtent, bool titleEdge) {
    const long long areaEnd = areaStart + areaExtent;
    const bool reachable =
        titleEdge ? place >= areaStart && place + std::min(kReachable, extent) <= areaEnd
                  : std::min(place + extent, areaEnd) - std::max(place, areaStart) >=
                        std::min(kReachable, extent);
    if (reachable) return place;
    return std::clamp(place, areaStart, std::max(areaStart, areaEnd - extent));
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, QSize clientSize)
    : window_(window), clientSize_(clientSize) {
    limitToRestoredSize();
    window_.installEventFilter(this);
}

int WindowPlacement::frameWidth() const {
    return window_.frameGeometry().width();
}
int WindowPlacement::frameHeight() const {
    return window_.frameGeometry().height();
}
int WindowPlacement::frameLeft() const {
    return framePlace().x();
}
int WindowPlacement::frameTop() const {
    return framePlace().y();
}

// The window sizes itself to its controls: a team list's stored width and height only decide
// whether it is read back maximised (the reader's choice), never the size of the fixed window.
void WindowPlacement::setFrameWidth(int) {
    leaveMaximized();
}

void WindowPlacement::setFrameHeight(int) {
    leaveMaximized();
}

void WindowPlacement::setFrameLeft(int left) {
    leaveMaximized();
    const ScreenRect area = workArea();
    const QPoint place = framePlace();
    moveFrameTo({int(reachablePlace(left, frameWidth(), area.left, area.width, false)), place.y()});
}

void WindowPlacement::setFrameTop(int top) {
    leaveMaximized();
    const ScreenRect area = workArea();
    const QPoint place = framePlace();
    moveFrameTo({place.x(), int(reachablePlace(top, frameHeight(), area.top, area.height, true))});
}

void WindowPlacement::setMaximized() {
    if (window_.windowState() & Qt::WindowMaximized) return;
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

ScreenRect WindowPlacement::workArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.x(), area.y(), area.width(), area.height()};
}

// Maximised by the title bar the window loses its limits, so the window manager can give it the
// whole work area; restored by any means it is the fixed-size window again. The limits come
// back once the window manager has given back the restored size: set earlier, they would resize
// the window at its maximised place and keep it there.
bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::WindowStateChange) {
            if (window_.windowState() & Qt::WindowMaximized) {
                limitsPending_ = false;
                window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            } else {
                limitsPending_ = true;
                limitOnceRestored();
            }
        } else if (event->type() == QEvent::Resize && limitsPending_) {
            limitOnceRestored();
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::limitOnceRestored() {
    if (window_.windowState() & Qt::WindowMaximized) return;
    const QSize size = window_.size();
    if (size.width() > maximumSize().width() || size.height() > maximumSize().height()) return;
    limitsPending_ = false;
    window_.setMinimumSize(minimumSize());
    window_.setMaximumSize(maximumSize());
}

void WindowPlacement::leaveMaximized() {
    if (window_.windowState() & Qt::WindowMaximized) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
    }
    limitToRestoredSize();
}

void WindowPlacement::limitToRestoredSize() {
    limitsPending_ = false;
    window_.setMinimumSize(minimumSize());
    window_.setMaximumSize(maximumSize());
    window_.resize(clientSize_);
}

// Once shown, the window is moved by its frame's corner: QWidget::move would add the frame's
// margins as last known, which are none just after showing and the maximised ones just after
// leaving maximised. Before the first show, move() places the frame already.
void WindowPlacement::moveFrameTo(QPoint place) {
    if (!askedPlace_) QTimer::singleShot(0, this, [this] { askedPlace_.reset(); });
    askedPlace_ = place;
    if (QWindow* handle = window_.windowHandle(); handle && window_.isVisible()) {
        handle->setFramePosition(place);
    } else {
        window_.move(place);
    }
}

QPoint WindowPlacement::framePlace() const {
    return askedPlace_ ? *askedPlace_ : window_.frameGeometry().topLeft();
}

}  // namespace trz
