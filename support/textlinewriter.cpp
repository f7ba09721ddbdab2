#include "textlinewriter.h"

#include <utility>

namespace trz {

TextLineWriter::TextLineWriter(Output output, LineEnd lineEnd, std::size_t bufferBytes)
    : output_(std::move(output)),
      buffer_(new char[bufferBytes + kSlack]),  // not zero-filled: only what is written is read
      limit_(bufferBytes),
      at_(buffer_.get()),
      flushAt_(buffer_.get() + bufferBytes),
      end_(buffer_.get() + bufferBytes + kSlack),
      lineEndFirst_(lineEnd == LineEnd::CrLf ? '\r' : '\n'),
      lineEndSize_(lineEnd == LineEnd::CrLf ? 2 : 1) {}

void TextLineWriter::appendJoined(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 2;
    for (std::string_view piece : pieces) size += piece.size();
    if (size > std::size_t(end_ - at_)) makeRoom(size);
    char* at = at_;
    for (std::string_view piece : pieces) {
        copyShort(at, piece.data(), piece.size());
        at += piece.size();
    }
    at[0] = lineEndFirst_;
    at[1] = '\n';
    at_ = at + lineEndSize_;
    if (at_ >= flushAt_) flush();
}

void TextLineWriter::makeRoom(std::size_t size) {
    flush();
    if (size <= std::size_t(end_ - at_)) return;
    // A line longer than the whole buffer: a buffer of its size.
    buffer_.reset(new char[size]);
    at_ = buffer_.get();
    flushAt_ = at_ + limit_;
    end_ = at_ + size;
}

void TextLineWriter::flush() {
    const std::size_t used = std::size_t(at_ - buffer_.get());
    if (!failed_ && used > 0 && !output_(std::string_view(buffer_.get(), used))) failed_ = true;
    at_ = buffer_.get();
}

bool TextLineWriter::finish() {
    flush();
    return !failed_;
}

}  // namespace trz
