#include "namelines.h"

#include <cstring>
#include <optional>

namespace trz {

namespace {

constexpr char kQuote = '"';

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// The length of the line break at text[at] (CR LF is one break), 0 when there is none.
std::size_t breakLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || !isLineBreak(text[at])) return 0;
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// One cell of the text: a line's first cell, or a quoted cell that may span lines.
struct Cell {
    std::string_view raw;  // quoted: between the quotes, doubled quotes and breaks still in it
    bool quoted = false;
    std::size_t line = 0;  // 1-based line the cell starts on
};

// Reads the rows' first cells one after the other; the position only moves forwards. A row's
// other cells are stepped over as a spreadsheet writes them, so that a quoted one with line
// breaks does not become rows of its own. Every scan for a closing quote stops at the first
// quote that is not doubled, so the text is read in about linear time.
class CellReader {
public:
    explicit CellReader(std::string_view text) : text_(text) {}

    bool next(Cell& cell) {
        if (at_ >= text_.size()) return false;
        cell.line = line_;
        if (!readQuoted(cell)) {
            const std::size_t end = cellEnd(at_);
            cell.raw = text_.substr(at_, end - at_);
            cell.quoted = false;
            at_ = end;
        }
        // The rest of the row: cells after tabs, up to the line break.
        while (at_ < text_.size() && text_[at_] == '\t') {
            ++at_;
            Cell other;
            if (!readQuoted(other)) at_ = cellEnd(at_);
        }
        at_ += breakLength(text_, at_);
        ++line_;
        return true;
    }

private:
    // Where a cell that is not quoted ends: at a tab, a line break or the end of the text.
    std::size_t cellEnd(std::size_t from) const {
        for (std::size_t i = from; i < text_.size(); ++i) {
            if (text_[i] == '\t' || isLineBreak(text_[i])) return i;
        }
        return text_.size();
    }

    // Reads a quoted cell at the position when there is one there: a quote, and a closing quote
    // followed by a tab, a line break or the end of the text.
    bool readQuoted(Cell& cell) {
        if (at_ >= text_.size() || text_[at_] != kQuote) return false;
        std::size_t i = at_ + 1;
        for (;;) {
            const void* found = std::memchr(text_.data() + i, kQuote, text_.size() - i);
            if (!found) return false;
            i = std::size_t(static_cast<const char*>(found) - text_.data());
            if (i + 1 < text_.size() && text_[i + 1] == kQuote) {
                i += 2;
                continue;
            }
            break;
        }
        const std::size_t close = i;
        if (close + 1 < text_.size() && text_[close + 1] != '\t' &&
            !isLineBreak(text_[close + 1])) {
            return false;
        }
        cell.raw = text_.substr(at_ + 1, close - at_ - 1);
        cell.quoted = true;
        for (std::size_t j = 0; j < cell.raw.size();) {
            const std::size_t length = breakLength(cell.raw, j);
            line_ += length > 0 ? 1 : 0;
            j += length > 0 ? length : 1;
        }
        at_ = close + 1;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
};

// Walks the characters of a cell as a name holds them: in a quoted cell a doubled quote is one
// quote and a line break is a space. each(byte) gets the Windows-1251 byte of every character;
// the first character that cannot be in a name stops the walk and is returned, with its line.
template <class Each>
std::optional<NameLineRefusal> forEachCharacter(const Cell& cell, TextEncoding encoding,
                                                Each each) {
    using Reason = NameLineRefusal::Reason;
    const std::string_view raw = cell.raw;
    std::size_t line = cell.line;
    for (std::size_t at = 0; at < raw.size();) {
        if (cell.quoted) {
            if (const std::size_t length = breakLength(raw, at); length > 0) {
                each(' ');
                ++line;
                at += length;
                continue;
            }
            if (raw[at] == kQuote) ++at;  // the first of a doubled quote
        }
        std::size_t length = 1;
        char32_t character;
        std::optional<char> byte;
        if (encoding == TextEncoding::Ansi) {
            byte = raw[at];
            character = ansiCharacter(static_cast<unsigned char>(raw[at]));
        } else if (static_cast<unsigned char>(raw[at]) < 0x80) {
            byte = raw[at];
            character = char32_t(static_cast<unsigned char>(raw[at]));
        } else {
            character = decodeUtf8(raw, at, &length);
            if (character == kNotUtf8) return NameLineRefusal{Reason::NotUtf8, line, 0xFFFD};
            byte = ansiByte(character);
        }
        if (isControlCharacter(character))
            return NameLineRefusal{Reason::ControlCharacter, line, character};
        if (!byte) return NameLineRefusal{Reason::Unrepresentable, line, character};
        each(*byte);
        at += length;
    }
    return std::nullopt;
}

}  // namespace

NameLines splitNameLines(std::string_view text, TextEncoding encoding) {
    NameLines result;
    // First the whole text is checked and the names counted, up to the last one that is not
    // blank; only then are the names made.
    std::size_t kept = 0;
    std::size_t count = 0;
    Cell cell;
    for (CellReader cells(text); cells.next(cell);) {
        ++count;
        bool blank = true;
        result.refusal = forEachCharacter(cell, encoding, [&](char c) { blank &= c == ' '; });
        if (result.refusal) return result;
        if (!blank) kept = count;
    }
    result.names.reserve(kept);
    CellReader cells(text);
    for (std::size_t i = 0; i < kept && cells.next(cell); ++i) {
        std::string& name = result.names.emplace_back();
        name.reserve(cell.raw.size());
        forEachCharacter(cell, encoding, [&](char c) { name.push_back(c); });
    }
    return result;
}

}  // namespace trz
