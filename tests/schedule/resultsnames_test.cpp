#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "schedule/exportcsv.h"
#include "schedule/resultsnames.h"
#include "schedule/seasonschedule.h"
#include "streamed.h"
#include "support/textlinewriter.h"

namespace trz {
namespace {

using Reason = ResultsNamesProblem::Reason;
using testing::keptOrder;
using testing::streamedBy;

// The check before writing says yes exactly when both writers' files read back as the same
// teams, and no exactly when the reader would refuse them.
TEST(ResultsNamesTest, refusesWhatTheReaderWouldRefuseAndNothingElse) {
    const std::string nbsp = "\xA0";
    const struct {
        std::vector<std::string> names;
        std::optional<Reason> reason;
        std::size_t index = 0;
        std::size_t other = 0;
    } cases[] = {
        {{"A", "B", "C"}, std::nullopt},
        {{"a", "A", "A B", "A  B", "\"q\"", "x, y", "\xC4\xE8\xED\xE0\xEC\xEE"}, std::nullopt},
        {{" A", "B "}, std::nullopt},
        {{"A", std::string(255, 'x')}, std::nullopt},
        {{"A", "B", "A"}, Reason::Alike, 2, 0},
        {{"A", "B", "A "}, Reason::Alike, 2, 0},
        {{"A", "B", " A" + nbsp}, Reason::Alike, 2, 0},
        {{"A", "", "B"}, Reason::Empty, 1},
        {{"A", "   ", "B"}, Reason::Empty, 1},
        {{"A", "B\x1b[2J"}, Reason::ControlCharacter, 1},
        {{"A", "B\x98"}, Reason::ControlCharacter, 1},  // the byte Windows-1251 leaves unassigned
        {{"A", std::string(256, 'x')}, Reason::TooLong, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.back());
        const auto problem = checkResultsNames(c.names);
        ASSERT_EQ(problem.has_value(), c.reason.has_value());
        if (problem) {
            EXPECT_EQ(problem->reason, *c.reason);
            EXPECT_EQ(problem->index, c.index);
            if (problem->reason == Reason::Alike) {
                EXPECT_EQ(problem->otherIndex, c.other);
            }
        }
        const GeneratedSchedule schedule = keptOrder(c.names, 2);
        const std::string files[] = {
            streamedBy([&](TextLineWriter& sink) { return writeCsv(schedule, {}, sink, true); }),
            streamedBy([&](TextLineWriter& sink) {
                writeResultsFile(seasonOfSchedule(schedule), &schedule, sink);
                return true;
            })};
        for (const std::string& file : files) {
            const ReadSeason read = readResults(file, true);
            ASSERT_EQ(bool(read.error), bool(problem))
                << (read.error ? read.error->describe() : "");
            if (read.error) continue;
            EXPECT_EQ(std::set<std::string>(read.season.teams.begin(), read.season.teams.end()),
                      std::set<std::string>(c.names.begin(), c.names.end()));
        }
    }
}

}  // namespace
}  // namespace trz
