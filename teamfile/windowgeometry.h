#pragma once

namespace trz {

// A rectangle of the screen, in pixels.
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The main window as the team list file sees it. The Qt main window implements it; tests pass
// a recording fake.
class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;

    // Outer size including frame and title bar, and the screen position of the upper-left corner.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    // Shows the window maximised; its stored size and place stay as they were.
    virtual void setMaximized() = 0;

    // The work area of the primary screen: the screen without task bars and docks.
    virtual ScreenRect workArea() const = 0;
};

}  // namespace trz
