#include "schedule/listing.h"

#include <gtest/gtest.h>

#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"
#include "sinkfailurecheck.h"

namespace trz {
namespace {

using Lines = std::vector<std::string>;

Lines listingOf(const std::vector<std::string>& names, bool twoRounds) {
    Schedule schedule;
    RandomSource random;
    generateTours(names, random, DrawMode::KeepOrder, schedule);
    StringList listing;
    appendListing(schedule, twoRounds, listing);
    return listing.toVector();
}

const std::string kTour1 = "=== \xD2\xF3\xF0 1 ===";  // "=== Тур 1 ==="
const std::string kTour2 = "=== \xD2\xF3\xF0 2 ===";
const std::string kTour3 = "=== \xD2\xF3\xF0 3 ===";
const std::string kRound1 = "=== 1 \xCA\xF0\xF3\xE3 ===";  // "=== 1 Круг ==="
const std::string kRound2 = "=== 2 \xCA\xF0\xF3\xE3 ===";

TEST(ListingTest, fourTeamsOneAndTwoRounds) {
    EXPECT_EQ(
        listingOf({"A", "B", "C", "D"}, false),
        (Lines{kTour1, "A - D", "B - C", kTour2, "D - C", "A - B", kTour3, "B - D", "C - A"}));
    EXPECT_EQ(listingOf({"A", "B", "C", "D"}, true),
              (Lines{kRound1, kTour1,  "A - D", "B - C", kTour2,  "D - C", "A - B",
                     kTour3,  "B - D", "C - A", "",      kRound2, kTour1,  "D - A",
                     "C - B", kTour2,  "C - D", "B - A", kTour3,  "D - B", "A - C"}));
}

TEST(ListingTest, threeTeamsNeverNameTheBye) {
    EXPECT_EQ(listingOf({"A", "B", "C"}, false),
              (Lines{kTour1, "B - C", kTour2, "A - B", kTour3, "C - A"}));
}

TEST(ListingTest, smallGridsGiveHeadingsOnly) {
    EXPECT_EQ(listingOf({}, false), (Lines{kTour1}));
    EXPECT_EQ(listingOf({""}, false), (Lines{kTour1}));
    EXPECT_EQ(listingOf({"Solo"}, true), (Lines{kRound1, kTour1, "", kRound2, kTour1}));
}

TEST(ListingTest, namesAreCopiedAsTheyStand) {
    EXPECT_EQ(listingOf({"", " Add "}, true),
              (Lines{kRound1, kTour1, " -  Add ", "", kRound2, kTour1, " Add  - "}));
}

TEST(ListingTest, tourNumbersAreWrittenInFull) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back(std::to_string(i));
    const Lines lines = listingOf(names, false);
    EXPECT_EQ(lines.size(), 11u * 7u);
    EXPECT_EQ(lines[9 * 7], "=== \xD2\xF3\xF0 10 ===");
    EXPECT_EQ(lines[10 * 7], "=== \xD2\xF3\xF0 11 ===");
}

TEST(ListingTest, appendsWithoutClearing) {
    Schedule schedule;
    RandomSource random;
    generateTours({"A", "B"}, random, DrawMode::KeepOrder, schedule);
    StringList listing{"kept"};
    appendListing(schedule, false, listing);
    EXPECT_EQ(listing.toVector(), (Lines{"kept", kTour1, "A - B"}));
    EXPECT_EQ(oneRoundLineCount(schedule), 2u);
}

TEST(ListingTest, lineCountsAreXAndTwoXPlusThree) {
    for (int n : {0, 1, 2, 5, 8, 33}) {
        std::vector<std::string> names(std::size_t(n), "t");
        Schedule schedule;
        RandomSource random;
        generateTours(names, random, DrawMode::Random, schedule);
        const std::size_t X = oneRoundLineCount(schedule);
        StringList one, two;
        appendListing(schedule, false, one);
        appendListing(schedule, true, two);
        EXPECT_EQ(one.size(), X) << n;
        EXPECT_EQ(two.size(), 2 * X + 3) << n;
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
        for (bool twoRounds : {false, true}) {
            RandomSource built([] { return 4242u; }), rotated([] { return 4242u; });
            Schedule schedule;
            generateTours(names, built, DrawMode::Random, schedule);
            StringList fromSchedule, fromRotation;
            appendListing(schedule, twoRounds, fromSchedule);
            writeListing(RoundRobin(names, rotated, DrawMode::Random), twoRounds, fromRotation);
            EXPECT_EQ(fromRotation, fromSchedule) << "n=" << n << " twoRounds=" << twoRounds;
        }
    }
}

}  // namespace
}  // namespace trz

namespace trz {
namespace {

// 200 teams list 199 tours of 101 lines each; once the output has failed, the rest of the
// listing is not formatted: at most the tour in hand is finished.
TEST(ListingTest, stopsFormattingOnceTheSinkHasFailed) {
    trz::testing::expectFormattingStopsOnceTheSinkHasFailed(
        [](const RoundRobin& tours, bool twoRounds, trz::testing::FailingSink& sink) {
            writeListing(tours, twoRounds, sink);
        },
        {.pastTheTour = 3, .oneRound = 199 * 101, .twoRounds = 2 * 199 * 101 + 3});
}

}  // namespace
}  // namespace trz
