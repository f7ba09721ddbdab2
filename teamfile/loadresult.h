#pragma once

#include <string>
#include <utility>

namespace trz {

// The outcome of reading a team list: success, or why it failed. On failure the grid and the
// window are as they were before the read; the caller decides what to show.
class LoadResult {
public:
    enum class Failure {
        None,
        CannotOpen,    // the file could not be opened or read: reason() is the system's message
        NotATeamList,  // the text is not a team list: line() and reason() say where and why
    };

    static LoadResult Ok() { return LoadResult(Failure::None, 0, {}); }
    static LoadResult CannotOpen(std::string systemReason) {
        return LoadResult(Failure::CannotOpen, 0, std::move(systemReason));
    }
    static LoadResult NotATeamList(int line, std::string why) {
        return LoadResult(Failure::NotATeamList, line, std::move(why));
    }

    bool ok() const { return failure_ == Failure::None; }
    Failure failure() const { return failure_; }
    // The 1-based line of the file the failure is about; one past the last line when the file
    // ends too early; 0 when the file could not be read.
    int line() const { return line_; }
    // Plain English, without the line number.
    const std::string& reason() const { return reason_; }
    // "line N: reason" for NotATeamList, the reason alone otherwise.
    std::string message() const {
        if (failure_ != Failure::NotATeamList) return reason_;
        return "line " + std::to_string(line_) + ": " + reason_;
    }

private:
    LoadResult(Failure failure, int line, std::string reason)
        : failure_(failure), line_(line), reason_(std::move(reason)) {}

    Failure failure_;
    int line_;
    std::string reason_;
};

}  // namespace trz
