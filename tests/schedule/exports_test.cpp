#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/exportcsv.h"
#include "schedule/exportics.h"
#include "schedule/exportjson.h"
#include "schedule/generatedschedule.h"
#include "streamed.h"
#include "support/textlinewriter.h"

namespace trz {
namespace {

using namespace std::chrono;

// --- Parse helpers -------------------------------------------------------------------------

TEST(ExportParseTest, datesAcceptedAndRefused) {
    struct Case {
        const char* text;
        bool ok;
        year_month_day date;
    };
    const Case cases[] = {
        {"2027-03-01", true, year(2027) / March / 1},
        {"2028-02-29", true, year(2028) / February / 29},  // leap year
        {"2000-02-29", true, year(2000) / February / 29},  // leap by the 400 rule
        {"0001-01-01", true, year(1) / January / 1},
        {"9999-12-31", true, year(9999) / December / 31},
        {"2027-02-30", false, {}},
        {"2027-02-29", false, {}},
        {"1900-02-29", false, {}},  // not leap by the 100 rule
        {"2027-04-31", false, {}},
        {"2027-13-01", false, {}},
        {"2027-00-10", false, {}},
        {"2027-01-00", false, {}},
        {"0000-01-01", false, {}},
        {"2027-1-01", false, {}},
        {"27-01-01", false, {}},
        {"2027/01/01", false, {}},
        {"2027-01-01 ", false, {}},
        {"+027-01-01", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed<year_month_day> parsed = parseDate(c.text);
        ASSERT_EQ(parsed.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(parsed.value(), c.date);
        } else {
            EXPECT_NE(parsed.error().find(c.text), std::string::npos) << parsed.error();
        }
    }
}

TEST(ExportParseTest, timesAcceptedAndRefused) {
    const std::pair<const char*, int> good[] = {
        {"18:00", 18 * 60}, {"00:00", 0}, {"23:59", 23 * 60 + 59}, {"7:05", 7 * 60 + 5}};
    for (const auto& [text, value] : good) {
        SCOPED_TRACE(text);
        const Parsed<minutes> parsed = parseTime(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(parsed.value(), minutes(value));
    }
    for (const char* text : {"24:00", "12:60", "99:99", "18", "18:0", "18:000", "-1:00", "18:-1",
                             "18.00", ":30", "", "1 8:00", "018:00"}) {
        SCOPED_TRACE(text);
        const Parsed<minutes> parsed = parseTime(text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_FALSE(parsed.error().empty());
    }
}

TEST(ExportParseTest, positiveNumbersWithinTheirRange) {
    EXPECT_EQ(parsePositive("1", 10).value(), 1);
    EXPECT_EQ(parsePositive("10", 10).value(), 10);
    EXPECT_EQ(parsePositive("007", 10).value(), 7);
    for (const char* text :
         {"0", "11", "-1", "+3", "", "3x", " 3", "1.5", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parsePositive(text, 10).ok());
    }
}

// --- Dates of a schedule -------------------------------------------------------------------

TEST(ExportDatesTest, toursCountOnAcrossTheSecondRound) {
    ExportOptions options;
    options.startDate = year(2027) / January / 30;
    options.everyDays = 3;
    EXPECT_EQ(year_month_day(tourDay(options, 0)), year(2027) / January / 30);
    EXPECT_EQ(year_month_day(tourDay(options, 1)), year(2027) / February / 2);
    EXPECT_EQ(year_month_day(tourDay(options, 10)), year(2027) / March / 1);
}

TEST(ExportDatesTest, optionsRefusedWithAReason) {
    ExportOptions ok;
    EXPECT_FALSE(checkExportOptions(ok, 5, 2, false));
    EXPECT_TRUE(checkExportOptions(ok, 5, 2, true));  // a calendar needs a start date
    ok.startDate = year(9999) / December / 1;
    ok.everyDays = 7;
    ok.startTimes = {hours(23)};
    ok.durationMinutes = 59;
    // Tours on Dec 1, 8, 15, 22 and 29; the last game ends at 23:59 on Dec 29.
    EXPECT_FALSE(checkExportOptions(ok, 5, 1, true));

    auto refused = [](auto change) {
        ExportOptions options;
        options.startDate = year(9999) / December / 1;
        change(options);
        return checkExportOptions(options, 5, 1, true).has_value();
    };
    EXPECT_TRUE(refused([](ExportOptions& o) { o.everyDays = 0; }));
    EXPECT_TRUE(refused([](ExportOptions& o) { o.everyDays = kMaxEveryDays + 1; }));
    EXPECT_TRUE(refused([](ExportOptions& o) { o.durationMinutes = 0; }));
    EXPECT_TRUE(refused([](ExportOptions& o) { o.startTimes = {hours(24)}; }));
    EXPECT_TRUE(refused([](ExportOptions& o) { o.startTimes = {minutes(-1)}; }));
    EXPECT_TRUE(refused([](ExportOptions& o) { o.startDate = year(2027) / February / 30; }));
    EXPECT_TRUE(refused([](ExportOptions& o) { o.everyDays = 8; }));  // Jan 2, 10000
    // The last game would end at midnight, that is on 10000-01-01.
    EXPECT_TRUE(refused([](ExportOptions& o) {
        o.startDate = year(9999) / December / 31;
        o.startTimes = {hours(22)};
        o.durationMinutes = 120;
    }));
}

// Every round's tours take dates: the rounds listed decide where the last game falls.
TEST(ExportDatesTest, theLastDateCountsEveryRound) {
    ExportOptions options;
    options.startDate = year(9999) / January / 1;
    options.everyDays = 7;
    // 5 tours a round: 50 tours over ten rounds run to day 343 of 9999, 55 would not fit.
    EXPECT_FALSE(checkExportOptions(options, 5, 10, true));
    EXPECT_TRUE(checkExportOptions(options, 11, 5, true));
    EXPECT_FALSE(checkExportOptions(options, 11, 4, true));
}

TEST(ExportDatesTest, failedOutputIsReported) {
    const GeneratedSchedule tours = testing::keptOrder({"A", "B", "C", "D"}, 2);
    ExportOptions options;
    options.startDate = year(2027) / March / 1;
    TextLineWriter broken([](std::string_view) { return false; }, 16);
    EXPECT_FALSE(writeIcs(tours, options, sys_seconds(), broken));
    TextLineWriter brokenCsv([](std::string_view) { return false; }, 16);
    EXPECT_FALSE(writeCsv(tours, options, brokenCsv));
    TextLineWriter brokenJson([](std::string_view) { return false; }, 16);
    EXPECT_FALSE(writeJson(tours, options, brokenJson));
    std::string bytes;
    TextLineWriter working([&](std::string_view chunk) { return bytes.append(chunk), true; });
    EXPECT_TRUE(writeCsv(tours, options, working));
    EXPECT_FALSE(bytes.empty());
}

// --- Folding -------------------------------------------------------------------------------

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80         ? 1
                             : (lead >> 5) == 6  ? 2
                             : (lead >> 4) == 14 ? 3
                             : (lead >> 3) == 30 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// Splits folded text into physical lines and unfolds it again (RFC 5545 section 3.1).
std::vector<std::string> physicalLines(const std::string& folded) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = folded.find("\r\n", from)) != std::string::npos; from = at + 2) {
        lines.push_back(folded.substr(from, at - from));
    }
    lines.push_back(folded.substr(from));
    return lines;
}

std::string unfold(const std::vector<std::string>& lines) {
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, 1), " ");
        text += lines[i].substr(1);
    }
    return text;
}

