#include "reference/referenceschedule.h"

namespace trz {

void generateTours(const std::vector<std::string>& names, RandomSource& random, DrawMode mode,
                   Schedule& schedule) {
    const RoundRobin rotation(names, random, mode);
    const std::int32_t h = rotation.matchesPerTour();
    schedule.tours.clear();
    schedule.tours.resize(std::size_t(rotation.tourCount()));
    schedule.tourCount = 0;
    for (std::int32_t r = 0; r < rotation.tourCount(); ++r) {
        Tour& tour = schedule.tours[std::size_t(r)];
        tour.matchCount = h;
        tour.matches.reserve(std::size_t(h));
        for (std::int32_t m = 0; m < h; ++m) {
            tour.matches.push_back({rotation.rotatedFirst(r, m), rotation.rotatedSecond(r, m)});
        }
        schedule.tourCount = r + 1;
    }

    if (rotation.hasBye()) {
        // The bye is always the pivot, and the pivot is always in match 0.
        for (std::int32_t t = 0; t < schedule.tourCount; ++t) deleteMatch(schedule, t, 0);
    }
}

void deleteMatch(Schedule& schedule, std::int32_t tourIndex, std::int32_t matchIndex) {
    Tour& tour = schedule.tours[std::size_t(tourIndex)];
    for (std::int32_t m = matchIndex; m <= tour.matchCount - 2; ++m) {
        tour.matches[std::size_t(m)] = std::move(tour.matches[std::size_t(m + 1)]);
    }
    tour.matchCount -= 1;
    tour.matches.resize(std::size_t(tour.matchCount));
}

}  // namespace trz
