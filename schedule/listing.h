#pragma once

#include "schedule.h"
#include "support/stringlist.h"

namespace trz {

// Listing texts: headings and the text joining the two sides of a match line.
inline constexpr const char* kFirstRoundHeading = "=== 1 \xCA\xF0\xF3\xE3 ===";  // "=== 1 Круг ==="
inline constexpr const char* kSecondRoundHeading =
    "=== 2 \xCA\xF0\xF3\xE3 ===";                                      // "=== 2 Круг ==="
inline constexpr const char* kTourHeadingStart = "=== \xD2\xF3\xF0 ";  // "=== Тур "
inline constexpr const char* kTourHeadingEnd = " ===";
inline constexpr const char* kMatchJoin = " - ";

// Appends the listing of the first TourCount tours to Listing: a heading per tour and a line
// "First - Second" per match; with two rounds the round headings, one empty separator line and
// the second round with both sides swapped. Appends only; never clears Listing.
void AppendListing(const TSchedule& schedule, bool twoRounds, StringList& Listing);

// The number of lines one round lists: TourCount plus all tours' Count.
std::size_t OneRoundLineCount(const TSchedule& schedule);

}  // namespace trz
