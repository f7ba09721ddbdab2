#include "schedule/generatedschedule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "reference/referencelisting.h"
#include "schedule/htmlpage.h"
#include "schedule/randomsource.h"
#include "streamed.h"
#include "support/codepage.h"
#include "support/textlinewriter.h"

namespace trz {
namespace {

using testing::drawn;
using testing::streamedBy;

// Names of uneven lengths, Cyrillic bytes among them, so a line cut at the wrong place or a
// side taken from the wrong place shows.
std::vector<std::string> names(int n) {
    std::vector<std::string> list;
    for (int i = 0; i < n; ++i) {
        list.push_back(std::string(std::size_t(i % 4), '\xCA') + "team" + std::to_string(i));
    }
    return list;
}

Schedule materialised(const std::vector<std::string>& teams, std::uint32_t seed) {
    RandomSource random([seed] { return seed; });
    Schedule schedule;
    generateTours(teams, random, DrawMode::Random, schedule);
    return schedule;
}

StringList reference(const std::vector<std::string>& teams, std::int32_t rounds,
                     std::uint32_t seed) {
    StringList listing;
    appendListing(materialised(teams, seed), rounds, listing);
    return listing;
}

std::string streamed(const GeneratedSchedule& schedule, std::size_t bufferBytes,
                     TextEncoding encoding = TextEncoding::Ansi) {
    return streamedBy(
        [&](TextLineWriter& writer) { return schedule.writeListing(writer, encoding); },
        bufferBytes);
}

// Cyrillic names (upper and lower case, the unassigned byte 0x98 among them) and markup the
// page escapes, of uneven lengths.
std::vector<std::string> cyrillicNames(int n) {
    const std::string_view words[] = {"\xC4\xE8\xED\xE0\xEC\xEE",      // "Динамо"
                                      "\xD1\xEF\xE0\xF0\xF2\xE0\xEA",  // "Спартак"
                                      "\xB8\xC0\xFF\x98", "A&B <\xDF>"};
    std::vector<std::string> list;
    for (int i = 0; i < n; ++i) {
        list.push_back(std::string(words[std::size_t(i % 4)]) + " " + std::to_string(i));
    }
    return list;
}

// The lines made on demand, one at a time, and the whole listing streamed, are the listing the
// materialised schedule gives for the same draw, for every number of rounds.
TEST(GeneratedScheduleTest, linesOnDemandEqualTheMaterialisedListing) {
    for (int n = 0; n <= 40; ++n) {
        for (std::int32_t rounds = 1; rounds <= kMaxRounds; ++rounds) {
            const std::uint32_t seed = 1000u + std::uint32_t(n);
            const std::vector<std::string> teams = names(n);
            const GeneratedSchedule schedule = drawn(teams, rounds, seed);
            const StringList expected = reference(teams, rounds, seed);
            SCOPED_TRACE("n=" + std::to_string(n) + " rounds=" + std::to_string(rounds));

            ASSERT_EQ(schedule.lineCount(), expected.size());
            EXPECT_EQ(schedule.textBytes(), expected.textBytes());
            std::string line;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                line.clear();
                schedule.appendLine(i, line);
                ASSERT_EQ(line, expected[i]) << "line " << i;
                const GeneratedSchedule::LineKind kind = schedule.lineKind(i);
                const bool heading = line.rfind("===", 0) == 0;
                EXPECT_EQ(kind == GeneratedSchedule::LineKind::Game,
                          line.find(" - ") != std::string::npos && !heading)
                    << "line " << i;
                EXPECT_EQ(kind == GeneratedSchedule::LineKind::Blank, line.empty()) << "line " << i;
                EXPECT_EQ(kind == GeneratedSchedule::LineKind::RoundHeading ||
                              kind == GeneratedSchedule::LineKind::TourHeading,
                          heading)
                    << "line " << i;
            }
            EXPECT_EQ(streamed(schedule, 1 << 20), expected.toText());
        }
    }
}

// The tour source reads the same games as the materialised tours.
TEST(GeneratedScheduleTest, toursEqualTheMaterialisedTours) {
    for (int n : {0, 1, 2, 3, 10, 11}) {
        const Schedule schedule = materialised(names(n), 77u);
        const GeneratedSchedule onDemand = drawn(names(n), 1, 77u);
        ASSERT_EQ(onDemand.tourCount(), schedule.tourCount) << n;
        for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
            const Tour& tour = schedule.tours[std::size_t(t)];
            ASSERT_EQ(onDemand.matchCount(t), tour.matchCount) << n;
            for (std::int32_t m = 0; m < tour.matchCount; ++m) {
                EXPECT_EQ(onDemand.firstTeam(t, m), tour.matches[std::size_t(m)].firstTeam.view());
                EXPECT_EQ(onDemand.secondTeam(t, m),
                          tour.matches[std::size_t(m)].secondTeam.view());
            }
        }
    }
}

