#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trz {

// The two encodings text goes out in: the program's own single-byte Windows-1251, or UTF-8.
enum class TextEncoding { Ansi, Utf8 };

// Windows-1251 to UTF-8 by a table of the 256 characters, made once from the system's converter:
// for converting long texts piece by piece.
class AnsiToUtf8 {
public:
    AnsiToUtf8();
    void append(std::string_view ansi, std::string& utf8) const;

private:
    std::string table_[256];
};

// Conversion between the program's single-byte Windows-1251 text and UTF-8, for tools that
// speak UTF-8 to the outside. All 256 byte values have a character, so ansiToUtf8 never fails.
std::string ansiToUtf8(std::string_view ansi);
// The Windows-1251 text in the given encoding: as it stands, or converted by ansiToUtf8.
std::string encodedText(std::string_view ansi, TextEncoding encoding);

// The position of the first character Windows-1251 cannot hold, or of invalid UTF-8, as a byte
// offset into the input; nothing is ever replaced silently.
struct Utf8ToAnsiError {
    std::size_t offset;
};

// Converts UTF-8 to Windows-1251; on failure returns nothing and fills error when given.
std::optional<std::string> utf8ToAnsi(std::string_view utf8, Utf8ToAnsiError* error = nullptr);

// What decodeUtf8 gives for bytes that are not UTF-8.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The character whose UTF-8 sequence starts at text[offset] and the sequence's length in bytes.
// Only well-formed UTF-8 is read (no overlong forms, surrogates or values past U+10FFFF); for
// anything else, a sequence cut short included, the result is kNotUtf8 with a length of 1.
char32_t decodeUtf8(std::string_view text, std::size_t offset, std::size_t* length);
// Appends the code point c (below 0x110000) to out in UTF-8.
void appendCodePoint(std::string& out, char32_t c);

// A C0 or C1 control character or DEL: never part of a name, and never shown raw on a terminal.
constexpr bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The character a Windows-1251 byte stands for.
char32_t ansiCharacter(unsigned char byte);
// The Windows-1251 byte of a character, or nothing when the code page has none for it.
std::optional<char> ansiByte(char32_t character);

}  // namespace trz
