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
        {"quotes and commas are names too", "\"A, b\"\n", {"\"A, b\""}},
        {"nothing", "", {}},
        {"only blank lines", "\n\r\n  \n", {}},
        {"en dash and numero", "\xE2\x80\x93 \xE2\x84\x96", {"\x96 \xB9"}},
    };
    for (const auto& c : cases) {
        const NameLines result = splitNameLines(c.utf8);
        EXPECT_FALSE(result.refused) << c.what;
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
        {"invalid UTF-8", "A\nB\xFF", Reason::Unrepresentable, 2, 0xFFFD},
    };
    for (const auto& c : cases) {
        const NameLines result = splitNameLines(c.utf8);
        ASSERT_TRUE(result.refused) << c.what;
        EXPECT_TRUE(result.names.empty()) << c.what;
        EXPECT_EQ(result.refusal.reason, c.reason) << c.what;
        EXPECT_EQ(result.refusal.line, c.line) << c.what;
        EXPECT_EQ(result.refusal.character, c.character) << c.what;
    }
}

TEST(NameLinesTest, whatFollowsTheFirstCellIsNotChecked) {
    // A spreadsheet row's other cells never reach the grid, so they may hold anything.
    const NameLines result = splitNameLines("A\t\xE2\x9C\x93\x07\nB\n");
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.names, (Names{"A", "B"}));
}

}  // namespace
}  // namespace trz
