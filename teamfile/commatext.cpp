#include "commatext.h"

#include <algorithm>

namespace trz {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';

bool isBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 32;
}

bool needsQuotes(std::string_view item) {
    return std::any_of(item.begin(), item.end(),
                       [](char c) { return c == kQuote || c == kComma || isBlank(c); });
}

void appendItem(std::string& line, std::string_view item) {
    if (!needsQuotes(item)) {
        line.append(item);
        return;
    }
    line.push_back(kQuote);
    for (char c : item) {
        if (c == kQuote) line.push_back(kQuote);
        line.push_back(c);
    }
    line.push_back(kQuote);
}

template <class Items>
std::string writeItems(const Items& items) {
    if (items.size() == 1 && std::string_view(*items.begin()).empty()) {
        return std::string{kQuote, kQuote};
    }
    std::string line;
    bool first = true;
    for (std::string_view item : items) {
        if (!first) line.push_back(kComma);
        appendItem(line, item);
        first = false;
    }
    return line;
}

}  // namespace

std::string writeCommaText(std::span<const std::string> items) {
    return writeItems(items);
}

std::string writeCommaText(std::span<const std::string_view> items) {
    return writeItems(items);
}

std::string writeCommaText(std::initializer_list<std::string_view> items) {
    return writeItems(items);
}

CommaItems::CommaItems(std::string_view line) : line_(line.substr(0, line.find('\0'))) {
    skipBlanks();
}

bool CommaItems::advance(std::string* item) {
    if (pendingEmpty_) {
        pendingEmpty_ = false;
        if (item) item->clear();
        return true;
    }
    if (pos_ >= line_.size()) return false;
    if (line_[pos_] == kQuote) {
        quotedItem(item);
    } else {
        bareItem(item);
    }
    skipBlanks();
    if (pos_ < line_.size() && line_[pos_] == kComma) {
        if (pos_ + 1 == line_.size()) pendingEmpty_ = true;
        ++pos_;
        skipBlanks();
    }
    return true;
}

void CommaItems::skipBlanks() {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
}

void CommaItems::quotedItem(std::string* item) {
    if (item) item->clear();
    ++pos_;  // the opening quote
    while (pos_ < line_.size()) {
        const std::size_t quote = line_.find(kQuote, pos_);
        if (quote == std::string_view::npos) break;  // unclosed: the rest of the line
        if (item) item->append(line_.substr(pos_, quote - pos_));
        pos_ = quote + 1;
        if (pos_ >= line_.size() || line_[pos_] != kQuote) return;
        if (item) item->push_back(kQuote);  // a doubled quote stands for one
        ++pos_;
    }
    if (item) item->append(line_.substr(pos_));
    pos_ = line_.size();
}

void CommaItems::bareItem(std::string* item) {
    const std::size_t start = pos_;
    while (pos_ < line_.size() && line_[pos_] != kComma &&
           static_cast<unsigned char>(line_[pos_]) > 32) {
        ++pos_;
    }
    if (item) item->assign(line_.substr(start, pos_ - start));
}

std::vector<std::string> readCommaText(std::string_view line) {
    std::vector<std::string> items;
    CommaItems reader(line);
    std::string item;
    while (reader.next(item)) items.push_back(item);
    return items;
}

std::size_t countCommaItems(std::string_view line) {
    std::size_t count = 0;
    for (CommaItems reader(line); reader.skip();) ++count;
    return count;
}

}  // namespace trz
