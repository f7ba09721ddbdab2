/*
 * Checks a list of Windows-1251 team names in the order the results reader refuses them: empty
 * once trimmed, a control character, too long, then alike. resultsNameKey gives the trimmed view
 * that both the emptiness test and the alike test compare.
 */
#include "resultsnames.h"

#include <unordered_map>

#include "results.h"
#include "support/codepage.h"

namespace trz {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\xA0';  // a space, a no-break space (Windows-1251 A0)
}

}  // namespace

// Trims from both ends; the key is a view into the given text, so it is valid only as long as that
// text.
std::string_view resultsNameKey(std::string_view ansi) {
    while (!ansi.empty() && isBlank(ansi.front())) ansi.remove_prefix(1);
    while (!ansi.empty() && isBlank(ansi.back())) ansi.remove_suffix(1);
    return ansi;
}

std::optional<ResultsNamesProblem> checkResultsNames(const std::vector<std::string>& names) {
    using Reason = ResultsNamesProblem::Reason;
    // Keys are views into names, which outlives the map; each key maps to the first index that
    // gave it.
    std::unordered_map<std::string_view, std::size_t> seen;
    seen.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view key = resultsNameKey(names[i]);
        if (key.empty()) return ResultsNamesProblem{Reason::Empty, i, 0, 0};
        // The whole name is scanned, blank ends included, so a control character is caught even
        // where the key leaves it out.
        for (char c : names[i]) {
            const char32_t character = ansiCharacter(static_cast<unsigned char>(c));
            if (isControlCharacter(character)) {
                return ResultsNamesProblem{Reason::ControlCharacter, i, 0, character};
            }
        }
        // The limit is checked on the raw bytes, not on the trimmed key.
        if (names[i].size() > results::kMaxNameBytes) {
            return ResultsNamesProblem{Reason::TooLong, i, 0, 0};
        }
        // Example: " Team" at 0 and "Team\xA0" at 3 both give the key Team, so the result is Alike
        // with index 3 and otherIndex 0.
        if (const auto [at, added] = seen.emplace(key, i); !added) {
            return ResultsNamesProblem{Reason::Alike, i, at->second, 0};
        }
    }
    return std::nullopt;
}

}  // namespace trz
