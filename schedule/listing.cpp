#include "listing.h"

namespace trz {
namespace {

std::size_t oneRoundBytes(const TSchedule& schedule) {
    const std::size_t heading = kTourHeadingStart.size() + kTourHeadingEnd.size() + 10;
    std::size_t bytes = 0;
    for (std::int32_t t = 0; t < schedule.TourCount; ++t) {
        const TTur& tour = schedule.Tours[std::size_t(t)];
        bytes += heading;
        for (std::int32_t m = 0; m < tour.Count; ++m) {
            const TMatch& match = tour.Matches[std::size_t(m)];
            bytes += match.First.size() + kMatchJoin.size() + match.Second.size();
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
    WriteListing(ScheduleTours(schedule), twoRounds, Listing);
}

}  // namespace trz
