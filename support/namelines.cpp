#include "namelines.h"

#include <algorithm>

#include "codepage.h"
#include "stringlist.h"

namespace trz {

namespace {

bool isBlank(std::string_view cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) { return c == ' '; });
}

// The code point starting at offset (a valid or invalid UTF-8 sequence) and its length.
char32_t codePointAt(std::string_view text, std::size_t offset, std::size_t* length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    std::size_t count = lead < 0x80    ? 1
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC0 ? 2
                                       : 0;
    *length = 1;
    if (count == 0 || offset + count > text.size()) return 0xFFFD;
    char32_t value = count == 1 ? lead : lead & (0x7F >> count);
    for (std::size_t i = 1; i < count; ++i) {
        if ((byte(offset + i) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (byte(offset + i) & 0x3F);
    }
    *length = count;
    return value;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The first control character of a cell, as an offset, or npos.
std::size_t firstControl(std::string_view cell) {
    for (std::size_t i = 0; i < cell.size();) {
        std::size_t length = 1;
        if (isControl(codePointAt(cell, i, &length))) return i;
        i += length;
    }
    return std::string_view::npos;
}

}  // namespace

NameLines splitNameLines(std::string_view utf8) {
    std::vector<std::string_view> cells;
    forEachTextLine(utf8, [&cells](std::string_view line) { cells.push_back(line); });
    for (std::string_view& cell : cells) cell = cell.substr(0, cell.find('\t'));
    while (!cells.empty() && isBlank(cells.back())) cells.pop_back();

    NameLines result;
    result.names.reserve(cells.size());
    for (std::size_t line = 0; line < cells.size(); ++line) {
        const std::string_view cell = cells[line];
        Utf8ToAnsiError error{};
        std::optional<std::string> name = utf8ToAnsi(cell, &error);
        const std::size_t control = firstControl(cell);
        if (name && control == std::string_view::npos) {
            result.names.push_back(std::move(*name));
            continue;
        }
        const bool controlFirst =
            control != std::string_view::npos && (name || control <= error.offset);
        const std::size_t offset = controlFirst ? control : error.offset;
        std::size_t length = 1;
        result.refused = true;
        result.refusal.reason = controlFirst ? NameLineRefusal::Reason::ControlCharacter
                                             : NameLineRefusal::Reason::Unrepresentable;
        result.refusal.line = line + 1;
        result.refusal.character = codePointAt(cell, offset, &length);
        result.names.clear();
        return result;
    }
    return result;
}

}  // namespace trz
