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

// Reads one line item by item; the position only moves forwards.
class CommaTextReader {
public:
    explicit CommaTextReader(std::string_view line) : line_(line.substr(0, line.find('\0'))) {}

    std::vector<std::string> items() {
        std::vector<std::string> items;
        skipBlanks();
        while (pos_ < line_.size()) {
            items.push_back(line_[pos_] == kQuote ? quotedItem() : bareItem());
            skipBlanks();
            if (pos_ < line_.size() && line_[pos_] == kComma) {
                if (pos_ + 1 == line_.size()) items.emplace_back();
                ++pos_;
                skipBlanks();
            }
        }
        return items;
    }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
    }

    std::string quotedItem() {
        std::string item;
        ++pos_;  // the opening quote
        while (pos_ < line_.size()) {
            const std::size_t quote = line_.find(kQuote, pos_);
            if (quote == std::string_view::npos) break;  // unclosed: the rest of the line
            item.append(line_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            if (pos_ >= line_.size() || line_[pos_] != kQuote) return item;
            item.push_back(kQuote);  // a doubled quote stands for one
            ++pos_;
        }
        item.append(line_.substr(pos_));
        pos_ = line_.size();
        return item;
    }

    std::string bareItem() {
        const std::size_t start = pos_;
        while (pos_ < line_.size() && line_[pos_] != kComma &&
               static_cast<unsigned char>(line_[pos_]) > 32) {
            ++pos_;
        }
        return std::string(line_.substr(start, pos_ - start));
    }

    std::string_view line_;
    std::size_t pos_ = 0;
};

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

std::vector<std::string> readCommaText(std::string_view line) {
    return CommaTextReader(line).items();
}

}  // namespace trz
