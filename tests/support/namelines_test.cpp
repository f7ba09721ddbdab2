#include "support/namelines.h"

#include <gtest/gtest.h>

namespace trz {
namespace {

using Names = std::vector<std::string>;

TEST(NameLinesTest, splitsEveryKindOfLinesIntoNames) {
    const struct {
        const char* what;
        std::string utf8;
        Names names;
    } cases[] = {
        {"one line", "Зенит", {"\xC7\xE5\xED\xE8\xF2"}},
        {"spreadsheet column", "A\nB\nC\n", {"A", "B", "C"}},
        {"TSV rows keep their first cell",
         "A\t1\t2\r\nB\tx\r\n\tonly second\r\nC\r\n",
         {"A", "B", "", "C"}},
        {"CR LF lines", "A\r\nB\r\n", {"A", "B"}},
        {"old Mac lines", "A\rB\r", {"A", "B"}},
        {"trailing blank lines dropped", "A\nB\n\n  \n\t9\n\n", {"A", "B"}},
        {"inner blank line kept", "A\n\nB", {"A", "", "B"}},
        {"spaces inside and around kept",
         " Динамо Москва ",
         {" \xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0 "}},
        {"a quoted cell loses its quotes", "\"A, b\"\n", {"A, b"}},
        {"nothing", "", {}},
        {"only blank lines", "\n\r\n  \n", {}},
        {"en dash and numero", "\xE2\x80\x93 \xE2\x84\x96", {"\x96 \xB9"}},
    };
    for (const auto& c : cases) {
        const NameLines result = splitNameLines(c.utf8);
        EXPECT_FALSE(result.refusal) << c.what;
        EXPECT_EQ(result.names, c.names) << c.what;
    }
}

TEST(NameLinesTest, refusesTheWholeTextAtTheFirstBadLine) {
    using Reason = NameLineRefusal::Reason;
    const struct {
        const char* what;
        std::string utf8;
        Reason reason;
        std::size_t line;
        char32_t character;
    } cases[] = {
        {"check mark on line 3", "A\nB\nok \xE2\x9C\x93\nD", Reason::Unrepresentable, 3, 0x2713},
        {"umlaut on line 1", "Z\xC3\xBCrich\nB", Reason::Unrepresentable, 1, 0xFC},
        {"emoji past a blank line", "A\n\n\xF0\x9F\x98\x80", Reason::Unrepresentable, 3, 0x1F600},
        {"bell", "A\nB\x07", Reason::ControlCharacter, 2, 0x07},
        {"delete", "\x7F", Reason::ControlCharacter, 1, 0x7F},
        {"C1 control", "A\n\xC2\x85x", Reason::ControlCharacter, 2, 0x85},
        {"control before an unholdable character", "\x01\xE2\x9C\x93", Reason::ControlCharacter, 1,
         0x01},
        {"unholdable before a control", "\xE2\x9C\x93\x01", Reason::Unrepresentable, 1, 0x2713},
        {"invalid UTF-8", "A\nB\xFF", Reason::NotUtf8, 2, 0xFFFD},
        {"overlong slash", "A\n\xC0\xAF", Reason::NotUtf8, 2, 0xFFFD},
        {"encoded surrogate", "\xED\xA0\x80", Reason::NotUtf8, 1, 0xFFFD},
        {"escape sequence", "A\n\x1B[31mB", Reason::ControlCharacter, 2, 0x1B},
        {"NUL", std::string("A\nB\0C", 5), Reason::ControlCharacter, 2, 0},
        {"bad line after trailing blank lines", "A\n\n \n\x07", Reason::ControlCharacter, 4, 0x07},
        {"inside a quoted cell, on its second line", "A\n\"x\ny\x07\"\nB", Reason::ControlCharacter,
         3, 0x07},
        {"a tab inside a quoted cell", "\"a\tb\"\n", Reason::ControlCharacter, 1, 0x09},
        {"after a quoted cell", "\"x\r\ny\"\r\n\xE2\x9C\x93", Reason::Unrepresentable, 3, 0x2713},
    };
    for (const auto& c : cases) {
        const NameLines result = splitNameLines(c.utf8);
        ASSERT_TRUE(result.refusal) << c.what;
        EXPECT_TRUE(result.names.empty()) << c.what;
        EXPECT_EQ(result.refusal->reason, c.reason) << c.what;
        EXPECT_EQ(result.refusal->line, c.line) << c.what;
        EXPECT_EQ(result.refusal->character, c.character) << c.what;
    }
}

// A spreadsheet copies a cell holding a line break, a tab or a double quote between double
// quotes, with its double quotes doubled.
TEST(NameLinesTest, aQuotedSpreadsheetCellIsOneName) {
    const struct {
        const char* what;
        std::string utf8;
        Names names;
    } cases[] = {
        {"line break inside", "\"Line1\nLine2\"\nNext\n", {"Line1 Line2", "Next"}},
        {"CR LF inside, CR LF lines", "\"A\r\nB\"\r\nC\r\n", {"A B", "C"}},
        {"several breaks", "\"A\n\nB\rC\"", {"A  B C"}},
        {"a row's first cell", "\"A\nB\"\t\"x\ny\"\t3\nC\t1\n", {"A B", "C"}},
        {"doubled quotes", "\"\"\"Zenit\"\" SPb\"\n", {"\"Zenit\" SPb"}},
        {"empty quoted cell", "A\n\"\"\nB", {"A", "", "B"}},
        {"quoted blank cells at the end are dropped", "A\n\"\"\n\" \n \"\n", {"A"}},
        {"Cyrillic", "\"Динамо\nМосква\"", {"\xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0"}},
        {"text after the closing quote: as it stands", "\"Zenit\" SPb\nB", {"\"Zenit\" SPb", "B"}},
        {"never closed: lines as they stand", "\"A\nB\nC", {"\"A", "B", "C"}},
        {"closed only after text follows: as it stands", "\"A\nB\" x\nC", {"\"A", "B\" x", "C"}},
        {"a quote inside a name", "Zenit \"SPb\"\n", {"Zenit \"SPb\""}},
    };
    for (const auto& c : cases) {
        const NameLines result = splitNameLines(c.utf8);
        EXPECT_FALSE(result.refusal) << c.what;
        EXPECT_EQ(result.names, c.names) << c.what;
    }
}

// trz-cli reads windows-1251 text by the same rule: every byte is a character, the control
// bytes (and 0x98, which stands for a C1 control) are refused.
TEST(NameLinesTest, windows1251TextFollowsTheSameRule) {
    const NameLines names =
        splitNameLines("\xD6\xD1\xCA\xC0\t1\r\n\"\xFF\xFE\r\nx\"\r\n\r\n", TextEncoding::Ansi);
    EXPECT_FALSE(names.refusal);
    EXPECT_EQ(names.names, (Names{"\xD6\xD1\xCA\xC0", "\xFF\xFE x"}));

    const struct {
        std::string ansi;
        std::size_t line;
        char32_t character;
    } refused[] = {
        {"A\nB\x1B[0m", 2, 0x1B},
        {"A\n\n\x98", 3, 0x98},
        {"\x7F", 1, 0x7F},
    };
    for (const auto& c : refused) {
        const NameLines result = splitNameLines(c.ansi, TextEncoding::Ansi);
        ASSERT_TRUE(result.refusal) << c.ansi;
        EXPECT_EQ(result.refusal->reason, NameLineRefusal::Reason::ControlCharacter);
        EXPECT_EQ(result.refusal->line, c.line) << c.ansi;
        EXPECT_EQ(result.refusal->character, c.character) << c.ansi;
    }
}

// Lines that each open a quote must not each scan the rest of the text: at 200 000 lines a
// quadratic scan would not end within the test's time.
TEST(NameLinesTest, manyLinesThatLookQuotedAreReadAsTheyStand) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "\"a\n";
    text += "b\" x\n";
    const NameLines result = splitNameLines(text);
    ASSERT_FALSE(result.refusal);
    ASSERT_EQ(result.names.size(), 200001u);
    EXPECT_EQ(result.names.front(), "\"a");
    EXPECT_EQ(result.names.back(), "b\" x");
}

TEST(NameLinesTest, whatFollowsTheFirstCellIsNotChecked) {
    // A spreadsheet row's other cells never reach the grid, so they may hold anything.
    const NameLines result = splitNameLines("A\t\xE2\x9C\x93\x07\nB\n");
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(result.names, (Names{"A", "B"}));
}

}  // namespace
}  // namespace trz
