#include "codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace trz {
namespace {

// The C library's converter (glibc's iconv); no table is written here by hand.
constexpr const char* kCodePage = "CP1251";

// One iconv conversion descriptor, closed with its owner.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == iconv_t(-1)) {
            throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of input; false when any of it has no place in the target or is invalid.
    bool convert(std::string_view input, std::string& output) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[16];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t done = iconv(cd_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, std::size_t(out - buffer));
            if (done == std::size_t(-1) && errno != E2BIG) return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

// The one byte the code page leaves unassigned, 0x98, stands for the control character of the
// same number (U+0098), as in Unicode's own mapping tables, so every byte has a character.
constexpr unsigned char kUnassigned = 0x98;

std::string unassignedUtf8() {
    return std::string{char(0xC2), char(kUnassigned)};
}

}  // namespace

AnsiToUtf8::AnsiToUtf8() {
    Converter toUtf8("UTF-8", kCodePage);
    for (int byte = 0; byte < 256; ++byte) {
        const char single = char(byte);
        if (!toUtf8.convert(std::string_view(&single, 1), table_[byte])) {
            table_[byte] = byte == kUnassigned ? unassignedUtf8() : std::string();
        }
    }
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

std::optional<std::string> utf8ToAnsi(std::string_view utf8, Utf8ToAnsiError* error) {
    Converter toAnsi(kCodePage, "UTF-8");
    std::string ansi;
    ansi.reserve(utf8.size());
    // Character by character, so a failure can be placed exactly.
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t length = 1;
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (at + length > utf8.size()) length = utf8.size() - at;
        const std::string_view character = utf8.substr(at, length);
        std::string bytes;
        const bool converted = character == unassignedUtf8()
                                   ? (bytes.push_back(char(kUnassigned)), true)
                                   : toAnsi.convert(character, bytes);
        if (!converted || bytes.size() != 1) {
            if (error) error->offset = at;
            return std::nullopt;
        }
        ansi.push_back(bytes[0]);
        at += length;
    }
    return ansi;
}

}  // namespace trz
