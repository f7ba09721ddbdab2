/*
 * Stands in for the main window in the team list tests. Getters return the frame given to the
 * constructor or set since, and workArea returns the public area. Each setter and setMaximized
 * appends one entry to calls, so a test compares the whole sequence of moves.
 */
#pragma once

#include <string>
#include <vector>

#include "teamfile/windowgeometry.h"

namespace trz::test {

// A main window that records every change the reader makes, in order.
class FakeWindow : public WindowGeometry {
public:
    FakeWindow(int left, int top, int width, int height)
        : left_(left), top_(top), width_(width), height_(height) {}

    int frameWidth() const override { return width_; }
    int frameHeight() const override { return height_; }
    int frameLeft() const override { return left_; }
    int frameTop() const override { return top_; }
    // The assignment runs inside the call, so the recorded value is the new one, e.g. "Width=700".
    void setFrameWidth(int width) override { record("Width", width_ = width); }
    void setFrameHeight(int height) override { record("Height", height_ = height); }
    void setFrameLeft(int left) override { record("Left", left_ = left); }
    void setFrameTop(int top) override { record("Top", top_ = top); }
    void setMaximized() override { calls.push_back("Maximized"); }
    ScreenRect workArea() const override { return area; }

    ScreenRect area{0, 0, 1920, 1040};
    std::vector<std::string> calls;  // e.g. "Left=209", "Maximized"

private:
    void record(const char* what, int value) {
        calls.push_back(std::string(what) + "=" + std::to_string(value));
    }

    int left_, top_, width_, height_;
};

}  // namespace trz::test
