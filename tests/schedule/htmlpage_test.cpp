#include "schedule/htmlpage.h"

#include <gtest/gtest.h>

#include "streamed.h"

namespace trz {
namespace {

StringList pageOf(const std::vector<std::string>& names, bool twoRounds) {
    const GeneratedSchedule schedule = trz::testing::keptOrder(names, twoRounds ? 2 : 1);
    StringList lines;
    for (const std::string& line : trz::testing::crLfLines(trz::testing::streamedBy(
             [&](TextLineWriter& page) { return writeHtmlPage(schedule, page); }))) {
        lines.append(line);
    }
    return lines;
}

std::string header(std::string_view text) {
    return std::string(html::kHeaderBefore) + std::string(text) + std::string(html::kHeaderAfter);
}
std::string row(std::string_view text) {
    return std::string(html::kRowBefore) + std::string(text) + std::string(html::kRowAfter);
}
const std::string kFooter =
    std::string(html::kFooterBefore) + "1.1" + std::string(html::kFooterAfter);

TEST(HtmlPageTest, fixedTextsHaveTheirLengths) {
    EXPECT_EQ(html::kOpening.size(), 216u);
    EXPECT_EQ(html::kHeaderBefore.size() + 2 + html::kHeaderAfter.size(), 167u);
    EXPECT_EQ(html::kRowBefore.size() + 2 + html::kRowAfter.size(), 102u);
    EXPECT_EQ(html::kSpacer.size(), 91u);
    EXPECT_EQ(html::kClosing.size(), 26u);
    EXPECT_EQ(html::kFooterBefore.size() + 2 + html::kFooterAfter.size(), 103u);
}

TEST(HtmlPageTest, twoTeamsTwoRoundsIsTheTenLinePage) {
    const StringList page = pageOf({"A", "B"}, true);
    const std::vector<std::string> expected = {
        std::string(html::kOpening), header("\xCA\xF0\xF3\xE3 1"),
        header("\xD2\xF3\xF0 1"),    row("A - B"),
        std::string(html::kSpacer),  header("\xCA\xF0\xF3\xE3 2"),
        header("\xD2\xF3\xF0 1"),    row("B - A"),
        std::string(html::kClosing), kFooter,
    };
    EXPECT_EQ(page.toVector(), expected);
    EXPECT_EQ(page.toText().size(), 1349u);
}

TEST(HtmlPageTest, oneRoundKeepsLinesOneThreeFourNineTen) {
    const std::vector<std::string> expected = {
        std::string(html::kOpening),
        header("\xD2\xF3\xF0 1"),
        row("A - B"),
        std::string(html::kClosing),
        kFooter,
    };
    EXPECT_EQ(pageOf({"A", "B"}, false).toVector(), expected);
}

TEST(HtmlPageTest, singleTeamHasNoMatchRow) {
    EXPECT_EQ(pageOf({"Solo"}, false).size(), 4u);
    EXPECT_EQ(pageOf({"Solo"}, true).size(), 8u);
    EXPECT_EQ(pageOf({"Solo"}, false)[1], header("\xD2\xF3\xF0 1"));
}

TEST(HtmlPageTest, lineCountsAreXPlusThreeAndTwoXPlusSix) {
    const StringList one = pageOf({"a", "b", "c", "d", "e"}, false);
    const StringList two = pageOf({"a", "b", "c", "d", "e"}, true);
    const std::size_t X = 5 + 5 * 2;
    EXPECT_EQ(one.size(), X + 3);
    EXPECT_EQ(two.size(), 2 * X + 6);
}

TEST(HtmlPageTest, teamNamesCannotInjectMarkup) {
    const StringList page = pageOf({"<b>R&D</b>", "\"Q\" 'x'"}, false);
    EXPECT_EQ(page[2], row("&lt;b&gt;R&amp;D&lt;/b&gt; - \"Q\" 'x'"));
    EXPECT_EQ(escapeHtml("a&&<>b\xCA"), "a&amp;&amp;&lt;&gt;b\xCA");
}

TEST(HtmlPageTest, percentInANameIsNotAPattern) {
    EXPECT_EQ(pageOf({"100%", "%s"}, false)[2], row("100% - %s"));
}

}  // namespace
}  // namespace trz
