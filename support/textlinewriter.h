#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace trz {

// Writes lines as text, each followed by CR LF, through a buffer to an output function, so a
// listing of millions of lines goes out without ever being held whole. A line sink like
// StringList (append, appendJoined).
class TextLineWriter {
public:
    // Takes a chunk of text; returns false when it could not be written.
    using Output = std::function<bool(std::string_view)>;

    explicit TextLineWriter(Output output, std::size_t bufferBytes = std::size_t(1) << 20);

    void append(std::string_view line) { appendJoined({line}); }
    void appendJoined(std::initializer_list<std::string_view> pieces);
    // Hands out what is still buffered. False when any output failed; once one has failed,
    // nothing more is handed out.
    bool finish();
    // True once an output has failed: the rest need not be formatted (see lineSinkFailed).
    bool failed() const { return failed_; }

private:
    void flush();

    Output output_;
    std::string buffer_;
    std::size_t limit_;
    bool failed_ = false;
};

}  // namespace trz
