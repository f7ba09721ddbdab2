#pragma once

#include <initializer_list>
#include <string_view>

namespace trz::testing {

// A line sink whose output fails after a given number of lines, as a full disk or a closed pipe
// does; it counts every line handed to it, received or not.
class FailingSink {
public:
    explicit FailingSink(int linesBeforeFailure) : capacity_(linesBeforeFailure) {}

    void append(std::string_view line) { appendJoined({line}); }
    void appendJoined(std::initializer_list<std::string_view>) { ++lines_; }
    bool failed() const { return lines_ > capacity_; }
    int lines() const { return lines_; }

private:
    int capacity_;
    int lines_ = 0;
};

}  // namespace trz::testing
