#include "codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace trz {
namespace {

// The C library's converter (glibc's iconv); no table is written here by hand.
constexpr const char* kCodePage = "CP1251";

// The one byte the code page leaves unassigned, 0x98, stands for the control character of the
// same number (U+0098), as in Unicode's own mapping tables, so every byte has a character.
constexpr unsigned char kUnassigned = 0x98;

// The code page both ways, asked of iconv once for each of the 256 bytes and kept: converting
// through iconv character by character is far slower than looking the characters up.
class CodePage {
public:
    CodePage() {
        bool mapped[256] = {};
        // UCS-4LE is built into the C library; UTF-32LE would load a second converter module,
        // a quarter of a millisecond of every start of trz-cli.
        iconv_t cd = iconv_open("UCS-4LE", kCodePage);
        if (cd == iconv_t(-1)) throw std::runtime_error("no converter from CP1251");
        for (int byte = 0; byte < 256; ++byte) {
            char in = char(byte);
            unsigned char out[8] = {};
            char* inAt = &in;
            char* outAt = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const bool converted = iconv(cd, &inAt, &inLeft, &outAt, &outLeft) != std::size_t(-1) &&
                                   sizeof out - outLeft == 4;
            mapped[byte] = converted || byte == kUnassigned;
            characters_[byte] =
                converted
                    ? char32_t(out[0] | out[1] << 8 | out[2] << 16 | std::uint32_t(out[3]) << 24)
                : mapped[byte] ? char32_t(byte)
                               : char32_t(0xFFFD);  // never, with glibc; nothing maps back to it
        }
        iconv_close(cd);
        char32_t highest = 0;
        for (char32_t c : characters_) highest = std::max(highest, c);
        bytes_.assign(std::size_t(highest) + 1, 0);
        for (int byte = 255; byte >= 0; --byte) {
            if (mapped[byte]) bytes_[characters_[byte]] = static_cast<unsigned char>(byte);
        }
    }

    char32_t character(unsigned char byte) const { return characters_[byte]; }
    std::optional<char> byte(char32_t character) const {
        if (character >= bytes_.size()) return std::nullopt;
        const unsigned char byte = bytes_[character];
        if (characters_[byte] != character) return std::nullopt;
        return char(byte);
    }

private:
    char32_t characters_[256];
    // By character: its byte, if that byte stands for it (a byte-sized table: fewer fresh pages
    // to clear at every start).
    std::vector<unsigned char> bytes_;
};

const CodePage& codePage() {
    static const CodePage table;
    return table;
}

}  // namespace

void appendCodePoint(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

AnsiToUtf8::AnsiToUtf8() {
    for (int byte = 0; byte < 256; ++byte) appendCodePoint(table_[byte], ansiCharacter(byte));
}

// Runs of ASCII, most of a listing, go over in one piece; only the other bytes are looked up.
void AnsiToUtf8::append(std::string_view ansi, std::string& utf8) const {
    std::size_t at = 0;
    while (at < ansi.size()) {
        std::size_t ascii = at;
        while (ascii < ansi.size() && static_cast<unsigned char>(ansi[ascii]) < 0x80) ++ascii;
        utf8.append(ansi.data() + at, ascii - at);
        for (at = ascii; at < ansi.size() && static_cast<unsigned char>(ansi[at]) >= 0x80; ++at) {
            utf8.append(table_[static_cast<unsigned char>(ansi[at])]);
        }
    }
}

std::string ansiToUtf8(std::string_view ansi) {
    static const AnsiToUtf8 table;
    std::string utf8;
    utf8.reserve(ansi.size() * 2);
    table.append(ansi, utf8);
    return utf8;
}

std::string encodedText(std::string_view ansi, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? ansiToUtf8(ansi) : std::string(ansi);
}

char32_t decodeUtf8(std::string_view text, std::size_t offset, std::size_t* length) {
    const auto byte = [&](std::size_t i) {
        return offset + i < text.size() ? static_cast<unsigned char>(text[offset + i]) : 0u;
    };
    *length = 1;
    const unsigned lead = byte(0);
    if (lead < 0x80) return lead;
    // The second byte's range depends on the lead (RFC 3629): it rules out overlong forms,
    // surrogates and values past U+10FFFF; further bytes are any continuation byte.
    unsigned count = 0, low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kNotUtf8;
    }
    if (byte(1) < low || byte(1) > high) return kNotUtf8;
    char32_t value = lead & (0x7F >> count);
    for (unsigned i = 1; i < count; ++i) {
        if (i > 1 && (byte(i) & 0xC0) != 0x80) return kNotUtf8;
        value = value << 6 | (byte(i) & 0x3F);
    }
    *length = count;
    return value;
}

char32_t ansiCharacter(unsigned char byte) {
    return codePage().character(byte);
}

std::optional<char> ansiByte(char32_t character) {
    return codePage().byte(character);
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8, Utf8ToAnsiError* error) {
    std::string ansi;
    ansi.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        // ASCII is the same in both; it goes over in runs.
        std::size_t ascii = at;
        while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
        ansi.append(utf8.data() + at, ascii - at);
        at = ascii;
        if (at == utf8.size()) break;
        std::size_t length = 1;
        const char32_t character = decodeUtf8(utf8, at, &length);
        const std::optional<char> byte = character == kNotUtf8 ? std::nullopt : ansiByte(character);
        if (!byte) {
            if (error) error->offset = at;
            return std::nullopt;
        }
        ansi.push_back(*byte);
        at += length;
    }
    return ansi;
}

}  // namespace trz
