#include "terminaltext.h"

namespace trz {

void TerminalText::appendEscaped(unsigned char byte, const char* prefix) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_.append(prefix);
    out_.push_back(kHex[byte >> 4]);
    out_.push_back(kHex[byte & 0xF]);
}

const std::string& TerminalText::escape(std::string_view piece) {
    out_.clear();
    for (char c : piece) {
        const auto byte = static_cast<unsigned char>(c);
        if (heldLead_) {
            heldLead_ = false;
            if (byte >= 0x80 && byte <= 0x9F) {
                appendEscaped(byte, "\\u00");
                continue;
            }
            out_.push_back('\xC2');
        }
        if (encoding_ == TextEncoding::Utf8 && byte == 0xC2) {
            heldLead_ = true;
        } else if ((byte < 0x20 && c != '\r' && c != '\n') || byte == 0x7F ||
                   (encoding_ == TextEncoding::Ansi && isControlCharacter(ansiCharacter(byte)) &&
                    byte >= 0x80)) {
            appendEscaped(byte, "\\x");
        } else {
            out_.push_back(c);
        }
    }
    return out_;
}

const std::string& TerminalText::finish() {
    out_.clear();
    if (heldLead_) out_.push_back('\xC2');
    heldLead_ = false;
    return out_;
}

}  // namespace trz
