#pragma once

#include <cstddef>
#include <cstdint>

#include "reference/referenceschedule.h"
#include "support/stringlist.h"

namespace trz {

// The listing and the page of a materialised schedule, written out here line by line from the
// texts as the program's users know them, so that what the program writes is checked against
// something it did not write itself. rounds: 1..10; odd rounds list the tours as built, even rounds
// with the sides swapped.

// Appends the listing of the schedule's first tourCount tours to listing, sized in advance:
// with more than one round "=== k Круг ===" before round k and an empty line between two
// rounds; "=== Тур t ===" before each tour, numbered from 1 in every round; "First - Second"
// for each match. Appends only; never clears listing.
void appendListing(const Schedule& schedule, std::int32_t rounds, StringList& listing);
void appendListing(const Schedule&, bool, StringList&) = delete;  // rounds is a count

// The number of lines one round lists: tourCount plus all tours' matchCount.
std::size_t oneRoundLineCount(const Schedule& schedule);

// The page's lines for the schedule's first tourCount tours, in Windows-1251.
StringList buildHtmlPage(const Schedule& schedule, std::int32_t rounds);
StringList buildHtmlPage(const Schedule&, bool) = delete;

}  // namespace trz