// Every event of the walk, recorded.
struct Recorder : ScheduleVisitor {
    struct Game {
        GameStep step;
        std::string first, second;
    };
    std::vector<std::int32_t> rounds;
    std::vector<TourStep> tours;
    std::vector<Game> games;
    void round(std::int32_t round) { rounds.push_back(round); }
    void tour(const TourStep& step) { tours.push_back(step); }
    void game(const GameStep& step) {
        games.push_back({step, step.first.str(), step.second.str()});
    }
};

// The walk gives the reference's games in the listing's order, numbered as written, with the
// sides' places in the drawn order; and for an odd count the team that sits the tour out.
TEST(GeneratedScheduleTest, walkGivesTheReferenceGamesAndTheRestingTeam) {
    for (int n = 0; n <= 15; ++n) {
        for (std::int32_t rounds : {1, 2, 3, 4}) {
            SCOPED_TRACE("n=" + std::to_string(n) + " rounds=" + std::to_string(rounds));
            const std::vector<std::string> teams = names(n);
            const Schedule built = materialised(teams, 9u);
            const GeneratedSchedule schedule = drawn(teams, rounds, 9u);
            Recorder walked;
            schedule.walk(walked);

            std::vector<std::int32_t> expectedRounds;
            for (std::int32_t r = 1; r <= rounds; ++r) expectedRounds.push_back(r);
            EXPECT_EQ(walked.rounds, expectedRounds);
            ASSERT_EQ(walked.tours.size(), std::size_t(rounds * built.tourCount));
            std::size_t g = 0;
            for (std::size_t k = 0; k < walked.tours.size(); ++k) {
                const TourStep& tour = walked.tours[k];
                const Tour& expected = built.tours[k % std::size_t(built.tourCount)];
                EXPECT_EQ(tour.round, std::int32_t(k / std::size_t(built.tourCount)) + 1);
                EXPECT_EQ(tour.tour, std::int32_t(k % std::size_t(built.tourCount)) + 1);
                EXPECT_EQ(tour.ordinal, std::int32_t(k));
                ASSERT_EQ(tour.games, expected.matchCount);

                std::set<std::string> playing;
                for (std::int32_t m = 0; m < expected.matchCount; ++m, ++g) {
                    ASSERT_LT(g, walked.games.size());
                    const Recorder::Game& game = walked.games[g];
                    const Match& match = expected.matches[std::size_t(m)];
                    const bool swapped = tour.round % 2 == 0;
                    EXPECT_EQ(game.step.round, tour.round);
                    EXPECT_EQ(game.step.tour, tour.tour);
                    EXPECT_EQ(game.step.game, m + 1);
                    EXPECT_EQ(game.step.ordinal, tour.ordinal);
                    EXPECT_EQ(game.first, (swapped ? match.secondTeam : match.firstTeam).str());
                    EXPECT_EQ(game.second, (swapped ? match.firstTeam : match.secondTeam).str());
                    EXPECT_EQ(schedule.drawn(game.step.firstPlace).str(), game.first);
                    EXPECT_EQ(schedule.drawn(game.step.secondPlace).str(), game.second);
                    playing.insert(game.first);
                    playing.insert(game.second);
                }
                // With an odd count exactly one team plays no game of the tour: it rests.
                std::vector<std::string> idle;
                for (const std::string& team : teams) {
                    if (!playing.count(team)) idle.push_back(team);
                }
                if (n % 2 == 1) {
                    ASSERT_EQ(idle.size(), 1u);
                    ASSERT_GE(tour.restPlace, 0);
                    EXPECT_EQ(schedule.drawn(tour.restPlace).str(), idle.front());
                } else {
                    EXPECT_TRUE(idle.empty());
                    EXPECT_EQ(tour.restPlace, -1);
                }
            }
            EXPECT_EQ(g, walked.games.size());
        }
    }
}

// Over a round every team of an odd count rests exactly once, never the bye.
TEST(GeneratedScheduleTest, everyTeamOfAnOddCountRestsOnceARound) {
    for (int n : {1, 3, 5, 9, 101}) {
        const GeneratedSchedule schedule = drawn(names(n), 1, 31u);
        std::multiset<std::string> rested;
        for (std::int32_t t = 0; t < schedule.tourCount(); ++t) {
            const std::int32_t place = schedule.tours().restingIndex(t);
            ASSERT_GE(place, 0) << n;
            rested.insert(schedule.drawn(place).str());
        }
        const std::vector<std::string> teams = names(n);
        EXPECT_EQ(rested, std::multiset<std::string>(teams.begin(), teams.end())) << n;
    }
}

