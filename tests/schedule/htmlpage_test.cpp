#include "schedule/htmlpage.h"

#include <gtest/gtest.h>

#include "streamed.h"
#include "testing/filebytes.h"

namespace trz {
namespace {

std::string pageOf(const std::vector<std::string>& names, std::int32_t rounds) {
    const GeneratedSchedule schedule = testing::keptOrder(names, rounds);
    return testing::streamedBy([&](TextLineWriter& page) { return writeHtmlPage(schedule, page); });
}

std::vector<std::string> pageLines(const std::vector<std::string>& names, std::int32_t rounds) {
    return testing::crLfLines(pageOf(names, rounds));
}

std::string fixture(const char* name) {
    const std::string bytes = testing::fileBytes(std::string(TRZ_SCHEDULE_FIXTURES) + "/" + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// The pages written out by hand from the page's texts (fixtures/README.md): every byte of
// every template is in one of them.
TEST(HtmlPageTest, pagesAreTheFixturesByteForByte) {
    const struct {
        const char* file;
        std::vector<std::string> names;
        std::int32_t rounds;
    } cases[] = {
        {"page-two-teams-one-round.html", {"A", "B"}, 1},
        {"page-two-teams-two-rounds.html", {"A", "B"}, 2},
        {"page-three-teams-three-rounds.html",
         {"R&D <1>", "\xC4\xE8\xED\xE0\xEC\xEE", "x%sy"},  // "Динамо"
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string expected = fixture(c.file);
        const std::string page = pageOf(c.names, c.rounds);
        EXPECT_EQ(page.size(), expected.size());
        EXPECT_EQ(testing::crLfLines(page), testing::crLfLines(expected));
    }
    EXPECT_EQ(fixture("page-two-teams-two-rounds.html").size(), 1349u);
}

TEST(HtmlPageTest, fixedTextsHaveTheirLengths) {
    EXPECT_EQ(html::kOpening.size(), 216u);
    EXPECT_EQ(html::kHeaderBefore.size() + 2 + html::kHeaderAfter.size(), 167u);
    EXPECT_EQ(html::kRowBefore.size() + 2 + html::kRowAfter.size(), 102u);
    EXPECT_EQ(html::kSpacer.size(), 91u);
    EXPECT_EQ(html::kClosing.size(), 26u);
    EXPECT_EQ(html::kFooterBefore.size() + 2 + html::kFooterAfter.size(), 103u);
}

TEST(HtmlPageTest, singleTeamHasNoMatchRow) {
    const std::vector<std::string> two = pageLines({"A", "B"}, 1);
    EXPECT_EQ(pageLines({"Solo"}, 1), (std::vector<std::string>{two[0], two[1], two[3], two[4]}));
    EXPECT_EQ(pageLines({"Solo"}, 2).size(), 8u);
}

// With X the lines of a one-round listing: X + 3 lines with one round; with N rounds a header
// before each round and a spacer between two, N (X + 2) + 2 (2X + 6 for two rounds).
TEST(HtmlPageTest, lineCountsFollowTheListing) {
    const std::size_t X = 5 + 5 * 2;  // five teams: five tours of two games
    for (std::int32_t rounds = 1; rounds <= kMaxRounds; ++rounds) {
        const std::size_t expected = rounds == 1 ? X + 3 : std::size_t(rounds) * (X + 2) + 2;
        EXPECT_EQ(pageLines({"a", "b", "c", "d", "e"}, rounds).size(), expected) << rounds;
    }
    EXPECT_EQ(pageLines({"a", "b", "c", "d", "e"}, 2).size(), 2 * X + 6);
}

TEST(HtmlPageTest, escapingLeavesOtherBytesAlone) {
    EXPECT_EQ(escapeHtml("a&&<>b\xCA\"'%s"), "a&amp;&amp;&lt;&gt;b\xCA\"'%s");
    EXPECT_EQ(escapeHtml(""), "");
}

}  // namespace
}  // namespace trz
