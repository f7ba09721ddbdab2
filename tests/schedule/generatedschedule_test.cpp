#include "schedule/generatedschedule.h"

#include <gtest/gtest.h>

#include "schedule/htmlpage.h"
#include "schedule/listing.h"
#include "schedule/randomsource.h"
#include "schedule/schedule.h"
#include "support/codepage.h"
#include "support/textlinewriter.h"

namespace trz {
namespace {

// Names of uneven lengths, Cyrillic bytes among them, so a line cut at the wrong place or a
// side taken from the wrong place shows.
std::vector<std::string> names(int n) {
    std::vector<std::string> list;
    for (int i = 0; i < n; ++i) {
        list.push_back(std::string(std::size_t(i % 4), '\xCA') + "team" + std::to_string(i));
    }
    return list;
}

GeneratedSchedule generated(const std::vector<std::string>& teams, bool twoRounds,
                            std::uint32_t seed) {
    RandomSource random([seed] { return seed; });
    return GeneratedSchedule(RoundRobin(teams, random, DrawMode::Random), twoRounds);
}

StringList reference(const std::vector<std::string>& teams, bool twoRounds, std::uint32_t seed) {
    RandomSource random([seed] { return seed; });
    Schedule schedule;
    generateTours(teams, random, DrawMode::Random, schedule);
    StringList listing;
    appendListing(schedule, twoRounds, listing);
    return listing;
}

// What write(writer) streams, through a buffer of bufferBytes.
template <class Write>
std::string streamedBy(Write write, std::size_t bufferBytes = 1 << 20) {
    std::string text;
    TextLineWriter writer(
        [&](std::string_view chunk) {
            text.append(chunk);
            return true;
        },
        bufferBytes);
    write(writer);
    EXPECT_TRUE(writer.finish());
    return text;
}

std::string streamed(const GeneratedSchedule& schedule, std::size_t bufferBytes,
                     TextEncoding encoding = TextEncoding::Ansi) {
    return streamedBy([&](TextLineWriter& writer) { schedule.writeListing(writer, encoding); },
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
// materialised schedule gives for the same draw.
TEST(GeneratedScheduleTest, linesOnDemandEqualTheMaterialisedListing) {
    for (int n = 0; n <= 40; ++n) {
        for (bool twoRounds : {false, true}) {
            const std::uint32_t seed = 1000u + std::uint32_t(n);
            const std::vector<std::string> teams = names(n);
            const GeneratedSchedule schedule = generated(teams, twoRounds, seed);
            const StringList expected = reference(teams, twoRounds, seed);
            SCOPED_TRACE("n=" + std::to_string(n) + " twoRounds=" + std::to_string(twoRounds));

            ASSERT_EQ(schedule.lineCount(), expected.size());
            EXPECT_EQ(schedule.textBytes(), expected.textBytes());
            std::string line;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                line.clear();
                schedule.appendLine(i, line);
                ASSERT_EQ(line, expected[i]) << "line " << i;
                const GeneratedSchedule::LineKind kind = schedule.lineKind(i);
                EXPECT_EQ(kind == GeneratedSchedule::LineKind::Game,
                          line.find(" - ") != std::string::npos && line.rfind("===", 0) != 0)
                    << "line " << i;
                EXPECT_EQ(kind == GeneratedSchedule::LineKind::Blank, line.empty()) << "line " << i;
            }
            EXPECT_EQ(streamed(schedule, 1 << 20), expected.toText());
        }
    }
}

// The tour source reads the same games as the materialised tours.
TEST(GeneratedScheduleTest, toursEqualTheMaterialisedTours) {
    for (int n : {0, 1, 2, 3, 10, 11}) {
        RandomSource random([] { return 77u; });
        Schedule schedule;
        generateTours(names(n), random, DrawMode::Random, schedule);
        const GeneratedSchedule onDemand = generated(names(n), false, 77u);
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

// Buffers smaller than a line, and names longer than the buffer, give the same bytes.
TEST(GeneratedScheduleTest, streamingDoesNotDependOnTheBuffer) {
    std::vector<std::string> teams = names(9);
    teams[4] = std::string(10000, 'x');
    for (bool twoRounds : {false, true}) {
        const std::string expected = reference(teams, twoRounds, 5u).toText();
        for (std::size_t buffer : {1u, 7u, 100u}) {
            EXPECT_EQ(streamed(generated(teams, twoRounds, 5u), buffer), expected) << buffer;
        }
    }
}

// In UTF-8 the listing and the page are the Windows-1251 ones converted as a whole: names and
// fixed texts converted once give what converting every byte of the output gives.
TEST(GeneratedScheduleTest, utf8OutputIsTheConvertedWindows1251Output) {
    for (int n = 0; n <= 30; ++n) {
        for (bool twoRounds : {false, true}) {
            SCOPED_TRACE("n=" + std::to_string(n) + " twoRounds=" + std::to_string(twoRounds));
            const std::vector<std::string> teams = cyrillicNames(n);
            const GeneratedSchedule schedule = generated(teams, twoRounds, 300u + std::uint32_t(n));
            const std::string ansi = streamed(schedule, 1 << 20);
            EXPECT_EQ(ansi, reference(teams, twoRounds, 300u + std::uint32_t(n)).toText());
            EXPECT_EQ(streamed(schedule, 1 << 20, TextEncoding::Utf8), ansiToUtf8(ansi));
            EXPECT_EQ(streamed(schedule, 7, TextEncoding::Utf8), ansiToUtf8(ansi));

            auto page = [&](TextEncoding encoding) {
                return streamedBy([&](TextLineWriter& writer) {
                    writeHtmlPage(schedule, twoRounds, writer, encoding);
                });
            };
            const std::string ansiPage = page(TextEncoding::Ansi);
            EXPECT_EQ(page(TextEncoding::Utf8), ansiToUtf8(ansiPage));
            // Names kept by place (the generated schedule) and by name (the materialised tours)
            // give the same page.
            RandomSource random([n] { return 300u + std::uint32_t(n); });
            Schedule materialised;
            generateTours(teams, random, DrawMode::Random, materialised);
            EXPECT_EQ(buildHtmlPage(materialised, twoRounds).toText(), ansiPage);
        }
    }
}

}  // namespace
}  // namespace trz
