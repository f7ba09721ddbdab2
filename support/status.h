#pragma once

#include <string>
#include <utility>

namespace trz {

// The outcome of a file operation: success, or the file concerned and the system's reason.
// Callers decide what to show; nothing below the widgets layer opens a message box.
class Status {
public:
    static Status Ok() { return Status(); }
    static Status Error(std::string path, std::string reason) {
        return Status(std::move(path), std::move(reason));
    }

    bool ok() const { return !failed_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    Status() = default;
    Status(std::string path, std::string reason)
        : failed_(true), path_(std::move(path)), reason_(std::move(reason)) {}

    bool failed_ = false;
    std::string path_;
    std::string reason_;
};

}  // namespace trz
