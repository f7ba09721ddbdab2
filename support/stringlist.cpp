/*
 * Keeps every line's bytes back to back in one string, with a parallel vector holding where each
 * line ends. append and appendJoined add bytes and then record the new end, which is all
 * operator[] needs to cut a line back out. toText and fromText turn the list into CR LF text and
 * back, splitting by the shared forEachTextLine rule.
 */
#include "stringlist.h"

#include <cstring>

namespace trz {

StringList::StringList(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) append(line);
}

void StringList::append(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
}

void StringList::appendJoined(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (std::string_view piece : pieces) length += piece.size();
    std::size_t at = bytes_.size();
    bytes_.resize(at + length);  // one size check for the whole line
    for (std::string_view piece : pieces) {
        // An empty piece is skipped because its data() may be null, and memcpy must not be given a
        // null pointer even for zero bytes.
        if (!piece.empty()) std::memcpy(bytes_.data() + at, piece.data(), piece.size());
        at += piece.size();
    }
    ends_.push_back(bytes_.size());
}

void StringList::reserve(std::size_t lines, std::size_t bytes) {
    ends_.reserve(lines);
    bytes_.reserve(bytes);
}

void StringList::clear() {
    bytes_.clear();
    ends_.clear();
}

std::string_view StringList::operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_).substr(begin, ends_[index] - begin);
}

std::string StringList::toText() const {
    std::string text;
    // Reserves two extra bytes per line for the CR LF that follows each one.
    text.reserve(bytes_.size() + 2 * ends_.size());
    for (std::string_view line : *this) {
        text.append(line);
        text.append("\r\n");
    }
    return text;
}

std::vector<std::string> StringList::toVector() const {
    return std::vector<std::string>(begin(), end());
}

StringList StringList::fromText(std::string_view text) {
    StringList list;
    forEachTextLine(text, [&list](std::string_view line) { list.append(line); });
    return list;
}

}  // namespace trz
