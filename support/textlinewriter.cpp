#include "textlinewriter.h"

#include <utility>

namespace trz {

TextLineWriter::TextLineWriter(Output output, std::size_t bufferBytes)
    : output_(std::move(output)), limit_(bufferBytes) {
    buffer_.reserve(limit_ + 256);
}

void TextLineWriter::appendJoined(std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) buffer_.append(piece);
    buffer_.append("\r\n");
    if (buffer_.size() >= limit_) flush();
}

void TextLineWriter::flush() {
    if (!failed_ && !buffer_.empty() && !output_(buffer_)) failed_ = true;
    buffer_.clear();
}

bool TextLineWriter::finish() {
    flush();
    return !failed_;
}

}  // namespace trz
