/*
 * Tests the random source, the draw and the round-robin generator that build schedules, plus match
 * deletion. Names are turned into a Schedule by generateTours, either in drawn order or kept in
 * order, and pairs() flattens the result into "First-Second" strings for comparison. Exact tours
 * are checked for small counts. A draw-independent check, expectRoundRobin, covers fairness for
 * many counts. A tour-by-tour recurrence, rotateByRules, must match the kept-order rotation for
 * every even count up to 40.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reference/referenceschedule.h"
#include "schedule/randomsource.h"

namespace trz {
namespace {

using Names = std::vector<std::string>;

// The function supplies the state that reseed() loads. The seed-1000 generator test relies on
// generateTours drawing from that same state: its first tour follows the B, D, C, E, A, F draw
// that DrawTest expects.
RandomSource fixedSource(std::uint32_t state) {
    return RandomSource([state] { return state; });
}

// One-letter names A, B, C… in order, so a kept-order listing reads directly as grid places.
Names letters(int n) {
    Names names;
    for (int i = 0; i < n; ++i) names.push_back(std::string(1, char('A' + i)));
    return names;
}

// Distinct names for any count, including the 1000-team cases that letters could not cover.
Names numbered(int n) {
    Names names;
    for (int i = 0; i < n; ++i) names.push_back(std::string("T").append(std::to_string(i)));
    return names;
}

// "First-Second" of every listed match, tour by tour.
std::vector<std::vector<std::string>> pairs(const Schedule& schedule) {
    std::vector<std::vector<std::string>> tours;
    for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
        const Tour& tour = schedule.tours[std::size_t(t)];
        tours.emplace_back();
        for (std::int32_t m = 0; m < tour.matchCount; ++m) {
            const Match& match = tour.matches[std::size_t(m)];
            // Only the first matchCount entries are read, so the listing follows the count rather
            // than the vector's size.
            tours.back().push_back(match.firstTeam.str() + "-" + match.secondTeam.str());
        }
    }
    return tours;
}

// From state 1000 the states run 1631826825, 3006080430, 1690268775, 2331664900, 26081813, and a
// pick of m is the upper half of m times the new state.
TEST(RandomSourceTest, picksAndStatesFromStateOneThousand) {
    // After reseed the state is exactly 1000. For example, pick(5) moves the state to 1631826825,
    // and 5 × 1631826825 = 8159134125, whose upper 32 bits give 1.
    RandomSource random = fixedSource(1000);
    random.reseed();
    EXPECT_EQ(random.state(), 1000u);
    const struct {
        std::uint32_t m, pick, state;
    } steps[] = {
        {5, 1, 1631826825u},
        {1000000, 699907, 3006080430u},
        {0xFFFFFFFFu, 1690268774u, 1690268775u},
        {0, 0, 2331664900u},  // pick(0) still advances the state
        {7, 0, 26081813u},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(random.pick(step.m), step.pick) << step.m;
        EXPECT_EQ(random.state(), step.state) << step.m;
    }
}

TEST(RandomSourceTest, rangePickStaysWithinBothBoundsInEitherOrder) {
    RandomSource random = fixedSource(7);
    random.reseed();
    for (int i = 0; i < 2000; ++i) {
        // The bounds may come in either order, and the upper one is never returned: both calls
        // stay within 3 to 8.
        const std::int32_t up = random.rangePick(3, 9);
        const std::int32_t down = random.rangePick(9, 3);
        EXPECT_GE(up, 3);
        EXPECT_LE(up, 8);
        EXPECT_GE(down, 3);
        EXPECT_LE(down, 8);
    }
    // Equal bounds leave a single value, the bound itself.
    EXPECT_EQ(random.rangePick(4, 4), 4);
}

TEST(RandomSourceTest, clockReseedsDifferInQuickSuccession) {
    std::set<std::uint32_t> seeds;
    // Only two distinct values among five quick calls are needed, so a slow clock tick does not
    // fail the test.
    for (int i = 0; i < 5; ++i) seeds.insert(RandomSource::steadyClockLow32());
    EXPECT_GT(seeds.size(), 1u);
}

TEST(DrawTest, stateOneThousandDrawsSixEntriesAsBDCEAF) {
    RandomSource random = fixedSource(1000);
    random.reseed();
    // The result lists indexes into the names, so 1, 3, 2, 4, 0, 5 is the letters B, D, C, E, A,
    // F.
    const std::vector<std::int32_t> drawn = drawOrder(6, random);
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1, 3, 2, 4, 0, 5}));  // B, D, C, E, A, F
}

TEST(DrawTest, lastEntryAlwaysStaysLastAndEveryEntryIsDrawnOnce) {
    for (std::uint32_t seed : {0u, 1u, 1000u, 0xFFFFFFFFu, 123456789u}) {
        for (std::int32_t size : {0, 1, 2, 3, 8, 51}) {
            RandomSource random = fixedSource(seed);
            random.reseed();
            std::vector<std::int32_t> drawn = drawOrder(size, random);
            ASSERT_EQ(drawn.size(), std::size_t(size));
            if (size > 0) {
                // The last index never moves in the draw; it is the pivot the rotation turns
                // around.
                EXPECT_EQ(drawn.back(), size - 1);
            }
            std::set<std::int32_t> unique(drawn.begin(), drawn.end());
            EXPECT_EQ(unique.size(), std::size_t(size));
        }
    }
}

TEST(GeneratorTest, seedOneThousandGivesTheDrawnOrderItsTours) {
    Schedule schedule;
    RandomSource random = fixedSource(1000);
    generateTours(letters(6), random, DrawMode::Random, schedule);
    // Drawn order B, D, C, E, A, F: F is the pivot.
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"B-F", "D-A", "C-E"}));
}

TEST(GeneratorTest, sixTeamsRotateAroundTheLastOne) {
    Schedule schedule;
    RandomSource random;
    // KeepOrder skips the draw, so place j holds name j, and tour 0 pairs j with 5 − j.
    generateTours(letters(6), random, DrawMode::KeepOrder, schedule);
    const std::vector<std::vector<std::string>> expected = {
        {"A-F", "B-E", "C-D"}, {"F-D", "E-C", "A-B"}, {"B-F", "C-A", "D-E"},
        {"F-E", "A-D", "B-C"}, {"C-F", "D-B", "E-A"},
    };
    EXPECT_EQ(pairs(schedule), expected);
    EXPECT_EQ(schedule.tourCount, 5);
    EXPECT_EQ(schedule.tours.size(), 5u);
}

TEST(GeneratorTest, fiveTeamsLoseTheByeMatchOfEveryTour) {
    Schedule schedule;
    RandomSource random;
    // With five names a bye takes the sixth place. Its match is left out, so each tour lists two
    // games, and the team the bye meets rests. These are the six-team tours with F's games
    // removed.
    generateTours(letters(5), random, DrawMode::KeepOrder, schedule);
    const std::vector<std::vector<std::string>> expected = {
        {"B-E", "C-D"}, {"E-C", "A-B"}, {"C-A", "D-E"}, {"A-D", "B-C"}, {"D-B", "E-A"},
    };
    EXPECT_EQ(pairs(schedule), expected);
    for (const Tour& tour : schedule.tours) EXPECT_EQ(tour.matches.size(), 2u);
}

TEST(GeneratorTest, shapeForEveryKindOfCount) {
    const struct {
        int n;
        std::int32_t tours;
        std::int32_t count;
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 1}, {3, 3, 1},       {4, 3, 2},
                 {5, 5, 2}, {6, 5, 3}, {7, 7, 3}, {1000, 999, 500}};
    for (const auto& c : cases) {
        Schedule schedule;
        RandomSource random;
        generateTours(numbered(c.n), random, DrawMode::Random, schedule);
        EXPECT_EQ(schedule.tourCount, c.tours) << "n=" << c.n;
        EXPECT_EQ(std::int32_t(schedule.tours.size()), c.tours) << "n=" << c.n;
        for (const Tour& tour : schedule.tours) EXPECT_EQ(tour.matchCount, c.count) << "n=" << c.n;
    }
}

TEST(GeneratorTest, twoTeamsAlwaysKeepTheGridOrder) {
    for (int i = 0; i < 20; ++i) {
        Schedule schedule;
        RandomSource random;
        // With two names the draw must keep B last, so A can only be first: the result never
        // varies.
        generateTours({"A", "B"}, random, DrawMode::Random, schedule);
        EXPECT_EQ(pairs(schedule), (std::vector<std::vector<std::string>>{{"A-B"}}));
    }
}

TEST(GeneratorTest, nextGenerationReplacesTheWholeSchedule) {
    Schedule schedule;
    RandomSource random;
    generateTours(numbered(10), random, DrawMode::Random, schedule);
    // Nothing of the ten-team schedule survives. The three names, with a bye in fourth place, give
    // tours shaped like the five-team ones.
    generateTours({"A", "B", "C"}, random, DrawMode::KeepOrder, schedule);
    EXPECT_EQ(pairs(schedule), (std::vector<std::vector<std::string>>{{"B-C"}, {"A-B"}, {"C-A"}}));
}

TEST(GeneratorTest, oddNamesWithALiteralAddKeepAllTheirMatches) {
    Schedule schedule;
    RandomSource random;
    generateTours({"Add", "X", "Y"}, random, DrawMode::Random, schedule);
    int addMatches = 0;
    for (const Tour& tour : schedule.tours) {
        for (const Match& match : tour.matches) {
            // Among three teams each plays two games, so a count of two shows that none of Add's
            // games was dropped along with the bye's.
            addMatches += (match.firstTeam == "Add") + (match.secondTeam == "Add");
        }
    }
    EXPECT_EQ(addMatches, 2);
}

TEST(GeneratorTest, emptyRepeatedAndBlankNamesPlayLikeAnyOther) {
    Schedule schedule;
    RandomSource random;
    // Pairing goes by place, not by name, so the two empty names stay separate teams. Tour 0 pairs
    // places 0–3 and 1–2.
    generateTours({"", " x ", "", "Q"}, random, DrawMode::KeepOrder, schedule);
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"-Q", " x -"}));
    EXPECT_EQ(pairs(schedule)[1], (std::vector<std::string>{"Q-", "- x "}));
}

// The rotation as a tour-by-tour recurrence: each tour built from the previous one alone.
std::vector<std::vector<std::pair<int, int>>> rotateByRules(int T) {
    // T is even here, giving h games per tour.
    const int h = T / 2;
    std::vector<std::vector<std::pair<int, int>>> tours(1);
    // Tour 0 pairs j with T − 1 − j, which puts the pivot T − 1 second in match 0.
    for (int j = 0; j < h; ++j) tours[0].push_back({j, T - 1 - j});
    for (int r = 1; r <= T - 2; ++r) {
        const auto& P = tours[std::size_t(r - 1)];
        std::vector<std::pair<int, int>> next{std::size_t(h)};
        // On odd tours the pivot, previously second in match 0, moves first. Tracing six teams:
        // A-F, B-E, C-D becomes F-D, E-C, A-B.
        if (r % 2 == 1) {
            next[0] = {P[0].second, P[std::size_t(h - 1)].second};
            for (int m = 1; m <= h - 2; ++m) {
                next[std::size_t(m)] = {P[std::size_t(h - 1 - m)].second,
                                        P[std::size_t(h - m)].first};
            }
            next[std::size_t(h - 1)] = {P[0].first, P[1].first};
        } else {
            next[0] = {P[std::size_t(h - 1)].second, P[0].first};
            for (int m = 1; m <= h - 1; ++m) {
                next[std::size_t(m)] = {P[std::size_t(h - 1 - m)].second,
                                        P[std::size_t(h - m)].first};
            }
        }
        tours.push_back(next);
    }
    return tours;
}

void expectRoundRobin(const Names& names, const Schedule& schedule) {
    const int n = int(names.size());
    const bool bye = n % 2 == 1;
    // T counts the bye's place when the count is odd.
    const int T = n + (bye ? 1 : 0);
    const int h = T / 2;

    std::set<std::pair<std::string, std::string>> met;
    std::map<std::string, int> firsts, byes;
    for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
        const Tour& tour = schedule.tours[std::size_t(t)];
        std::set<std::string> playing;
        for (std::int32_t m = 0; m < tour.matchCount; ++m) {
            const Match& match = tour.matches[std::size_t(m)];
            // The bye's place must never appear in a listed match.
            ASSERT_NE(match.firstTeam, kByeName);
            ASSERT_NE(match.secondTeam, kByeName);
            const std::string first = match.firstTeam.str(), second = match.secondTeam.str();
            ASSERT_TRUE(playing.insert(first).second) << "twice in tour " << t;
            ASSERT_TRUE(playing.insert(second).second) << "twice in tour " << t;
            // minmax makes the pair unordered, so X-Y and Y-X count as the same meeting.
            auto key = std::minmax(first, second);
            ASSERT_TRUE(met.insert({key.first, key.second}).second) << "pair met twice";
            ++firsts[first];
        }
        if (!bye && n >= 2) {
            // The pivot (the last name) plays match 0: second at even indexes, first at odd.
            const Match& first = tour.matches[0];
            EXPECT_EQ(t % 2 == 0 ? first.secondTeam : first.firstTeam, names.back())
                << "tour " << t;
        }
        for (const std::string& name : names) {
            if (!playing.count(name)) ++byes[name];
        }
    }
    // Every pair meets exactly once in total: n(n − 1) / 2, which is zero for zero or one name.
    EXPECT_EQ(int(met.size()), n * (n - 1) / 2);
    for (const std::string& name : names) {
        if (bye) {
            EXPECT_EQ(byes[name], 1) << name;
            EXPECT_EQ(firsts[name], (n - 1) / 2) << name;
        } else if (n >= 2) {
            // With an even count, each team is named first h − 1 or h times, and the pivot exactly
            // h − 1 times. For six teams the pivot is first only in tours 1 and 3.
            EXPECT_TRUE(firsts[name] == h - 1 || firsts[name] == h) << name;
        }
    }
    if (!bye && n >= 2) {
        EXPECT_EQ(firsts[names.back()], h - 1);
    }
}

TEST(GeneratorTest, everyCountGivesAFairRoundRobin) {
    std::vector<int> counts;
    // These checks hold for any draw, so the source is not given a fixed seed.
    for (int n = 0; n <= 64; ++n) counts.push_back(n);
    counts.push_back(1000);
    for (int n : counts) {
        SCOPED_TRACE("n=" + std::to_string(n));
        const Names names = numbered(n);
        Schedule schedule;
        RandomSource random;
        generateTours(names, random, DrawMode::Random, schedule);
        expectRoundRobin(names, schedule);
    }
}

TEST(GeneratorTest, rotationEqualsTheTourByTourRules) {
    for (int n = 2; n <= 40; n += 2) {
        SCOPED_TRACE("n=" + std::to_string(n));
        const Names names = numbered(n);
        Schedule schedule;
        RandomSource random;
        // KeepOrder keeps names[i] at place i, so the recurrence's indexes map straight onto
        // names.
        generateTours(names, random, DrawMode::KeepOrder, schedule);
        const auto expected = rotateByRules(n);
        ASSERT_EQ(std::size_t(schedule.tourCount), expected.size());
        for (std::size_t t = 0; t < expected.size(); ++t) {
            for (std::size_t m = 0; m < expected[t].size(); ++m) {
                EXPECT_EQ(schedule.tours[t].matches[m].firstTeam,
                          names[std::size_t(expected[t][m].first)]);
                EXPECT_EQ(schedule.tours[t].matches[m].secondTeam,
                          names[std::size_t(expected[t][m].second)]);
            }
        }
    }
}

TEST(DeleteMatchTest, closesTheGapAndCutsTheArrayToCount) {
    Schedule schedule;
    schedule.tours.resize(1);
    schedule.tourCount = 1;
    schedule.tours[0].matches = {{"a", "b"}, {"c", "d"}, {"e", "f"}};
    schedule.tours[0].matchCount = 3;
    // Removing index 1 shifts e-f down into its place, and both the vector and matchCount shrink
    // by one.
    deleteMatch(schedule, 0, 1);
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"a-b", "e-f"}));
    EXPECT_EQ(schedule.tours[0].matches.size(), 2u);
    deleteMatch(schedule, 0, 1);  // the last one: nothing moves
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"a-b"}));
    deleteMatch(schedule, 0, 0);
    EXPECT_EQ(schedule.tours[0].matchCount, 0);
    EXPECT_TRUE(schedule.tours[0].matches.empty());
}

}  // namespace
}  // namespace trz
