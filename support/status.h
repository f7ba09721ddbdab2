#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace trz {

// The outcome of an operation that can fail: success, or a code and the values that say what
// failed - the file concerned, the system's error number and its reason, or a sentence for a
// refusal the system has no number for. Each face renders it in its own language: message() in
// English for trz-cli and logs; the window renders the code and values in Russian. Nothing
// below the widgets layer opens a message box.
class [[nodiscard]] Status {
public:
    enum class Code {
        Ok,
        CannotCreate,  // path: the file could not be opened or created for writing
        CannotWrite,   // path: the file failed while being written (disk full, quota, a signal)
        CannotRead,    // path: the file could not be opened or read
        Cancelled,     // path: the writer gave up (the user cancelled); the old file is intact
        Usage,         // a command line that cannot be run: reason() says why
        Invalid,       // a value the user gave (an option's value, a file's content) was refused
    };
    // Which step of writing a file failed, as the window's messages tell them apart.
    enum class Stage { Open, Write };

    static Status success() { return Status(); }
    // A failure with the system's error number: reason() is the system's text for it.
    static Status system(Code code, std::string path, int error) {
        Status status(code, std::move(path), reasonFor(error));
        status.systemError_ = error != 0 ? error : kUnknownError;
        return status;
    }
    // A failure the system has no number for; reason is an English sentence fragment.
    static Status error(std::string path, std::string reason, Stage stage = Stage::Open) {
        return Status(stage == Stage::Write ? Code::CannotWrite : Code::CannotCreate,
                      std::move(path), std::move(reason));
    }
    static Status cancelled(std::string path) {
        return Status(Code::Cancelled, std::move(path), {});
    }
    static Status usage(std::string reason) { return Status(Code::Usage, {}, std::move(reason)); }
    // A refused value: reason is an English fragment that follows the name of what was given
    // ("--start: " + reason, "teams.txt: " + reason); the caller knows that name.
    static Status invalid(std::string reason) {
        return Status(Code::Invalid, {}, std::move(reason));
    }

    bool ok() const { return code_ == Code::Ok; }
    Code code() const { return code_; }
    const std::string& path() const { return path_; }
    // The system's reason ("No space left on device") or the refusal's sentence.
    const std::string& reason() const { return reason_; }
    // The system's error number (errno), or 0 when the failure did not come from the system.
    int systemError() const { return systemError_; }
    Stage stage() const { return code_ == Code::CannotWrite ? Stage::Write : Stage::Open; }

    // In English, for trz-cli: "cannot write 'PATH': REASON", "cannot read 'PATH': REASON", or
    // the usage error's or the refused value's reason; empty for success.
    std::string message() const {
        switch (code_) {
            case Code::Ok:
                return {};
            case Code::CannotCreate:
            case Code::CannotWrite:
                return "cannot write " + quotedPath() + ": " + reason_;
            case Code::CannotRead:
                return "cannot read " + quotedPath() + ": " + reason_;
            case Code::Cancelled:
                return "writing " + quotedPath() + " was cancelled";
            case Code::Usage:
            case Code::Invalid:
                break;
        }
        return reason_;
    }

private:
    std::string quotedPath() const;
    // A failure the system gave no number for still says something.
    static constexpr int kUnknownError = EIO;
    static std::string reasonFor(int error) {
        return std::strerror(error != 0 ? error : kUnknownError);
    }

    Status() = default;
    Status(Code code, std::string path, std::string reason)
        : code_(code), path_(std::move(path)), reason_(std::move(reason)) {}

    Code code_ = Code::Ok;
    std::string path_;
    std::string reason_;
    int systemError_ = 0;
};

// The text with its control characters written as escapes: a C0 byte or DEL as "\x1b", a C1
// character in UTF-8 as "\u009b". A value echoed in a message may come from a hostile file or
// argument, and raw it could retitle or clear the terminal the message is shown on.
inline std::string escapedText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F) {
            result.append("\\x").push_back(kHex[byte >> 4]);
            result.push_back(kHex[byte & 0xF]);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            result.append("\\u00").push_back(kHex[next >> 4]);
            result.push_back(kHex[next & 0xF]);
            ++i;
        } else {
            result.push_back(char(byte));
        }
    }
    return result;
}

// text between single quotes, as refusals name what they refuse: "'25:61' is not a time";
// control characters escaped (escapedText).
inline std::string quoted(std::string_view text) {
    // Appended, not "'" + std::string(text): GCC 12 sees an overlapping copy in inserting at the
    // front of a temporary.
    std::string result(1, '\'');
    result.append(escapedText(text)).push_back('\'');
    return result;
}

inline std::string Status::quotedPath() const {
    return trz::quoted(path_);
}

// A value, or the status that says why there is none. Kept beside Status because it carries
// the value read or parsed; value is default-constructed whenever status is not ok.
template <typename T>
struct [[nodiscard]] Result {
    Status status = Status::success();
    T value{};

    bool ok() const { return status.ok(); }
};

}  // namespace trz
