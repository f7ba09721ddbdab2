#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace trz {

// Writes lines as text, each followed by CR LF, through a buffer to an output function, so a
// listing of millions of lines goes out without ever being held whole. A line sink like
// StringList (append, appendJoined). The buffer is allocated once and never cleared byte by
// byte; a line longer than the buffer grows it.
class TextLineWriter {
public:
    // Takes a chunk of text; returns false when it could not be written.
    using Output = std::function<bool(std::string_view)>;

    explicit TextLineWriter(Output output, std::size_t bufferBytes = std::size_t(1) << 20);

    void append(std::string_view line) { appendJoined({line}); }
    void appendJoined(std::initializer_list<std::string_view> pieces);
    // Appends text as it stands, line breaks included: for writers that keep whole pieces of
    // lines ready ("First - ", "Second" CR LF).
    void appendText(std::string_view first, std::string_view second = {}) {
        const std::size_t size = first.size() + second.size();
        if (size > capacity_ - used_) makeRoom(size);
        // An empty view may carry no address, which memcpy may not be given even for no bytes.
        if (!first.empty()) std::memcpy(buffer_.get() + used_, first.data(), first.size());
        if (!second.empty()) {
            std::memcpy(buffer_.get() + used_ + first.size(), second.data(), second.size());
        }
        used_ += size;
        if (used_ >= limit_) flush();
    }
    // Hands out what is still buffered. False when any output failed; once one has failed,
    // nothing more is handed out.
    bool finish();
    // True once an output has failed: the rest need not be formatted (see lineSinkFailed).
    bool failed() const { return failed_; }

private:
    void flush();
    void makeRoom(std::size_t size);

    Output output_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t capacity_;
    std::size_t limit_;  // flushed once this much is buffered
    bool failed_ = false;
};

}  // namespace trz
