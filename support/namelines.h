#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"

namespace trz {

// Why a line of text cannot become a team name.
struct NameLineRefusal {
    enum class Reason {
        Unrepresentable,   // a character Windows-1251 has no byte for
        ControlCharacter,  // C0 or C1 control, or DEL (a tab only ends the first cell)
        NotUtf8            // bytes that are not UTF-8 (character is then U+FFFD)
    };
    Reason reason = Reason::Unrepresentable;
    std::size_t line = 0;    // 1-based, counting every line of the text
    char32_t character = 0;  // the refused code point
};

// Team names read from text, in Windows-1251, or the first line that was refused (then names is
// empty: nothing of the text may be used). Not a Result<T>: the refusal carries a line, a code
// point and a reason that each face words in its own way (the window in Russian with the
// character shown, trz-cli in English with "U+XXXX" and the encoding it read), which a Status's
// path and English reason cannot hold.
struct NameLines {
    std::vector<std::string> names;
    std::optional<NameLineRefusal> refusal;  // set when the text was refused
};

// The one rule for team names in text, wherever the text comes from (a paste, a dropped file, a
// text file named on a command line, trz-cli's text input): a spreadsheet column, tab-separated
// rows, a text editor's lines.
//
// One name a line; lines end at CR LF, CR or LF, and a final line break adds no name. A tab ends
// a line's name (a row's first cell is kept; what follows it is not looked at). A cell that a
// spreadsheet quoted - a double quote first, its closing double quote followed by a tab or the
// end of the line - is one name even across line breaks: the quotes go, a doubled double quote
// inside stands for one, and each line break inside becomes a space. A line that only looks
// quoted (nothing closes it, or text follows the closing quote) is a name as it stands.
// Lines after the last one holding anything but spaces are dropped; blank lines before it give
// empty names. A control character, a character Windows-1251 cannot hold or bytes that are not
// UTF-8 refuse the whole text, naming the line where the first such character stands.
//
// The text is checked whole before any name is made, so a refused text costs no memory beyond
// itself. Windows-1251 text holds every character; its control bytes are refused alike.
NameLines splitNameLines(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);

}  // namespace trz
