#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "schedule/exportcsv.h"
#include "schedule/randomsource.h"
#include "schedule/schedulescores.h"
#include "schedule/seasonschedule.h"
#include "schedule/standings.h"
#include "support/textlinewriter.h"

namespace trz {
namespace {

GeneratedSchedule scheduleOf(const std::vector<std::string>& names, bool twoRounds) {
    RandomSource random([] { return 1u; });
    return GeneratedSchedule(RoundRobin(names, random, DrawMode::KeepOrder), twoRounds ? 2 : 1);
}

template <class Write>
std::string linesOf(Write write) {
    std::string text;
    TextLineWriter sink([&](std::string_view chunk) {
        text.append(chunk);
        return true;
    });
    write(sink);
    sink.finish();
    return text;
}

ReadSeason readBack(const std::string& csv) {
    return readResults(csv, true);
}

// The schedule's games with only their scores stored are the season's games: the same sides,
// the same table, the same results file, the same scores taken from a file.
TEST(SeasonScheduleTest, scheduleScoresAreTheSeasonsGames) {
    for (const auto& [teams, rounds] :
         {std::pair{3, 1}, std::pair{4, 2}, std::pair{7, 3}, std::pair{10, 1}, std::pair{2, 2}}) {
        SCOPED_TRACE(std::to_string(teams) + " teams, " + std::to_string(rounds) + " rounds");
        std::vector<std::string> names;
        for (int t = 0; t < teams; ++t) names.push_back("T" + std::to_string(t));
        RandomSource random([] { return 7u; });
        const auto schedule = std::make_shared<const GeneratedSchedule>(
            RoundRobin(names, random, DrawMode::Random), rounds);
        Season season = seasonOfSchedule(*schedule);
        ScheduleScores scores(schedule);
        ASSERT_EQ(scores.size(), season.games.size());
        for (std::size_t i = 0; i < season.games.size(); ++i) {
            const std::int32_t first = std::int32_t(i % 4), second = std::int32_t(i % 3);
            if (i % 5 != 0) {
                season.games[i].firstScore = first;
                season.games[i].secondScore = second;
                scores.setScores(i, first, second);
            }
            const SeasonGame a = season.games[i], b = scores.at(i);
            EXPECT_EQ(std::tie(a.first, a.second, a.firstScore, a.secondScore),
                      std::tie(b.first, b.second, b.firstScore, b.secondScore))
                << i;
        }
        const auto placesOf = [](const std::vector<Standing>& table) {
            std::vector<std::string> rows;
            for (const Standing& s : table) {
                rows.push_back(std::to_string(s.team) + ":" + std::to_string(s.placeFrom) + "-" +
                               std::to_string(s.pointsTenths));
            }
            return rows;
        };
        EXPECT_EQ(placesOf(computeStandings(season, {}, defaultTieBreaks())),
                  placesOf(computeStandings(season.teams, scores, {}, defaultTieBreaks())));
        const std::string file =
            linesOf([&](TextLineWriter& sink) { writeResultsFile(season, schedule.get(), sink); });
        EXPECT_EQ(file, linesOf([&](TextLineWriter& sink) {
                      writeResultsFile(season, scores, schedule.get(), sink);
                  }));
        // Read back into fresh scores: every game as written.
        const ReadSeason read = readBack(file);
        ASSERT_FALSE(read.error) << read.error->describe();
        ScheduleScores taken(schedule);
        ASSERT_FALSE(takeResults(read.season, taken));
        for (std::size_t i = 0; i < season.games.size(); ++i) {
            EXPECT_EQ(taken.at(i).firstScore, season.games[i].firstScore) << i;
            EXPECT_EQ(taken.at(i).secondScore, season.games[i].secondScore) << i;
        }
        EXPECT_EQ(halfEntered(scores), std::nullopt);
    }
}

TEST(SeasonScheduleTest, scheduleSeasonListsTheCsvExportsGamesWithoutTheBye) {
    const GeneratedSchedule schedule = scheduleOf({"A", "B, C", "D"}, true);
    const Season season = seasonOfSchedule(schedule);
    EXPECT_EQ(season.teams, (std::vector<std::string>{"A", "B, C", "D"}));
    ASSERT_EQ(season.games.size(), 6u);
    ASSERT_EQ(scheduleGameCount(schedule), 6u);
    // Unplayed, the results file is the CSV export with two empty score columns.
    std::string csv;
    {
        TextLineWriter sink([&](std::string_view chunk) {
            csv.append(chunk);
            return true;
        });
        writeCsv(schedule, {}, sink, true);
        sink.finish();
    }
    EXPECT_EQ(linesOf([&](TextLineWriter& sink) { writeResultsFile(season, &schedule, sink); }),
              csv);
    const GamePlace last = scheduleGamePlace(schedule, 5);
    EXPECT_EQ((std::vector<int>{last.round, last.tour, last.game}), (std::vector<int>{2, 3, 1}));
}

TEST(SeasonScheduleTest, scoresSavedAndTakenBackIntoTheSchedule) {
    const GeneratedSchedule schedule = scheduleOf({"A", "B, C", "\"D\"", "E"}, true);
    Season season = seasonOfSchedule(schedule);
    season.games[0].firstScore = 2;
    season.games[0].secondScore = 1;
    season.games[7].firstScore = 0;
    season.games[7].secondScore = 0;
    const std::string saved =
        linesOf([&](TextLineWriter& sink) { writeResultsFile(season, &schedule, sink); });
    const ReadSeason file = readBack(saved);
    ASSERT_FALSE(file.error) << file.error->describe();
    Season again = seasonOfSchedule(schedule);
    ASSERT_FALSE(takeResults(file.season, schedule, again));
    for (std::size_t i = 0; i < season.games.size(); ++i) {
        EXPECT_EQ(again.games[i].firstScore, season.games[i].firstScore) << i;
        EXPECT_EQ(again.games[i].secondScore, season.games[i].secondScore) << i;
    }
}

TEST(SeasonScheduleTest, anotherSchedulesFileIsRefusedAndChangesNothing) {
    const GeneratedSchedule schedule = scheduleOf({"A", "B", "C", "D"}, false);
    const std::string header = "round,tour,game,date,first,second,first_score,second_score\n";
    const struct {
        std::string body;
        ResultsError::Code code;
        std::size_t line;
    } cases[] = {
        {"1,1,1,,A,D,1,0\n1,1,2,,B,X,1,0\n", ResultsError::Code::TeamNotInSchedule, 3},
        {"2,1,1,,A,D,1,0\n", ResultsError::Code::GameNotInSchedule, 2},
        {"1,4,1,,A,D,1,0\n", ResultsError::Code::GameNotInSchedule, 2},
        {"1,1,3,,A,D,1,0\n", ResultsError::Code::GameNotInSchedule, 2},
        {"1,1,1,,D,A,1,0\n", ResultsError::Code::OtherTeams, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const ReadSeason file = readBack(header + c.body);
        ASSERT_FALSE(file.error) << file.error->describe();
        Season season = seasonOfSchedule(schedule);
        season.games[1].firstScore = season.games[1].secondScore = 4;
        const auto refused = takeResults(file.season, schedule, season);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, c.code);
        EXPECT_EQ(refused->line, c.line);
        EXPECT_TRUE(refused->otherSchedule());
        EXPECT_EQ(season.games[1].firstScore, 4);
        EXPECT_FALSE(season.games[0].played());
    }
}

TEST(SeasonScheduleTest, fileSeasonKeepsItsCalendarColumnsWhenSaved) {
    const std::string file =
        "round,tour,game,date,time,venue,first,second,first_score,second_score\r\n"
        "1,1,1,2027-03-01,18:00,\"Pitch, 1\",A,B,1,0\r\n"
        "1,1,2,2027-03-01,19:45,Hall,C,D,,\r\n";
    const ReadSeason read = readBack(file);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(linesOf([&](TextLineWriter& sink) { writeResultsFile(read.season, nullptr, sink); }),
              file);
}

TEST(SeasonScheduleTest, halfEnteredGameFound) {
    Season season = seasonOfSchedule(scheduleOf({"A", "B", "C"}, false));
    EXPECT_FALSE(halfEntered(season));
    season.games[2].secondScore = 3;
    EXPECT_EQ(halfEntered(season), 2u);
    EXPECT_FALSE(season.games[2].played());
}

}  // namespace
}  // namespace trz
