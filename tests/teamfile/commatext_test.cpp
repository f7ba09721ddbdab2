/*
 * Tests for comma text. writeCommaText joins items with commas and puts an item in double quotes,
 * with inner quotes doubled, when it holds a blank, a control byte, a comma or a quote, or when it
 * is the only item and empty. readCommaText reverses this, and also reads looser forms: blanks
 * around items are dropped, a blank ends a bare item, and byte 0 ends the line.
 */
#include "teamfile/commatext.h"

#include <gtest/gtest.h>

namespace trz {
namespace {

using Items = std::vector<std::string>;

// what labels the case in failure output.
struct CommaCase {
    const char* what;
    Items items;
    std::string line;
};

// Both ways: writeCommaText(items) == line and readCommaText(line) == items.
const CommaCase kBothWays[] = {
    {"Cyrillic bare", {"\xD1\xEF\xE0\xF0\xF2\xE0\xEA"}, "\xD1\xEF\xE0\xF0\xF2\xE0\xEA"},  // Спартак
    {"blank quoted",  // "Динамо Москва"
     {"\xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0"},
     "\"\xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0\""},
    {"quotes doubled",  // Зенит "СПб"
     {"\xC7\xE5\xED\xE8\xF2 \"\xD1\xCF\xE1\""},
     "\"\xC7\xE5\xED\xE8\xF2 \"\"\xD1\xCF\xE1\"\"\""},
    {"single empty item", {""}, "\"\""},
    {"empty list", {}, ""},
    {"comma quoted", {"a,b"}, "\"a,b\""},
    {"tab quoted", {"\tx"}, "\"\tx\""},
    {"control byte quoted", {"a\x01"}, "\"a\x01\""},
    {"leading and trailing blanks kept", {"  a  "}, "\"  a  \""},
    {"byte 127 and up bare", {"\x7F\x80\xFF"}, "\x7F\x80\xFF"},
    {"several", {"GenerelSettings", "0"}, "GenerelSettings,0"},
    {"empty first", {"", "a"}, ",a"},
    {"empty last", {"a", ""}, "a,"},
    {"two empty", {"", ""}, ","},
    {"three empty", {"", "", ""}, ",,"},
    {"empty between", {"a", "", "b"}, "a,,b"},
    {"font item",
     {"FontColSettings", "clBlack,0,0,0,clBlack"},
     "FontColSettings,\"clBlack,0,0,0,clBlack\""},
    {"only a quote", {"\""}, "\"\"\"\""},
};

// Reading only: what other writers or hands may put in a file.
const CommaCase kReadOnly[] = {
    {"blanks around items dropped", {"a", "b"}, "  a  ,\t b \x01"},
    {"blank splits a bare item", {"a", "b"}, "a b"},
    {"text after a closing quote is a new item", {"a", "b"}, "\"a\"b"},
    {"only blanks", {}, "   "},
    {"comma then blanks at the end: no empty item", {"a"}, "a, "},
    {"unclosed quote takes the rest", {"abc, d"}, "\"abc, d"},
    {"unclosed after a doubled quote", {"a\""}, "\"a\"\""},
    {"byte 0 ends the line", {"a"}, std::string("a\0,b", 4)},
    {"byte 0 inside quotes ends the line", {"a"}, std::string("\"a\0b\"", 5)},
    {"empty quoted among others", {"", "x"}, "\"\",x"},
    {"quote inside a bare item is a byte", {"a\"b"}, "a\"b"},
};

TEST(CommaTextTest, writeAndRead_bothWays) {
    for (const CommaCase& c : kBothWays) {
        EXPECT_EQ(writeCommaText(c.items), c.line) << c.what;
        EXPECT_EQ(readCommaText(c.line), c.items) << c.what;
    }
}

// Reading is looser than writing, so these lines do not come back from writing their items.
TEST(CommaTextTest, read_consequences) {
    for (const CommaCase& c : kReadOnly) EXPECT_EQ(readCommaText(c.line), c.items) << c.what;
}

TEST(CommaTextTest, everyByteButZero_roundTrips) {
    std::string all;
    // Byte 0 is left out because reading stops at it.
    for (int byte = 1; byte <= 255; ++byte) all.push_back(char(byte));
    // The empty item and the single space must both be written so that reading gives them back.
    const Items items{all, "", all.substr(100), " "};
    EXPECT_EQ(readCommaText(writeCommaText(items)), items);
    for (int byte = 1; byte <= 255; ++byte) {
        // Each byte alone and doubled, as two items, so quoting decisions for each byte are
        // exercised.
        const Items single{std::string(1, char(byte)), std::string(2, char(byte))};
        EXPECT_EQ(readCommaText(writeCommaText(single)), single) << byte;
    }
}

}  // namespace
}  // namespace trz
