#pragma once

namespace trz {

// A rectangle of the screen, in pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The main window as the team list file sees it. The Qt main window implements it; tests pass
// a recording fake.
class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;

    // Outer size including frame and title bar, and the screen position of the upper-left corner.
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;
    virtual int frameLeft() const = 0;
    virtual int frameTop() const = 0;
    virtual void setFrameWidth(int width) = 0;
    virtual void setFrameHeight(int height) = 0;
    virtual void setFrameLeft(int left) = 0;
    virtual void setFrameTop(int top) = 0;
    // Shows the window maximised; its stored size and place stay as they were.
    virtual void setMaximized() = 0;

    // The work area of the primary screen: the screen without task bars and docks.
    virtual ScreenRect workArea() const = 0;
};

}  // namespace trz
