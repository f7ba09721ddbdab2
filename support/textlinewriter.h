#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace trz {

// How a line of text ends: CR LF, the program's own files' way and what CSV and iCalendar ask
// for, or LF, the way of text on Linux.
enum class LineEnd { CrLf, Lf };

// Writes lines as text, each followed by its line end (CR LF unless told otherwise), through a
// buffer to an output function, so a listing of millions of lines goes out without ever being
// held whole. A line sink like StringList (append, appendJoined). The buffer is allocated once,
// reused for every chunk and never cleared byte by byte; a line longer than the buffer grows it.
class TextLineWriter {
public:
    // Takes a chunk of text; returns false when it could not be written.
    using Output = std::function<bool(std::string_view)>;

    explicit TextLineWriter(Output output, std::size_t bufferBytes = kDefaultBufferBytes)
        : TextLineWriter(std::move(output), LineEnd::CrLf, bufferBytes) {}
    TextLineWriter(Output output, LineEnd lineEnd, std::size_t bufferBytes = kDefaultBufferBytes);

    void append(std::string_view line) { appendLine(line, {}); }
    void appendJoined(std::initializer_list<std::string_view> pieces);
    // One line of two pieces, and its line end: the common case of a listing's game line
    // ("First - " and "Second"), written straight into the buffer.
    void appendLine(std::string_view first, std::string_view second) {
        const std::size_t size = first.size() + second.size() + lineEndSize_;
        if (size > capacity_ - used_) makeRoom(size);
        char* at = buffer_.get() + used_;
        // An empty view may carry no address, which memcpy may not be given even for no bytes.
        if (!first.empty()) std::memcpy(at, first.data(), first.size());
        at += first.size();
        if (!second.empty()) std::memcpy(at, second.data(), second.size());
        at += second.size();
        at[0] = lineEnd_[0];
        at[lineEndSize_ - 1] = '\n';
        used_ += size;
        if (used_ >= limit_) flush();
    }
    // Hands out what is still buffered. False when any output failed; once one has failed,
    // nothing more is handed out.
    bool finish();
    // True once an output has failed: the rest need not be formatted (see lineSinkFailed).
    bool failed() const { return failed_; }

    static constexpr std::size_t kDefaultBufferBytes = std::size_t(1) << 20;

private:
    void flush();
    void makeRoom(std::size_t size);

    Output output_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t capacity_;
    std::size_t limit_;  // flushed once this much is buffered
    const char* lineEnd_;
    std::size_t lineEndSize_;
    bool failed_ = false;
};

}  // namespace trz
