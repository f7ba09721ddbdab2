#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace trz {

// Copies n bytes by a few moves of fixed size rather than a call to memcpy: the pieces lines are
// made of are short, and a call per piece was a fifth of a listing's time. A long piece goes to
// memcpy. Reads only [from, from + n) and writes only [to, to + n), which must not overlap; for
// n == 0 neither pointer is used.
[[gnu::always_inline]] inline void copyShort(char* to, const char* from, std::size_t n) {
    const auto twoMoves = [&](auto word) {
        constexpr std::size_t size = sizeof word;
        decltype(word) last;
        std::memcpy(&word, from, size);
        std::memcpy(&last, from + n - size, size);
        std::memcpy(to, &word, size);
        std::memcpy(to + n - size, &last, size);
    };
    struct Block {
        std::uint64_t a, b;
    };
    if (n > 32) {
        std::memcpy(to, from, n);
    } else if (n >= 16) {
        twoMoves(Block{});
    } else if (n >= 8) {
        twoMoves(std::uint64_t{});
    } else if (n >= 4) {
        twoMoves(std::uint32_t{});
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// How a line of text ends: CR LF, the program's own files' way and what CSV and iCalendar ask
// for, or LF, the way of text on Linux.
enum class LineEnd { CrLf, Lf };

// Writes lines as text, each followed by its line end (CR LF unless told otherwise), through a
// buffer to an output function, so a listing of millions of lines goes out without ever being
// held whole. A line sink like StringList (append, appendJoined). The buffer is allocated once,
// reused for every chunk and never cleared byte by byte; lines are written straight into it. A
// line longer than the buffer grows it.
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
    // ("First - " and "Second").
    void appendLine(std::string_view first, std::string_view second) {
        char* at = at_;
        // Room for a CR LF either way: one comparison, whichever the line end.
        if (first.size() + second.size() + 2 > std::size_t(end_ - at)) {
            makeRoom(first.size() + second.size() + 2);
            at = at_;
        }
        copyShort(at, first.data(), first.size());
        at += first.size();
        copyShort(at, second.data(), second.size());
        at += second.size();
        at[0] = lineEndFirst_;
        at[1] = '\n';  // overwritten by the next line when the line end is LF alone
        at_ = at + lineEndSize_;
        if (at_ >= flushAt_) flush();
    }
    // Where the next line goes and how far lines may start, for BlockLines: a caller's own loop
    // may write lines straight into the buffer while its cursor is below the limit, each at most
    // kSlack bytes long, and hands the cursor back with advance() before anything else is
    // written or once it has reached the limit.
    char* cursor() const { return at_; }
    const char* cursorLimit() const { return flushAt_; }
    void advance(char* at) {
        at_ = at;
        if (at_ >= flushAt_) flush();
    }
    LineEnd lineEnd() const { return lineEndSize_ == 2 ? LineEnd::CrLf : LineEnd::Lf; }
    // Hands out what is still buffered. False when any output failed; once one has failed,
    // nothing more is handed out.
    bool finish();
    // True once an output has failed: the rest need not be formatted (see lineSinkFailed).
    bool failed() const { return failed_; }

    // Small enough to stay in the processor's cache and to cost few fresh pages, large enough
    // that the output's calls are few.
    static constexpr std::size_t kDefaultBufferBytes = std::size_t(128) << 10;
    // Room past the flush limit, so that ordinary lines never wait for a flush to fit.
    static constexpr std::size_t kSlack = 4096;

private:
    void flush();
    void makeRoom(std::size_t size);

    Output output_;
    std::unique_ptr<char[]> buffer_;
    std::size_t limit_;  // bytes buffered before they are handed out
    char* at_;           // where the next line goes
    char* flushAt_;      // flushed once the lines reach this far
    char* end_;          // the buffer's end
    char lineEndFirst_;
    std::size_t lineEndSize_;
    bool failed_ = false;
};

// Lines of two pieces that already hold their line end, each copied as one block of Span bytes,
// whatever its size, written into a TextLineWriter's buffer through a cursor of their own: the
// game lines of a listing, whose pieces are prepared once per team. A loop that writes millions
// of them keeps the cursor in a register, where the writer's own would be read and written again
// around every line, since the bytes written could be anything. Between take() and release()
// nothing else may be written to the writer.
template <std::size_t Span>
class BlockLines {
public:
    explicit BlockLines(TextLineWriter& sink) : sink_(sink) { take(); }

    // Span bytes must be readable at first and at second, and each size must be at most Span;
    // what a block copies past its piece is overwritten by the next piece or lies past the line,
    // never handed out.
    void write(const char* first, std::size_t firstSize, const char* second,
               std::size_t secondSize) {
        std::memcpy(at_, first, Span);
        at_ += firstSize;
        std::memcpy(at_, second, Span);
        at_ += secondSize;
        if (at_ >= limit_) {
            sink_.advance(at_);
            take();
        }
    }
    // Hands the lines written so far to the writer, so that other lines can follow them.
    void release() { sink_.advance(at_); }
    // Takes the cursor back after other lines.
    void take() {
        at_ = sink_.cursor();
        limit_ = sink_.cursorLimit();
    }

private:
    // A line starts below the limit and ends within the room past it.
    static_assert(2 * Span <= TextLineWriter::kSlack);
    TextLineWriter& sink_;
    char* at_;
    const char* limit_;
};

}  // namespace trz
