#include "exportics.h"

namespace trz {

void appendIcsText(std::string& out, std::string_view ansi) {
    std::size_t plain = 0;  // start of the bytes not yet appended
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(ansi[i]);
        const bool control = c < 0x20 || c == 0x7F;
        if (!control && c != '\\' && c != ';' && c != ',') continue;
        if (c == '\t') continue;
        AppendUtf8(out, ansi.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '\\':
                out.append("\\\\");
                break;
            case ';':
                out.append("\\;");
                break;
            case ',':
                out.append("\\,");
                break;
            case '\r':
                if (i + 1 < ansi.size() && ansi[i + 1] == '\n') ++i, ++plain;
                out.append("\\n");
                break;
            case '\n':
                out.append("\\n");
                break;
            default:
                out.append("\xEF\xBF\xBD");  // U+FFFD
        }
    }
    AppendUtf8(out, ansi.substr(plain));
}

void appendFolded(std::string& out, std::string_view contentLine) {
    std::size_t limit = ics::kLineOctets;
    while (contentLine.size() > limit) {
        // Back off to the start of the character the limit falls in (continuation bytes are
        // 10xxxxxx); a character is at most 4 octets, so some always fit.
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(contentLine[cut]) & 0xC0) == 0x80) --cut;
        out.append(contentLine.substr(0, cut));
        out.append("\r\n ");
        contentLine.remove_prefix(cut);
        limit = ics::kLineOctets - 1;  // the leading space counts
    }
    out.append(contentLine);
}

std::string UidPrefix(std::uint64_t identity) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string prefix(17, '-');
    for (int i = 15; i >= 0; --i, identity >>= 4) prefix[std::size_t(i)] = kHex[identity & 0xF];
    return prefix;
}

}  // namespace trz
