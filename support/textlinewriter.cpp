#include "textlinewriter.h"

#include <utility>

namespace trz {

namespace {

// Room past the flush limit, so that ordinary lines never wait for a flush to fit.
constexpr std::size_t kSlack = 4096;

}  // namespace

TextLineWriter::TextLineWriter(Output output, LineEnd lineEnd, std::size_t bufferBytes)
    : output_(std::move(output)),
      buffer_(new char[bufferBytes + kSlack]),  // not zero-filled: only what is written is read
      capacity_(bufferBytes + kSlack),
      limit_(bufferBytes),
      lineEnd_(lineEnd == LineEnd::CrLf ? "\r\n" : "\n"),
      lineEndSize_(lineEnd == LineEnd::CrLf ? 2 : 1) {}

void TextLineWriter::appendJoined(std::initializer_list<std::string_view> pieces) {
    std::size_t size = lineEndSize_;
    for (std::string_view piece : pieces) size += piece.size();
    if (size > capacity_ - used_) makeRoom(size);
    char* at = buffer_.get() + used_;
    for (std::string_view piece : pieces) {
        if (piece.empty()) continue;  // an empty view may carry no address at all
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    }
    std::memcpy(at, lineEnd_, lineEndSize_);
    used_ += size;
    if (used_ >= limit_) flush();
}

void TextLineWriter::makeRoom(std::size_t size) {
    flush();
    if (size <= capacity_) return;
    buffer_.reset(new char[size]);
    capacity_ = size;
}

void TextLineWriter::flush() {
    if (!failed_ && used_ > 0 && !output_(std::string_view(buffer_.get(), used_))) failed_ = true;
    used_ = 0;
}

bool TextLineWriter::finish() {
    flush();
    return !failed_;
}

}  // namespace trz
