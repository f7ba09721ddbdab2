#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace trz {

// Calls line(view) for every line of text: lines end at CR LF, a lone CR or a lone LF, and a
// final line break gives no extra line. The one rule every reader of text lines follows.
template <class Line>
void forEachTextLine(std::string_view text, Line line) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        line(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) line(text.substr(start));
}

// An ordered list of single-byte lines kept in one buffer, so a listing of millions of lines
// costs one allocation for the text and one for the offsets instead of one per line.
// Lines are appended only; reading hands out views that stay valid until the next append.
class StringList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const StringList* list, std::size_t index) : list_(list), index_(index) {}
        std::string_view operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            auto old = *this;
            ++index_;
            return old;
        }
        difference_type operator-(const const_iterator& other) const {
            return difference_type(index_) - difference_type(other.index_);
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const StringList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    StringList() = default;
    StringList(std::initializer_list<std::string_view> lines);

    void append(std::string_view line);
    // Appends one line made of the pieces, in order, without building a temporary string.
    void appendJoined(std::initializer_list<std::string_view> pieces);
    void reserve(std::size_t lines, std::size_t bytes);
    void clear();

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t index) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Bytes of all lines together, line breaks not counted.
    std::size_t textBytes() const { return bytes_.size(); }
    // The lines as text: every line followed by CR LF, the last one too.
    std::string toText() const;
    std::vector<std::string> toVector() const;

    // Splits text into lines at CR LF, a lone CR or a lone LF; a final break adds no line.
    static StringList fromText(std::string_view text);

    friend bool operator==(const StringList& a, const StringList& b) {
        return a.ends_ == b.ends_ && a.bytes_ == b.bytes_;
    }

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;  // end offset of each line in bytes_
};

}  // namespace trz
