#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trz {

// Why a line of pasted or dropped text cannot become a team name.
struct NameLineRefusal {
    enum class Reason {
        Unrepresentable,  // a character Windows-1251 has no byte for
        ControlCharacter  // C0 or C1 control, or DEL (a tab only ends the first cell)
    };
    Reason reason = Reason::Unrepresentable;
    std::size_t line = 0;    // 1-based, counting every line of the text
    char32_t character = 0;  // the refused code point (U+FFFD for invalid UTF-8)
};

// Team names read from UTF-8 text, in Windows-1251, or the first line that was refused (then
// names is empty: nothing of the text may be used).
struct NameLines {
    std::vector<std::string> names;
    bool refused = false;
    NameLineRefusal refusal;
};

// Splits text (UTF-8: a spreadsheet column, tab-separated rows, a text editor's lines) into one
// name a line. Lines end at CR LF, CR or LF; a tab ends a line's name (a row's first cell is
// kept); lines after the last one holding anything but spaces are dropped, blank lines before
// it give empty names. A character Windows-1251 cannot hold, invalid UTF-8 or a control
// character refuses the whole text, naming the first such line.
NameLines splitNameLines(std::string_view utf8);

}  // namespace trz