// The walk ends as soon as the visitor says so (its output failed), before the next round or
// tour: no further tour is formatted.
TEST(GeneratedScheduleTest, walkStopsWhenTheVisitorSaysSo) {
    struct StopAfter : Recorder {
        std::size_t limit = 0;
        bool stopped() const { return games.size() >= limit; }
    };
    const GeneratedSchedule schedule = drawn(names(200), 3, 5u);  // 199 tours of 100 games
    for (std::size_t after : {0u, 1u, 150u, 19900u, 19950u}) {
        StopAfter visitor;
        visitor.limit = after;
        schedule.walk(visitor);
        // The tour in hand is finished; nothing past it.
        const std::size_t finishedTours = (after + 99) / 100;
        EXPECT_EQ(visitor.games.size(), finishedTours * 100) << after;
        EXPECT_EQ(visitor.tours.size(), finishedTours) << after;
    }
}

// The visitor CONTRIBUTING.md shows: over two rounds every team is named first against each
// opponent exactly once; over one round the sides are as even as the rotation makes them.
struct HomeGames : ScheduleVisitor {
    std::vector<int> home;
    explicit HomeGames(const GeneratedSchedule& s) : home(std::size_t(s.drawnCount())) {}
    void game(const GameStep& step) { ++home[std::size_t(step.firstPlace)]; }
};

TEST(GeneratedScheduleTest, twoRoundsGiveEveryTeamItsHomeGames) {
    for (int n : {2, 3, 6, 7, 20}) {
        const GeneratedSchedule schedule = drawn(names(n), 2, 12u);
        HomeGames counts(schedule);
        schedule.walk(counts);
        for (std::int32_t p = 0; p < n; ++p) {
            EXPECT_EQ(counts.home[std::size_t(p)], n - 1) << "n=" << n << " place " << p;
        }
        const GeneratedSchedule single = drawn(names(n), 1, 12u);
        HomeGames firstOnly(single);
        single.walk(firstOnly);
        for (std::int32_t p = 0; p < n; ++p) {
            EXPECT_LE(std::abs(2 * firstOnly.home[std::size_t(p)] - (n - 1)), 1) << n;
        }
    }
}

// 65 000 teams over ten rounds list some 21 billion lines: line numbers and counts past 32 bits
// find the right line without the listing ever being made.
TEST(GeneratedScheduleTest, aHugeScheduleIsReadLineByLine) {
    const std::int32_t n = 65000, rounds = kMaxRounds;
    const GeneratedSchedule schedule = drawn(names(n), rounds, 3u);
    const std::size_t perRound = std::size_t(n - 1) * std::size_t(n / 2 + 1);
    ASSERT_EQ(schedule.lineCount(), std::size_t(rounds) * (perRound + 2) - 1);
    std::string line;
    for (std::int32_t round = 1; round <= rounds; ++round) {
        const std::size_t heading = std::size_t(round - 1) * (perRound + 2);
        EXPECT_EQ(schedule.lineKind(heading), GeneratedSchedule::LineKind::RoundHeading);
        line.clear();
        schedule.appendLine(heading, line);
        EXPECT_EQ(
            line,
            std::string("=== ").append(std::to_string(round)).append(" \xCA\xF0\xF3\xE3 ==="));
        if (round > 1) {
            EXPECT_EQ(schedule.lineKind(heading - 1), GeneratedSchedule::LineKind::Blank);
        }
    }
    // The last line is the last game of the last tour, sides swapped in round ten.
    line.clear();
    schedule.appendLine(schedule.lineCount() - 1, line);
    const std::int32_t lastTour = n - 2, lastGame = n / 2 - 1;
    EXPECT_EQ(line, schedule.secondTeam(lastTour, lastGame).str() + " - " +
                        schedule.firstTeam(lastTour, lastGame).str());
    line.clear();
    schedule.appendLine(schedule.lineCount() - 1 - std::size_t(n / 2), line);
    EXPECT_EQ(line, "=== \xD2\xF3\xF0 64999 ===");
}

// A writer whose output fails says so.
TEST(GeneratedScheduleTest, writersReportAFailedOutput) {
    const GeneratedSchedule schedule = drawn(names(30), 2, 5u);
    int calls = 0;
    TextLineWriter broken(
        [&](std::string_view) {
            ++calls;
            return false;
        },
        16);
    EXPECT_FALSE(schedule.writeListing(broken));
    EXPECT_EQ(calls, 1);  // nothing handed out once the output has failed
    TextLineWriter page([](std::string_view) { return false; }, 16);
    EXPECT_FALSE(writeHtmlPage(schedule, page));
}

