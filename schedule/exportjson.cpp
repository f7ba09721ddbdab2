#include "exportjson.h"

namespace trz {

void appendJsonString(std::string& json, std::string_view ansi) {
    static constexpr char kHex[] = "0123456789abcdef";
    json.push_back('"');
    std::size_t plain = 0;  // start of the bytes not yet appended
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(ansi[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        AppendUtf8(json, ansi.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"':
                json.append("\\\"");
                break;
            case '\\':
                json.append("\\\\");
                break;
            case '\n':
                json.append("\\n");
                break;
            case '\r':
                json.append("\\r");
                break;
            case '\t':
                json.append("\\t");
                break;
            case '\b':
                json.append("\\b");
                break;
            case '\f':
                json.append("\\f");
                break;
            default:
                json.append("\\u00");
                json.push_back(kHex[c >> 4]);
                json.push_back(kHex[c & 0xF]);
        }
    }
    AppendUtf8(json, ansi.substr(plain));
    json.push_back('"');
}

}  // namespace trz
