#include <gtest/gtest.h>

#include "reference/referencelisting.h"
#include "schedule/generatedschedule.h"
#include "schedule/randomsource.h"
#include "streamed.h"

namespace trz {
namespace {

using Lines = std::vector<std::string>;
using testing::keptOrder;
using testing::listingLines;

Lines listingOf(const std::vector<std::string>& names, std::int32_t rounds) {
    return listingLines(keptOrder(names, rounds));
}

const std::string kTour1 = "=== \xD2\xF3\xF0 1 ===";  // "=== Тур 1 ==="
const std::string kTour2 = "=== \xD2\xF3\xF0 2 ===";
const std::string kTour3 = "=== \xD2\xF3\xF0 3 ===";
const std::string kRound1 = "=== 1 \xCA\xF0\xF3\xE3 ===";  // "=== 1 Круг ==="
const std::string kRound2 = "=== 2 \xCA\xF0\xF3\xE3 ===";
const std::string kRound3 = "=== 3 \xCA\xF0\xF3\xE3 ===";
const std::string kRound4 = "=== 4 \xCA\xF0\xF3\xE3 ===";

TEST(ListingTest, fourTeamsOneAndTwoRounds) {
    EXPECT_EQ(listingOf({"A", "B", "C", "D"}, 1), (Lines{kTour1, "A - D", "B - C", kTour2, "D - C",
                                                         "A - B", kTour3, "B - D", "C - A"}));
    EXPECT_EQ(listingOf({"A", "B", "C", "D"}, 2),
              (Lines{kRound1, kTour1,  "A - D", "B - C", kTour2,  "D - C", "A - B",
                     kTour3,  "B - D", "C - A", "",      kRound2, kTour1,  "D - A",
                     "C - B", kTour2,  "C - D", "B - A", kTour3,  "D - B", "A - C"}));
}

// Rounds past the second go on in the two-round form: odd rounds as the first, even ones
// swapped, an empty line and "=== k Круг ===" before each, tours numbered from 1 again.
TEST(ListingTest, threeAndFourRoundsContinueTheTwoRoundForm) {
    const Lines first = {kTour1, "A - B"}, swapped = {kTour1, "B - A"};
    EXPECT_EQ(listingOf({"A", "B"}, 3), (Lines{kRound1, kTour1, "A - B", "", kRound2, kTour1,
                                               "B - A", "", kRound3, kTour1, "A - B"}));
    EXPECT_EQ(listingOf({"A", "B", "C"}, 4),
              (Lines{kRound1, kTour1, "B - C", kTour2, "A - B", kTour3, "C - A", "",
                     kRound2, kTour1, "C - B", kTour2, "B - A", kTour3, "A - C", "",
                     kRound3, kTour1, "B - C", kTour2, "A - B", kTour3, "C - A", "",
                     kRound4, kTour1, "C - B", kTour2, "B - A", kTour3, "A - C"}));
    // Round ten's heading has its number in full.
    const Lines ten = listingOf({"A", "B"}, 10);
    ASSERT_EQ(ten.size(), 10u * 4u - 1u);
    EXPECT_EQ(ten[9 * 4], "=== 10 \xCA\xF0\xF3\xE3 ===");
    EXPECT_EQ(ten.back(), "B - A");
}

TEST(ListingTest, threeTeamsNeverNameTheBye) {
    EXPECT_EQ(listingOf({"A", "B", "C"}, 1),
              (Lines{kTour1, "B - C", kTour2, "A - B", kTour3, "C - A"}));
}

TEST(ListingTest, smallGridsGiveHeadingsOnly) {
    EXPECT_EQ(listingOf({}, 1), (Lines{kTour1}));
    EXPECT_EQ(listingOf({""}, 1), (Lines{kTour1}));
    EXPECT_EQ(listingOf({"Solo"}, 2), (Lines{kRound1, kTour1, "", kRound2, kTour1}));
}

TEST(ListingTest, namesAreCopiedAsTheyStand) {
    EXPECT_EQ(listingOf({"", " Add "}, 2),
              (Lines{kRound1, kTour1, " -  Add ", "", kRound2, kTour1, " Add  - "}));
}

TEST(ListingTest, tourNumbersAreWrittenInFull) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back(std::to_string(i));
    const Lines lines = listingOf(names, 1);
    EXPECT_EQ(lines.size(), 11u * 7u);
    EXPECT_EQ(lines[9 * 7], "=== \xD2\xF3\xF0 10 ===");
    EXPECT_EQ(lines[10 * 7], "=== \xD2\xF3\xF0 11 ===");
}

TEST(ListingTest, roundsOutOfRangeAreRefused) {
    for (std::int32_t rounds : {0, -1, kMaxRounds + 1}) {
        EXPECT_THROW(keptOrder({"A", "B"}, rounds), std::out_of_range) << rounds;
    }
}

// The reference appends to what the list already holds.
TEST(ListingTest, referenceAppendsWithoutClearing) {
    Schedule schedule;
    RandomSource random;
    generateTours({"A", "B"}, random, DrawMode::KeepOrder, schedule);
    StringList listing{"kept"};
    appendListing(schedule, 1, listing);
    EXPECT_EQ(listing.toVector(), (Lines{"kept", kTour1, "A - B"}));
    EXPECT_EQ(oneRoundLineCount(schedule), 2u);
}

// X lines a round (a heading per tour and its games); N rounds add a heading each and an empty
// line between two.
TEST(ListingTest, lineCountsAreNXPlusTwoNMinusOne) {
    for (int n : {0, 1, 2, 5, 8, 33}) {
        std::vector<std::string> names(std::size_t(n), "t");
        Schedule schedule;
        RandomSource random;
        generateTours(names, random, DrawMode::Random, schedule);
        const std::size_t X = oneRoundLineCount(schedule);
        for (std::int32_t rounds = 1; rounds <= kMaxRounds; ++rounds) {
            const std::size_t expected =
                rounds == 1 ? X : std::size_t(rounds) * X + 2 * std::size_t(rounds) - 1;
            const GeneratedSchedule generated = keptOrder(names, rounds);
            EXPECT_EQ(generated.lineCount(), expected) << n << " " << rounds;
            EXPECT_EQ(listingLines(generated).size(), expected) << n << " " << rounds;
        }
    }
}

}  // namespace
}  // namespace trz

namespace trz {
namespace {

TEST(ListingTest, rotationListsWhatTheBuiltScheduleLists) {
    for (int n = 0; n <= 21; ++n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back("team " + std::to_string(i));
        for (std::int32_t rounds : {1, 2, 3, 4}) {
            RandomSource built([] { return 4242u; });
            Schedule schedule;
            generateTours(names, built, DrawMode::Random, schedule);
            StringList fromSchedule;
            appendListing(schedule, rounds, fromSchedule);
            EXPECT_EQ(listingLines(testing::drawn(names, rounds, 4242u)), fromSchedule.toVector())
                << "n=" << n << " rounds=" << rounds;
        }
    }
}

}  // namespace
}  // namespace trz
