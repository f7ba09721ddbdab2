#pragma once

#include <string_view>

namespace trz {

enum class SortDirection { Ascending, Descending };

// Compares two cell texts for the grid's sort: with caseSensitive false the Latin capitals A-Z
// are taken as a-z first (no other byte changes); then bytes compare as unsigned codes, and a
// text that is the beginning of a longer one comes first. Negative, zero or positive.
int compareSortTexts(std::string_view a, std::string_view b, bool caseSensitive);

}  // namespace trz
