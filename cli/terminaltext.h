#pragma once

#include <string>
#include <string_view>

#include "support/codepage.h"

namespace trz {

// Text on its way to a terminal with the control characters a name brought shown as escapes
// ("\x1b", "\u009b" in UTF-8, "\x98" in windows-1251), as a message shows them: a team list may
// hold any byte, and a terminal would obey ESC, BEL or a C1 control instead of showing it. Line
// ends stay as they are. Output to a file or a pipe is never passed through here: it gets the
// exact bytes.
class TerminalText {
public:
    explicit TerminalText(TextEncoding encoding) : encoding_(encoding) {}

    // The piece, escaped; a UTF-8 lead byte at its end waits for the next piece, since the
    // character it starts may be a control character.
    const std::string& escape(std::string_view piece);
    // What is still held back, at the end of the text.
    const std::string& finish();

private:
    void appendEscaped(unsigned char byte, const char* prefix);

    TextEncoding encoding_;
    bool heldLead_ = false;  // a C2 byte ended the last piece
    std::string out_;
};

}  // namespace trz
