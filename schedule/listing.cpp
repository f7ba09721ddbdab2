#include "listing.h"

namespace trz {
namespace {

std::size_t oneRoundBytes(const Schedule& schedule) {
    const std::size_t heading = kTourHeadingStart.size() + kTourHeadingEnd.size() + 10;
    std::size_t bytes = 0;
    for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
        const Tour& tour = schedule.tours[std::size_t(t)];
        bytes += heading;
        for (std::int32_t m = 0; m < tour.matchCount; ++m) {
            const Match& match = tour.matches[std::size_t(m)];
            bytes += match.firstTeam.size() + kMatchJoin.size() + match.secondTeam.size();
        }
    }
    return bytes;
}

}  // namespace

ListingTexts::ListingTexts(TextEncoding encoding)
    : firstRoundHeading(encodedText(kFirstRoundHeading, encoding)),
      secondRoundHeading(encodedText(kSecondRoundHeading, encoding)),
      tourHeadingStart(encodedText(kTourHeadingStart, encoding)),
      tourHeadingEnd(encodedText(kTourHeadingEnd, encoding)),
      matchJoin(encodedText(kMatchJoin, encoding)) {}

const ListingTexts& ansiListingTexts() {
    static const ListingTexts texts(TextEncoding::Ansi);
    return texts;
}

std::size_t oneRoundLineCount(const Schedule& schedule) {
    std::size_t lines = std::size_t(schedule.tourCount);
    for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
        lines += std::size_t(schedule.tours[std::size_t(t)].matchCount);
    }
    return lines;
}

void appendListing(const Schedule& schedule, bool twoRounds, StringList& listing) {
    const std::size_t rounds = twoRounds ? 2 : 1;
    listing.reserve(listing.size() + rounds * oneRoundLineCount(schedule) + 3,
                    listing.textBytes() + rounds * oneRoundBytes(schedule) + 40);
    writeListing(ScheduleTours(schedule), twoRounds, listing);
}

}  // namespace trz
