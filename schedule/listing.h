#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "schedule.h"
#include "support/codepage.h"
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

// The listing's fixed texts in one output encoding, made once before a listing is written so
// that the lines themselves go out without conversion.
struct ListingTexts {
    explicit ListingTexts(TextEncoding encoding = TextEncoding::Ansi);
    std::string firstRoundHeading;
    std::string secondRoundHeading;
    std::string tourHeadingStart;
    std::string tourHeadingEnd;
    std::string matchJoin;
};

// The listing's shape, for every writer of it: a heading per tour (texts' tour heading) and
// writeGame(tour, match, swapped) for each of its matches; with two rounds the round headings,
// one empty separator line and the second round with swapped set. writeGame writes the match's
// line to the sink. Once the sink has failed (lineSinkFailed) no further tour is formatted.
template <class TourSource, class Sink, class WriteGame>
void writeListingWith(const TourSource& tours, bool twoRounds, const ListingTexts& texts,
                      Sink& sink, WriteGame writeGame) {
    auto round = [&](bool swapped) {
        for (std::int32_t t = 0; t < tours.tourCount() && !lineSinkFailed(sink); ++t) {
            sink.appendJoined(
                {texts.tourHeadingStart, TourNumber(t + 1).view(), texts.tourHeadingEnd});
            const std::int32_t count = tours.matchCount(t);
            for (std::int32_t m = 0; m < count; ++m) writeGame(t, m, swapped);
        }
    };
    if (twoRounds) sink.append(texts.firstRoundHeading);
    round(false);
    if (twoRounds) {
        sink.append("");
        sink.append(texts.secondRoundHeading);
        round(true);
    }
}

// The texts in Windows-1251, made once.
const ListingTexts& ansiListingTexts();

// Writes the listing of a tour source (ScheduleTours, RoundRobin: tourCount(), matchCount(t),
// firstTeam(t, m), secondTeam(t, m)) in Windows-1251 to a line sink (StringList,
// TextLineWriter: append(line) and appendJoined(pieces)): writeListingWith, each match a line
// "First - Second" (in the second round "Second - First").
template <class TourSource, class Sink>
void writeListing(const TourSource& tours, bool twoRounds, Sink& sink) {
    writeListingWith(
        tours, twoRounds, ansiListingTexts(), sink,
        [&](std::int32_t t, std::int32_t m, bool swapped) {
            const std::string_view first = tours.firstTeam(t, m), second = tours.secondTeam(t, m);
            sink.appendJoined({swapped ? second : first, kMatchJoin, swapped ? first : second});
        });
}

// Appends the listing of the schedule's first TourCount tours to Listing, sized in advance.
// Appends only; never clears Listing.
void appendListing(const Schedule& schedule, bool twoRounds, StringList& listing);

// The number of lines one round lists: TourCount plus all tours' Count.
std::size_t oneRoundLineCount(const Schedule& schedule);

}  // namespace trz
