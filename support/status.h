#pragma once

#include <string>
#include <utility>

namespace trz {

// The outcome of a file operation: success, or the file concerned, the system's reason and
// whether the file could not be opened or created at all, or failed while being written.
// Callers decide what to show; nothing below the widgets layer opens a message box.
class Status {
public:
    enum class Stage { Open, Write };

    static Status success() { return Status(); }
    static Status error(std::string path, std::string reason, Stage stage = Stage::Open) {
        return Status(std::move(path), std::move(reason), stage);
    }

    bool ok() const { return !failed_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    Stage stage() const { return stage_; }

private:
    Status() = default;
    Status(std::string path, std::string reason, Stage stage)
        : failed_(true), path_(std::move(path)), reason_(std::move(reason)), stage_(stage) {}

    bool failed_ = false;
    std::string path_;
    std::string reason_;
    Stage stage_ = Stage::Open;
};

}  // namespace trz
