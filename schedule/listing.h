#pragma once

#include <cstdint>
#include <string_view>

#include "schedule.h"
#include "support/linesink.h"
#include "support/stringlist.h"
#include "tournumber.h"

namespace trz {

// Listing texts: headings and the text joining the two sides of a match line.
inline constexpr std::string_view kFirstRoundHeading =
    "=== 1 \xCA\xF0\xF3\xE3 ===";  // "=== 1 Круг ==="
inline constexpr std::string_view kSecondRoundHeading =
    "=== 2 \xCA\xF0\xF3\xE3 ===";                                           // "=== 2 Круг ==="
inline constexpr std::string_view kTourHeadingStart = "=== \xD2\xF3\xF0 ";  // "=== Тур "
inline constexpr std::string_view kTourHeadingEnd = " ===";
inline constexpr std::string_view kMatchJoin = " - ";

// Writes the listing of a tour source (ScheduleTours, RoundRobin: tourCount(), matchCount(t),
// firstTeam(t, m), secondTeam(t, m)) to a line sink (StringList, TextLineWriter: append(line) and
// appendJoined(pieces)): a heading per tour and a line "First - Second" per match; with two
// rounds the round headings, one empty separator line and the second round with both sides
// swapped. Once the sink has failed (lineSinkFailed) no further tour is formatted.
template <class TourSource, class Sink>
void writeListing(const TourSource& tours, bool twoRounds, Sink& sink) {
    auto round = [&](bool swapped) {
        for (std::int32_t t = 0; t < tours.tourCount() && !lineSinkFailed(sink); ++t) {
            sink.appendJoined({kTourHeadingStart, TourNumber(t + 1).view(), kTourHeadingEnd});
            const std::int32_t count = tours.matchCount(t);
            for (std::int32_t m = 0; m < count; ++m) {
                const std::string_view first = tours.firstTeam(t, m),
                                       second = tours.secondTeam(t, m);
                sink.appendJoined({swapped ? second : first, kMatchJoin, swapped ? first : second});
            }
        }
    };
    if (twoRounds) sink.append(kFirstRoundHeading);
    round(false);
    if (twoRounds) {
        sink.append("");
        sink.append(kSecondRoundHeading);
        round(true);
    }
}

// Appends the listing of the schedule's first TourCount tours to Listing, sized in advance.
// Appends only; never clears Listing.
void appendListing(const Schedule& schedule, bool twoRounds, StringList& listing);

// The number of lines one round lists: TourCount plus all tours' Count.
std::size_t oneRoundLineCount(const Schedule& schedule);

}  // namespace trz
