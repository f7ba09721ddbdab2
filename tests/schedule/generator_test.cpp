#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "schedule/randomsource.h"
#include "schedule/schedule.h"

namespace trz {
namespace {

using Names = std::vector<std::string>;

RandomSource fixedSource(std::uint32_t state) {
    return RandomSource([state] { return state; });
}

Names letters(int n) {
    Names names;
    for (int i = 0; i < n; ++i) names.push_back(std::string(1, char('A' + i)));
    return names;
}

Names numbered(int n) {
    Names names;
    for (int i = 0; i < n; ++i) names.push_back("T" + std::to_string(i));
    return names;
}

// "First-Second" of every listed match, tour by tour.
std::vector<std::vector<std::string>> pairs(const TSchedule& schedule) {
    std::vector<std::vector<std::string>> tours;
    for (std::int32_t t = 0; t < schedule.TourCount; ++t) {
        const TTur& tour = schedule.Tours[std::size_t(t)];
        tours.emplace_back();
        for (std::int32_t m = 0; m < tour.Count; ++m) {
            const TMatch& match = tour.Matches[std::size_t(m)];
            tours.back().push_back(match.First.str() + "-" + match.Second.str());
        }
    }
    return tours;
}

TEST(RandomSourceTest, pickIsTheUpperHalfOfTheProductWithTheAdvancedState) {
    RandomSource random = fixedSource(1000);
    random.Reseed();
    EXPECT_EQ(random.state(), 1000u);
    const std::uint32_t next = 1000u * 134775813u + 1u;
    EXPECT_EQ(random.Pick(5), std::uint32_t((5ull * next) >> 32));
    EXPECT_EQ(random.state(), next);

    const std::uint32_t before = random.state();
    EXPECT_EQ(random.Pick(0), 0u);  // pick(0) still advances the state
    EXPECT_EQ(random.state(), before * 134775813u + 1u);
}

TEST(RandomSourceTest, rangePickStaysWithinBothBoundsInEitherOrder) {
    RandomSource random = fixedSource(7);
    random.Reseed();
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t up = random.RangePick(3, 9);
        const std::int32_t down = random.RangePick(9, 3);
        EXPECT_GE(up, 3);
        EXPECT_LE(up, 8);
        EXPECT_GE(down, 3);
        EXPECT_LE(down, 8);
    }
    EXPECT_EQ(random.RangePick(4, 4), 4);
}

TEST(RandomSourceTest, clockReseedsDifferInQuickSuccession) {
    std::set<std::uint32_t> seeds;
    for (int i = 0; i < 5; ++i) seeds.insert(RandomSource::steadyClockLow32());
    EXPECT_GT(seeds.size(), 1u);
}

TEST(DrawTest, stateOneThousandDrawsSixEntriesAsBDCEAF) {
    RandomSource random = fixedSource(1000);
    random.Reseed();
    const std::vector<std::int32_t> drawn = DrawOrder(6, random);
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1, 3, 2, 4, 0, 5}));  // B, D, C, E, A, F
}

TEST(DrawTest, lastEntryAlwaysStaysLastAndEveryEntryIsDrawnOnce) {
    for (std::uint32_t seed : {0u, 1u, 1000u, 0xFFFFFFFFu, 123456789u}) {
        for (std::int32_t size : {0, 1, 2, 3, 8, 51}) {
            RandomSource random = fixedSource(seed);
            random.Reseed();
            std::vector<std::int32_t> drawn = DrawOrder(size, random);
            ASSERT_EQ(drawn.size(), std::size_t(size));
            if (size > 0) {
                EXPECT_EQ(drawn.back(), size - 1);
            }
            std::set<std::int32_t> unique(drawn.begin(), drawn.end());
            EXPECT_EQ(unique.size(), std::size_t(size));
        }
    }
}

TEST(GeneratorTest, seedOneThousandGivesTheDrawnOrderItsTours) {
    TSchedule schedule;
    RandomSource random = fixedSource(1000);
    GenerateTours(letters(6), random, DrawMode::Random, schedule);
    // Drawn order B, D, C, E, A, F: F is the pivot.
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"B-F", "D-A", "C-E"}));
}

