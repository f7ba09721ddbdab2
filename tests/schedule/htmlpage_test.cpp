#include "schedule/htmlpage.h"

#include <gtest/gtest.h>

#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"
#include "sinkfailurecheck.h"

namespace trz {
namespace {

StringList pageOf(const std::vector<std::string>& names, bool twoRounds) {
    Schedule schedule;
    RandomSource random;
    generateTours(names, random, DrawMode::KeepOrder, schedule);
    return buildHtmlPage(schedule, twoRounds);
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

namespace trz {
namespace {

// 200 teams: 199 tours of a header and 100 rows each. After a failed output the page stops at
// the end of the tour in hand, plus the few fixed lines of the page.
TEST(HtmlPageTest, stopsFormattingOnceTheSinkHasFailed) {
    trz::testing::expectFormattingStopsOnceTheSinkHasFailed(
        [](const RoundRobin& tours, bool twoRounds, trz::testing::FailingSink& sink) {
            writeHtmlPage(tours, twoRounds, sink);
        },
        {.pastTheTour = 6, .oneRound = 199 * 101 + 3, .twoRounds = 2 * 199 * 101 + 6});
}

}  // namespace
}  // namespace trz
