#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "schedule/calendarplan.h"
#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"

namespace trz {
namespace {

using namespace std::chrono;

local_days day(int y, unsigned m, unsigned d) {
    return local_days(year_month_day(year(y), month(m), std::chrono::day(d)));
}

ExportOptions dated(year_month_day start, std::int32_t every) {
    ExportOptions options;
    options.startDate = start;
    options.everyDays = every;
    return options;
}

ScheduleShape shape(std::int32_t rounds, std::int32_t tours, std::int32_t games, bool fixed) {
    return ScheduleShape{rounds, tours, games, fixed};
}

// --- Parsing the new values -----------------------------------------------------------------

TEST(CalendarParseTest, timeListsAcceptedAndRefused) {
    struct Case {
        const char* text;
        std::vector<int> minutes;  // empty: refused
        const char* named;         // what the refusal names
    };
    const Case cases[] = {
        {"18:00", {18 * 60}, ""},
        {"18:00,19:45", {18 * 60, 19 * 60 + 45}, ""},
        {"9:00,10:30,23:59", {9 * 60, 10 * 60 + 30, 23 * 60 + 59}, ""},
        {"19:45,18:00", {}, "18:00"},  // out of order
        {"18:00,18:00", {}, "18:00"},  // twice
        {"18:00,25:61", {}, "25:61"},  // not a time of day
        {"18:00,", {}, "''"},          // an empty item
        {"18:00;19:00", {}, "18:00;19:00"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseTimeList(c.text);
        if (c.minutes.empty()) {
            ASSERT_FALSE(parsed.ok()) << c.text;
            EXPECT_NE(parsed.status.reason().find(c.named), std::string::npos)
                << parsed.status.reason();
            continue;
        }
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.status.message();
        std::vector<int> got;
        for (minutes m : parsed.value) got.push_back(int(m.count()));
        EXPECT_EQ(got, c.minutes) << c.text;
    }
}

TEST(CalendarParseTest, daySpansAcceptedAndRefused) {
    const auto one = parseDaySpan("2027-01-07");
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one.value.from, one.value.to);
    const auto span = parseDaySpan("2026-12-31..2027-01-08");
    ASSERT_TRUE(span.ok());
    EXPECT_EQ(local_days(span.value.from), day(2026, 12, 31));
    EXPECT_EQ(local_days(span.value.to), day(2027, 1, 8));
    for (const char* bad : {"2027-01-08..2027-01-07", "2027-02-30", "2027-01-01..", "..2027-01-01",
                            "2027-01-01...2027-01-02", "2027-01-01-2027-01-02"}) {
        const auto parsed = parseDaySpan(bad);
        EXPECT_FALSE(parsed.ok()) << bad;
    }
    EXPECT_NE(parseDaySpan("2027-01-08..2027-01-07").status.reason().find("backwards"),
              std::string::npos);
}

// --- Dates ----------------------------------------------------------------------------------

TEST(CalendarPlanTest, dayOffMovesTheTourAndEveryLaterOne) {
    ExportOptions options = dated(year(2027) / March / 6, 7);  // Saturdays
    options.daysOff = {{year(2027) / March / 13, year(2027) / March / 13},
                       {year(2027) / March / 25, year(2027) / April / 4}};  // two Saturdays
    const CalendarPlan plan(options, shape(1, 5, 2, true));
    ASSERT_FALSE(plan.problem());
    const local_days expected[] = {day(2027, 3, 6), day(2027, 3, 20), day(2027, 4, 10),
                                   day(2027, 4, 17), day(2027, 4, 24)};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(plan.tourDate(k), expected[k]) << k;
}

TEST(CalendarPlanTest, firstDayOffMovesTheStart) {
    ExportOptions options = dated(year(2027) / January / 1, 3);
    options.daysOff = {{year(2026) / December / 20, year(2027) / January / 5}};
    const CalendarPlan plan(options, shape(2, 3, 1, false));
    ASSERT_FALSE(plan.problem());
    EXPECT_EQ(plan.tourDate(0), day(2027, 1, 7));   // Jan 4 is off too
    EXPECT_EQ(plan.tourDate(5), day(2027, 1, 22));  // the second round counts on
}

// --- Places ---------------------------------------------------------------------------------

TEST(CalendarPlanTest, gamesFillSlotsThenVenuesThenNextDays) {
    // 5 teams: 2 games a tour, no fixed team, so the order stays as listed.
    ExportOptions options = dated(year(2027) / March / 1, 7);
    options.startTimes = {minutes(18 * 60), minutes(19 * 60 + 45)};
    options.venues = {"A", "B"};
    const CalendarPlan four(options, shape(1, 9, 5, false));  // 10 teams with a bye: 5 games
    ASSERT_FALSE(four.problem());
    const CalendarPlan::Tour tour = four.tour(0, 0);
    struct Expected {
        local_days day;
        int slot, venue;
    };
    const Expected expected[] = {{day(2027, 3, 1), 0, 0},
                                 {day(2027, 3, 1), 0, 1},
                                 {day(2027, 3, 1), 1, 0},
                                 {day(2027, 3, 1), 1, 1},
                                 {day(2027, 3, 2), 0, 0}};
    for (int m = 0; m < 5; ++m) {
        const CalendarPlan::Game game = tour.game(m);
        EXPECT_EQ(game.day, expected[m].day) << m;
        EXPECT_EQ(game.slot, expected[m].slot) << m;
        EXPECT_EQ(game.venue, expected[m].venue) << m;
        EXPECT_EQ(game.start, options.startTimes[std::size_t(game.slot)]);
    }
}

TEST(CalendarPlanTest, overflowStepsOverDaysOff) {
    ExportOptions options = dated(year(2027) / March / 1, 7);
    options.startTimes = {minutes(18 * 60), minutes(20 * 60)};
    options.daysOff = {{year(2027) / March / 2, year(2027) / March / 3}};
    const CalendarPlan plan(options, shape(1, 4, 5, false));
    ASSERT_FALSE(plan.problem());
    const CalendarPlan::Tour tour = plan.tour(0, 0);
    EXPECT_EQ(tour.game(1).day, day(2027, 3, 1));
    EXPECT_EQ(tour.game(2).day, day(2027, 3, 4));
    EXPECT_EQ(tour.game(4).day, day(2027, 3, 5));
}

TEST(CalendarPlanTest, onePlaceHoldsTheWholeTourAsBefore) {
    ExportOptions options = dated(year(2027) / March / 1, 1);
    options.venues = {"Stadium"};
    const CalendarPlan plan(options, shape(2, 999, 500, true));
    ASSERT_FALSE(plan.problem());
    const CalendarPlan::Tour tour = plan.tour(1500, 3);
    for (int m : {0, 1, 250, 499}) {
        EXPECT_EQ(tour.game(m).day, day(2027, 3, 1) + days(1500));
        EXPECT_EQ(tour.game(m).start, minutes(18 * 60));
    }
}

// --- Problems -------------------------------------------------------------------------------

TEST(CalendarPlanTest, tourThatReachesTheNextIsRefusedWithItsFigures) {
    struct Case {
        bool dated;
        std::vector<DaySpan> daysOff;
        int needed, apart;
    };
    const Case cases[] = {
        {false, {}, 3, 2},
        {true, {}, 3, 2},
        // The tour fits two days, but its second day is off: it needs March 1..3.
        {true, {{year(2027) / March / 2, year(2027) / March / 2}}, 3, 2},
    };
    for (const Case& c : cases) {
        ExportOptions options;
        if (c.dated) options.startDate = year(2027) / March / 1;
        options.everyDays = 2;
        options.startTimes = {minutes(18 * 60), minutes(20 * 60)};
        options.daysOff = c.daysOff;
        // 5 games on 2 places take 3 days; 4 games 2 days.
        const CalendarPlan plan(options, shape(1, 9, c.daysOff.empty() ? 5 : 4, false));
        ASSERT_TRUE(plan.problem());
        EXPECT_EQ(plan.problem()->kind, CalendarProblem::Kind::TourTooLong);
        EXPECT_EQ(plan.problem()->daysNeeded, c.needed);
        EXPECT_EQ(plan.problem()->daysApart, c.apart);
        const std::string text = describeCalendarProblem(*plan.problem());
        EXPECT_NE(text.find(std::to_string(c.needed) + " days"), std::string::npos) << text;
        EXPECT_NE(text.find(std::to_string(c.apart) + " days apart"), std::string::npos) << text;
    }
    // A day off that moves the next tour away makes room.
    ExportOptions moved = dated(year(2027) / March / 1, 2);
    moved.startTimes = {minutes(18 * 60), minutes(20 * 60)};
    moved.daysOff = {{year(2027) / March / 3, year(2027) / March / 3}};
    EXPECT_FALSE(CalendarPlan(moved, shape(1, 2, 4, false)).problem());
}

TEST(CalendarPlanTest, seasonPastTheYear9999IsRefused) {
    ExportOptions options = dated(year(9999) / December / 1, 7);
    options.daysOff = {{year(9999) / December / 15, year(9999) / December / 31}};
    const CalendarPlan plan(options, shape(1, 3, 1, false));
    ASSERT_TRUE(plan.problem());
    EXPECT_EQ(plan.problem()->kind, CalendarProblem::Kind::PastLastDay);
    EXPECT_EQ(plan.problem()->tour, 3);
    options.daysOff.clear();
    options.startDate = year(9999) / December / 3;  // the fifth tour on December 31
    options.startTimes = {minutes(23 * 60)};
    options.durationMinutes = 60;  // ends at midnight of the year 10000
    EXPECT_TRUE(CalendarPlan(options, shape(1, 5, 1, false)).problem());
    options.durationMinutes = 59;
    EXPECT_FALSE(CalendarPlan(options, shape(1, 5, 1, false)).problem());
}

// --- Fairness -------------------------------------------------------------------------------

// Every team takes each place of the order at most twice a round, over the real rotation, when
// 2 * games - 1 is not a multiple of 3; and the fixed team never keeps one slot.
TEST(CalendarPlanTest, rotationSpreadsEveryTeamOverThePlaces) {
    for (int n = 4; n <= 40; ++n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back("T" + std::to_string(i));
        RandomSource random([] { return 7u; });
        const RoundRobin tours(names, random, DrawMode::Random);
        const std::int32_t games = tours.matchCount(0);
        ExportOptions options;
        options.startTimes = {minutes(600), minutes(700)};
        options.everyDays = 3650;
        const CalendarPlan plan(options, shape(1, tours.tourCount(), games, !tours.hasBye()));
        ASSERT_FALSE(plan.problem()) << n;
        std::map<std::int32_t, std::vector<int>> uses;  // drawn place -> uses of each position
        std::set<std::int32_t> fixedTeamSlots;
        for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
            const std::int32_t f0 = tours.firstIndex(t, 0), s0 = tours.secondIndex(t, 0);
            const std::int32_t center = f0 == tours.drawnCount() - 1 ? s0 : f0;
            std::vector<bool> taken(std::size_t(games), false);
            for (std::int32_t m = 0; m < games; ++m) {
                const std::int32_t k = plan.position(center, m);
                ASSERT_TRUE(k >= 0 && k < games && !taken[std::size_t(k)]) << n << " " << t;
                taken[std::size_t(k)] = true;
                for (std::int32_t team : {tours.firstIndex(t, m), tours.secondIndex(t, m)}) {
                    auto& counts = uses[team];
                    counts.resize(std::size_t(games));
                    ++counts[std::size_t(k)];
                }
                if (!tours.hasBye() && m == 0)
                    fixedTeamSlots.insert(plan.tour(t, center).game(0).slot);
            }
        }
        if ((2 * games - 1) % 3 != 0) {
            for (const auto& [team, counts] : uses) {
                for (int c : counts) {
                    EXPECT_LE(c, 2) << "n " << n << " team " << team;
                }
            }
        }
        if (!tours.hasBye()) {
            EXPECT_EQ(fixedTeamSlots.size(), 2u) << n;
        }
    }
}

}  // namespace
}  // namespace trz
