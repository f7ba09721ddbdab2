#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trz {

// Comma text: a list of single-byte texts as one line, and back.
//
// Writing: a list of exactly one empty item is written as "" (two double quotes). Otherwise the
// items are joined with commas; an item holding a double quote, a comma or any byte 1..32 is
// put between double quotes with its double quotes doubled; every other item, the empty one
// among several included, is written bare.
std::string writeCommaText(std::span<const std::string> items);
std::string writeCommaText(std::span<const std::string_view> items);
std::string writeCommaText(std::initializer_list<std::string_view> items);

// Reading: blanks (bytes 1..32) around items are dropped. A quoted item runs to the next double
// quote that is not doubled, a doubled one standing for one double quote; without its closing
// quote it takes the rest of the line; text right after the closing quote starts a new item.
// A bare item runs to the first comma or byte 0..32. A comma as the very last byte adds an empty
// item; two commas in a row give an empty item between them; an empty line gives no item.
// A byte 0 ends the line.
//
// For every list of items without a byte 0, readCommaText(writeCommaText(items)) == items.
std::vector<std::string> readCommaText(std::string_view line);

// Reads a line's items one at a time, as readCommaText reads them, so a long line can be
// checked or counted without holding its items. The line must outlive the reader.
class CommaItems {
public:
    explicit CommaItems(std::string_view line);

    // The next item into item; false when the line has no more items.
    bool next(std::string& item) { return advance(&item); }
    // Steps over the next item without copying it; false when there is none.
    bool skip() { return advance(nullptr); }

private:
    bool advance(std::string* item);
    void skipBlanks();
    void quotedItem(std::string* item);
    void bareItem(std::string* item);

    std::string_view line_;
    std::size_t pos_ = 0;
    bool pendingEmpty_ = false;  // a comma ended the line: one more, empty, item
};

// The number of items readCommaText would give for the line, counted without making them.
std::size_t countCommaItems(std::string_view line);

}  // namespace trz