// Buffers smaller than a line, and names longer than the buffer, give the same bytes.
TEST(GeneratedScheduleTest, streamingDoesNotDependOnTheBuffer) {
    std::vector<std::string> teams = names(9);
    teams[4] = std::string(10000, 'x');
    for (std::int32_t rounds : {1, 2, 3}) {
        const std::string expected = reference(teams, rounds, 5u).toText();
        for (std::size_t buffer : {1u, 7u, 100u}) {
            EXPECT_EQ(streamed(drawn(teams, rounds, 5u), buffer), expected) << buffer;
        }
    }
}

// In UTF-8 the listing and the page are the Windows-1251 ones converted as a whole: names and
// fixed texts converted once give what converting every byte of the output gives.
TEST(GeneratedScheduleTest, utf8OutputIsTheConvertedWindows1251Output) {
    for (int n = 0; n <= 30; ++n) {
        for (std::int32_t rounds : {1, 2, 3}) {
            SCOPED_TRACE("n=" + std::to_string(n) + " rounds=" + std::to_string(rounds));
            const std::uint32_t seed = 300u + std::uint32_t(n);
            const std::vector<std::string> teams = cyrillicNames(n);
            const GeneratedSchedule schedule = drawn(teams, rounds, seed);
            const std::string ansi = streamed(schedule, 1 << 20);
            EXPECT_EQ(ansi, reference(teams, rounds, seed).toText());
            EXPECT_EQ(streamed(schedule, 1 << 20, TextEncoding::Utf8), ansiToUtf8(ansi));
            EXPECT_EQ(streamed(schedule, 7, TextEncoding::Utf8), ansiToUtf8(ansi));

            auto page = [&](TextEncoding encoding) {
                return streamedBy([&](TextLineWriter& writer) {
                    return writeHtmlPage(schedule, writer, encoding);
                });
            };
            const std::string ansiPage = page(TextEncoding::Ansi);
            EXPECT_EQ(page(TextEncoding::Utf8), ansiToUtf8(ansiPage));
            EXPECT_EQ(buildHtmlPage(materialised(teams, seed), rounds).toText(), ansiPage);
        }
    }
}

// A game line is made of two pieces prepared per team, "First - " and "Second" with the line end,
// copied as blocks of a size that follows the longest piece, or joined one by one past that.
// A name whose pieces just fit a block, or just do not, in Windows-1251 or in UTF-8 (where each
// Cyrillic letter takes two bytes), with either line end and any buffer, gives the listing the
// materialised schedule gives, converted.
TEST(GeneratedScheduleTest, namesOfEveryLengthGiveTheReferenceListing) {
    auto toLf = [](std::string text) {
        std::string lf;
        for (char c : text) {
            if (c != '\r') lf += c;
        }
        return lf;
    };
    for (std::size_t length :
         {0u, 1u, 6u, 7u, 8u, 13u, 14u, 15u, 29u, 30u, 31u, 32u, 61u, 62u, 63u, 200u}) {
        for (char letter : {'x', '\xC4'}) {
            std::vector<std::string> teams = names(7);
            teams[3] = std::string(length, letter);
            for (std::int32_t rounds : {1, 2}) {
                SCOPED_TRACE("length=" + std::to_string(length) +
                             " letter=" + std::to_string(int(static_cast<unsigned char>(letter))) +
                             " rounds=" + std::to_string(rounds));
                const std::uint32_t seed = 40u + std::uint32_t(length);
                const GeneratedSchedule schedule = drawn(teams, rounds, seed);
                const std::string ansi = reference(teams, rounds, seed).toText();
                const struct {
                    TextEncoding encoding;
                    LineEnd lineEnd;
                    std::string expected;
                } cases[] = {
                    {TextEncoding::Ansi, LineEnd::CrLf, ansi},
                    {TextEncoding::Ansi, LineEnd::Lf, toLf(ansi)},
                    {TextEncoding::Utf8, LineEnd::CrLf, ansiToUtf8(ansi)},
                    {TextEncoding::Utf8, LineEnd::Lf, toLf(ansiToUtf8(ansi))},
                };
                for (const auto& c : cases) {
                    for (std::size_t buffer : {1u, 7u, 1u << 17}) {
                        std::string out;
                        TextLineWriter writer(
                            [&](std::string_view chunk) { return out.append(chunk), true; },
                            c.lineEnd, buffer);
                        EXPECT_TRUE(schedule.writeListing(writer, c.encoding));
                        EXPECT_EQ(out, c.expected)
                            << "utf8=" << (c.encoding == TextEncoding::Utf8)
                            << " lf=" << (c.lineEnd == LineEnd::Lf) << " buffer=" << buffer;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace trz
