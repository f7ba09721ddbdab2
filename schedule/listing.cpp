#include "listing.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace trz {

namespace {

struct TourNumber {
    char digits[12];
    std::size_t size;
    explicit TourNumber(std::int32_t n) {
        size = std::size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    }
    std::string_view view() const { return {digits, size}; }
};

void appendRound(const TSchedule& schedule, bool swapped, StringList& Listing) {
    for (std::int32_t t = 0; t < schedule.TourCount; ++t) {
        const TTur& tour = schedule.Tours[std::size_t(t)];
        Listing.appendJoined({kTourHeadingStart, TourNumber(t + 1).view(), kTourHeadingEnd});
        for (std::int32_t m = 0; m < tour.Count; ++m) {
            const TMatch& match = tour.Matches[std::size_t(m)];
            if (swapped) {
                Listing.appendJoined({match.Second, kMatchJoin, match.First});
            } else {
                Listing.appendJoined({match.First, kMatchJoin, match.Second});
            }
        }
    }
}

std::size_t oneRoundBytes(const TSchedule& schedule) {
    std::size_t bytes = 0;
    const std::size_t heading = std::strlen(kTourHeadingStart) + std::strlen(kTourHeadingEnd) + 6;
    for (std::int32_t t = 0; t < schedule.TourCount; ++t) {
        const TTur& tour = schedule.Tours[std::size_t(t)];
        bytes += heading;
        for (std::int32_t m = 0; m < tour.Count; ++m) {
            const TMatch& match = tour.Matches[std::size_t(m)];
            bytes += match.First.size() + match.Second.size() + 3;
        }
    }
    return bytes;
}

}  // namespace

std::size_t OneRoundLineCount(const TSchedule& schedule) {
    std::size_t lines = std::size_t(schedule.TourCount);
    for (std::int32_t t = 0; t < schedule.TourCount; ++t) {
        lines += std::size_t(schedule.Tours[std::size_t(t)].Count);
    }
    return lines;
}

void AppendListing(const TSchedule& schedule, bool twoRounds, StringList& Listing) {
    const std::size_t rounds = twoRounds ? 2 : 1;
    Listing.reserve(Listing.size() + rounds * OneRoundLineCount(schedule) + 3,
                    Listing.textBytes() + rounds * oneRoundBytes(schedule) + 40);
    if (twoRounds)
        Listing.append(kFirstRoundHeading);
    appendRound(schedule, false, Listing);
    if (twoRounds) {
        Listing.append("");
        Listing.append(kSecondRoundHeading);
        appendRound(schedule, true, Listing);
    }
}

}  // namespace trz
