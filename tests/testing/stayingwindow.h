#pragma once

#include "teamfile/windowgeometry.h"

namespace trz::testing {

// A main window that stays as it is: a 623 x 427 frame at a fixed place on a 1920 x 1040 work
// area, whatever a loaded team list asks of it. For loads where the window is not the subject.
class StayingWindow : public WindowGeometry {
public:
    explicit StayingWindow(int left = 209, int top = 151) : left_(left), top_(top) {}

    int frameWidth() const override { return 623; }
    int frameHeight() const override { return 427; }
    int frameLeft() const override { return left_; }
    int frameTop() const override { return top_; }
    void setFrameWidth(int) override {}
    void setFrameHeight(int) override {}
    void setFrameLeft(int) override {}
    void setFrameTop(int) override {}
    void setMaximized() override {}
    ScreenRect workArea() const override { return {0, 0, 1920, 1040}; }

private:
    int left_;
    int top_;
};

}  // namespace trz::testing