TEST(IcsFoldTest, everyPhysicalLineFitsAndUnfoldsToTheContentLine) {
    const std::string cyrillic = "\xD0\x96";        // Ж, 2 octets
    const std::string dash = "\xE2\x80\x93";        // –, 3 octets
    const std::string symbol = "\xF0\x9F\x8F\x86";  // 🏆, 4 octets
    std::vector<std::string> contents;
    for (std::size_t length = 70; length <= 80; ++length)
        contents.push_back(std::string(length, 'a'));
    contents.push_back("");
    contents.push_back(std::string(75, 'x'));  // exactly one line
    contents.push_back(std::string(76, 'x'));  // the first fold
    contents.push_back(std::string(75 + 74, 'x'));
    contents.push_back(std::string(75 + 74 + 1, 'x'));
    // A multi-byte character on every position around each boundary.
    for (const std::string* wide : {&cyrillic, &dash, &symbol}) {
        for (std::size_t prefix = 68; prefix <= 76; ++prefix) {
            std::string line = std::string(prefix, 'b');
            for (int i = 0; i < 60; ++i) line += *wide;
            contents.push_back(line);
        }
    }
    for (const std::string& content : contents) {
        SCOPED_TRACE(content);
        std::string folded;
        appendFolded(folded, content);
        const std::vector<std::string> lines = physicalLines(folded);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), ics::kLineOctets);
            EXPECT_TRUE(validUtf8(line)) << line;
            EXPECT_EQ(line.find('\r'), std::string::npos);
        }
        EXPECT_EQ(unfold(lines), content);
        // A line folds only when it has to, and then fills each physical line as far as a
        // character allows.
        EXPECT_EQ(lines.size() == 1, content.size() <= ics::kLineOctets);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_GE(lines[i].size(), 72u);
    }
}

TEST(IcsFoldTest, textValuesEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
        {"tab\tstays", "tab\tstays"},
        {std::string("nul\0bell\x07", 9),
         "nul\xEF\xBF\xBD"
         "bell\xEF\xBF\xBD"},
        {"\xCA\xF0\xF3\xE3 \x96 <b>", "\xD0\x9A\xD1\x80\xD1\x83\xD0\xB3 \xE2\x80\x93 <b>"},
    };
    for (const auto& [ansi, expected] : cases) {
        std::string out;
        appendIcsText(out, ansi);
        EXPECT_EQ(out, expected);
    }
}

// --- Identity ------------------------------------------------------------------------------

TEST(IcsIdentityTest, sameDrawnOrderSameIdentityOtherwiseDifferent) {
    auto identity = [](const std::vector<std::string>& names, std::int32_t rounds = 1) {
        return scheduleIdentity(testing::keptOrder(names, rounds));
    };
    const std::vector<std::string> names = {"A", "B", "C", "D", "E"};
    const std::uint64_t kept = identity(names);
    EXPECT_EQ(kept, identity(names));
    EXPECT_EQ(kept, identity(names, 3));  // the same games, more rounds of them
    // Same names, other orders; the team sitting out tour 1 and a renamed team count too.
    EXPECT_NE(kept, identity({"B", "A", "C", "D", "E"}));
    EXPECT_NE(kept, identity({"A", "B", "C", "D", "F"}));
    EXPECT_NE(kept, identity({"Z", "B", "C", "D", "E"}));
    EXPECT_EQ(uidPrefix(0x0123456789abcdefull), "0123456789abcdef-");
}

}  // namespace
}  // namespace trz