TEST(GeneratorTest, sixTeamsRotateAroundTheLastOne) {
    TSchedule schedule;
    RandomSource random;
    GenerateTours(letters(6), random, DrawMode::KeepOrder, schedule);
    const std::vector<std::vector<std::string>> expected = {
        {"A-F", "B-E", "C-D"}, {"F-D", "E-C", "A-B"}, {"B-F", "C-A", "D-E"},
        {"F-E", "A-D", "B-C"}, {"C-F", "D-B", "E-A"},
    };
    EXPECT_EQ(pairs(schedule), expected);
    EXPECT_EQ(schedule.TourCount, 5);
    EXPECT_EQ(schedule.Tours.size(), 5u);
}

TEST(GeneratorTest, fiveTeamsLoseTheByeMatchOfEveryTour) {
    TSchedule schedule;
    RandomSource random;
    GenerateTours(letters(5), random, DrawMode::KeepOrder, schedule);
    const std::vector<std::vector<std::string>> expected = {
        {"B-E", "C-D"}, {"E-C", "A-B"}, {"C-A", "D-E"}, {"A-D", "B-C"}, {"D-B", "E-A"},
    };
    EXPECT_EQ(pairs(schedule), expected);
    for (const TTur& tour : schedule.Tours) EXPECT_EQ(tour.Matches.size(), 2u);
}

TEST(GeneratorTest, shapeForEveryKindOfCount) {
    const struct {
        int n;
        std::int32_t tours;
        std::int32_t count;
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 1}, {3, 3, 1},       {4, 3, 2},
                 {5, 5, 2}, {6, 5, 3}, {7, 7, 3}, {1000, 999, 500}};
    for (const auto& c : cases) {
        TSchedule schedule;
        RandomSource random;
        GenerateTours(numbered(c.n), random, DrawMode::Random, schedule);
        EXPECT_EQ(schedule.TourCount, c.tours) << "n=" << c.n;
        EXPECT_EQ(std::int32_t(schedule.Tours.size()), c.tours) << "n=" << c.n;
        for (const TTur& tour : schedule.Tours) EXPECT_EQ(tour.Count, c.count) << "n=" << c.n;
    }
}

TEST(GeneratorTest, twoTeamsAlwaysKeepTheGridOrder) {
    for (int i = 0; i < 20; ++i) {
        TSchedule schedule;
        RandomSource random;
        GenerateTours({"A", "B"}, random, DrawMode::Random, schedule);
        EXPECT_EQ(pairs(schedule), (std::vector<std::vector<std::string>>{{"A-B"}}));
    }
}

TEST(GeneratorTest, nextGenerationReplacesTheWholeSchedule) {
    TSchedule schedule;
    RandomSource random;
    GenerateTours(numbered(10), random, DrawMode::Random, schedule);
    GenerateTours({"A", "B", "C"}, random, DrawMode::KeepOrder, schedule);
    EXPECT_EQ(pairs(schedule), (std::vector<std::vector<std::string>>{{"B-C"}, {"A-B"}, {"C-A"}}));
}

TEST(GeneratorTest, oddNamesWithALiteralAddKeepAllTheirMatches) {
    TSchedule schedule;
    RandomSource random;
    GenerateTours({"Add", "X", "Y"}, random, DrawMode::Random, schedule);
    int addMatches = 0;
    for (const TTur& tour : schedule.Tours) {
        for (const TMatch& match : tour.Matches) {
            addMatches += (match.First == "Add") + (match.Second == "Add");
        }
    }
    EXPECT_EQ(addMatches, 2);
}

TEST(GeneratorTest, emptyRepeatedAndBlankNamesPlayLikeAnyOther) {
    TSchedule schedule;
    RandomSource random;
    GenerateTours({"", " x ", "", "Q"}, random, DrawMode::KeepOrder, schedule);
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"-Q", " x -"}));
    EXPECT_EQ(pairs(schedule)[1], (std::vector<std::string>{"Q-", "- x "}));
}

