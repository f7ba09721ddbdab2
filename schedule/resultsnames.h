#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trz {

// A team name as a results file tells teams apart (Windows-1251): without the spaces and
// no-break spaces at either end, which nobody sees in a table and which spreadsheets and editors
// add or drop. Two names with one key are one team to the eye, so a file may not hold both.
std::string_view resultsNameKey(std::string_view ansi);

// Why a list of teams cannot become a results file that reads back as the same teams: the reader
// refuses an empty name, a control character and a name longer than results::kMaxNameBytes,
// and takes two names with one key (resultsNameKey) for one team.
struct ResultsNamesProblem {
    enum class Reason { Empty, ControlCharacter, TooLong, Alike };
    Reason reason = Reason::Empty;
    std::size_t index = 0;       // the team, from 0, in the order given
    std::size_t otherIndex = 0;  // Alike: the earlier team it cannot be told from
    char32_t character = 0;      // ControlCharacter: the first one
};

// The first name (in the order given, Windows-1251) that a results file cannot hold or tell from
// an earlier one; nothing when every team can be written and read back. Checked before a results
// file is written or scores are typed, so that no work is saved that cannot be opened again.
std::optional<ResultsNamesProblem> checkResultsNames(const std::vector<std::string>& names);

}  // namespace trz
