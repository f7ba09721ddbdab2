#pragma once

#include <QString>
#include <string>
#include <vector>

namespace trz {

class GeneratedSchedule;

// Whether the scores of schedule can be typed and saved in a results file that opens again: its
// teams must have names the file can hold and tell apart (checkResultsNames). Empty when they
// can; otherwise the message (Russian) saying which teams and why, naming their rows in the team
// grid (gridNames, the team rows from row 1) where the names still stand there.
QString resultsNamesRefusal(const GeneratedSchedule& schedule,
                            const std::vector<std::string>& gridNames);

}  // namespace trz