// The rotation as a tour-by-tour recurrence: each tour built from the previous one alone.
std::vector<std::vector<std::pair<int, int>>> rotateByRules(int T) {
    const int h = T / 2;
    std::vector<std::vector<std::pair<int, int>>> tours(1);
    for (int j = 0; j < h; ++j) tours[0].push_back({j, T - 1 - j});
    for (int r = 1; r <= T - 2; ++r) {
        const auto& P = tours[std::size_t(r - 1)];
        std::vector<std::pair<int, int>> next{std::size_t(h)};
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

void expectRoundRobin(const Names& names, const TSchedule& schedule) {
    const int n = int(names.size());
    const bool bye = n % 2 == 1;
    const int T = n + (bye ? 1 : 0);
    const int h = T / 2;

    std::set<std::pair<std::string, std::string>> met;
    std::map<std::string, int> firsts, byes;
    for (std::int32_t t = 0; t < schedule.TourCount; ++t) {
        const TTur& tour = schedule.Tours[std::size_t(t)];
        std::set<std::string> playing;
        for (std::int32_t m = 0; m < tour.Count; ++m) {
            const TMatch& match = tour.Matches[std::size_t(m)];
            ASSERT_NE(match.First, kByeName);
            ASSERT_NE(match.Second, kByeName);
            const std::string first = match.First.str(), second = match.Second.str();
            ASSERT_TRUE(playing.insert(first).second) << "twice in tour " << t;
            ASSERT_TRUE(playing.insert(second).second) << "twice in tour " << t;
            auto key = std::minmax(first, second);
            ASSERT_TRUE(met.insert({key.first, key.second}).second) << "pair met twice";
            ++firsts[first];
        }
        if (!bye && n >= 2) {
            // The pivot (the last name) plays match 0: second at even indexes, first at odd.
            const TMatch& first = tour.Matches[0];
            EXPECT_EQ(t % 2 == 0 ? first.Second : first.First, names.back()) << "tour " << t;
        }
        for (const std::string& name : names) {
            if (!playing.count(name)) ++byes[name];
        }
    }
    EXPECT_EQ(int(met.size()), n * (n - 1) / 2);
    for (const std::string& name : names) {
        if (bye) {
            EXPECT_EQ(byes[name], 1) << name;
            EXPECT_EQ(firsts[name], (n - 1) / 2) << name;
        } else if (n >= 2) {
            EXPECT_TRUE(firsts[name] == h - 1 || firsts[name] == h) << name;
        }
    }
    if (!bye && n >= 2) {
        EXPECT_EQ(firsts[names.back()], h - 1);
    }
}

TEST(GeneratorTest, everyCountGivesAFairRoundRobin) {
    std::vector<int> counts;
    for (int n = 0; n <= 64; ++n) counts.push_back(n);
    counts.push_back(1000);
    for (int n : counts) {
        SCOPED_TRACE("n=" + std::to_string(n));
        const Names names = numbered(n);
        TSchedule schedule;
        RandomSource random;
        GenerateTours(names, random, DrawMode::Random, schedule);
        expectRoundRobin(names, schedule);
    }
}

TEST(GeneratorTest, rotationEqualsTheTourByTourRules) {
    for (int n = 2; n <= 40; n += 2) {
        SCOPED_TRACE("n=" + std::to_string(n));
        const Names names = numbered(n);
        TSchedule schedule;
        RandomSource random;
        GenerateTours(names, random, DrawMode::KeepOrder, schedule);
        const auto expected = rotateByRules(n);
        ASSERT_EQ(std::size_t(schedule.TourCount), expected.size());
        for (std::size_t t = 0; t < expected.size(); ++t) {
            for (std::size_t m = 0; m < expected[t].size(); ++m) {
                EXPECT_EQ(schedule.Tours[t].Matches[m].First,
                          names[std::size_t(expected[t][m].first)]);
                EXPECT_EQ(schedule.Tours[t].Matches[m].Second,
                          names[std::size_t(expected[t][m].second)]);
            }
        }
    }
}

TEST(DeleteMatchTest, closesTheGapAndCutsTheArrayToCount) {
    TSchedule schedule;
    schedule.Tours.resize(1);
    schedule.TourCount = 1;
    schedule.Tours[0].Matches = {{"a", "b"}, {"c", "d"}, {"e", "f"}};
    schedule.Tours[0].Count = 3;
    DeleteMatch(schedule, 0, 1);
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"a-b", "e-f"}));
    EXPECT_EQ(schedule.Tours[0].Matches.size(), 2u);
    DeleteMatch(schedule, 0, 1);  // the last one: nothing moves
    EXPECT_EQ(pairs(schedule)[0], (std::vector<std::string>{"a-b"}));
    DeleteMatch(schedule, 0, 0);
    EXPECT_EQ(schedule.Tours[0].Count, 0);
    EXPECT_TRUE(schedule.Tours[0].Matches.empty());
}

}  // namespace
}  // namespace trz
