/*
 * Tests for StringList's conversion between raw text and lines. fromText splits at CR, LF or CR
 * LF, and toText ends each line with CR LF. appendJoined concatenates its pieces into one new
 * line. The round-trip test shows that any byte other than the two break bytes comes back
 * unchanged.
 */
#include "support/stringlist.h"

#include <gtest/gtest.h>

namespace trz {
namespace {

using Lines = std::vector<std::string>;

TEST(StringListTest, fromText_splitsAtEveryKindOfBreak) {
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR are two breaks
        {"a\r\r\nb", {"a", "", "b"}},
        {"x\n\n", {"x", ""}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},  // NUL is an ordinary byte here
    };
    // A break that ends the text closes the last line without opening another: "\r\n" gives one
    // empty line, and "x\n\n" gives "x" and one empty line, not two.
    for (const auto& c : cases) {
        EXPECT_EQ(StringList::fromText(c.text).toVector(), c.lines) << "text: " << c.text;
    }
}

TEST(StringListTest, toText_endsEveryLineWithCrLf) {
    EXPECT_EQ(StringList{}.toText(), "");
    EXPECT_EQ((StringList{""}).toText(), "\r\n");
    EXPECT_EQ((StringList{"a", "", "b c"}).toText(), "a\r\n\r\nb c\r\n");
}

TEST(StringListTest, appendJoined_buildsOneLineFromPieces) {
    StringList list;
    list.append("first");
    list.appendJoined({"A", " - ", "B"});
    list.appendJoined({});
    EXPECT_EQ(list.toVector(), (Lines{"first", "A - B", ""}));
    // 10 is "first" (5) plus "A - B" (5) plus the empty line (0), so textBytes counts line bytes
    // without any line ends.
    EXPECT_EQ(list.textBytes(), 10u);
}

TEST(StringListTest, allByteValuesSurviveTheRoundTripExceptBreaks) {
    std::string line;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n') line.push_back(char(b));
    }
    StringList list{line, line};
    EXPECT_EQ(StringList::fromText(list.toText()), list);
}

}  // namespace
}  // namespace trz
