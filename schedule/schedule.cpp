/*
 * Fills a TSchedule from a RoundRobin rotation: every tour first gets all its rotated matches, the
 * bye's included, and then DeleteMatch takes match 0 out of each tour when there is a bye.
 */
#include "schedule.h"

namespace trz {

void GenerateTours(const std::vector<std::string>& names, RandomSource& random, DrawMode mode,
                   TSchedule& schedule) {
    const RoundRobin rotation(names, random, mode);
    const std::int32_t h = rotation.matchesPerTour();
    schedule.Tours.clear();
    schedule.Tours.resize(std::size_t(rotation.TourCount()));
    // TourCount follows the tours filled, so it equals the rotation's tour count once the loop
    // ends.
    schedule.TourCount = 0;
    for (std::int32_t r = 0; r < rotation.TourCount(); ++r) {
        TTur& tour = schedule.Tours[std::size_t(r)];
        tour.Count = h;
        tour.Matches.reserve(std::size_t(h));
        for (std::int32_t m = 0; m < h; ++m) {
            tour.Matches.push_back({rotation.rotatedFirst(r, m), rotation.rotatedSecond(r, m)});
        }
        schedule.TourCount = r + 1;
    }

    if (rotation.hasBye()) {
        // The bye is always the pivot, and the pivot is always in match 0.
        for (std::int32_t t = 0; t < schedule.TourCount; ++t) DeleteMatch(schedule, t, 0);
    }
}

void DeleteMatch(TSchedule& schedule, std::int32_t TourIndex, std::int32_t MatchIndex) {
    TTur& tour = schedule.Tours[std::size_t(TourIndex)];
    // Example: Count 3 and MatchIndex 0 move match 1 to 0 and match 2 to 1; Count becomes 2 and
    // Matches is cut to 2.
    for (std::int32_t m = MatchIndex; m <= tour.Count - 2; ++m) {
        tour.Matches[std::size_t(m)] = std::move(tour.Matches[std::size_t(m + 1)]);
    }
    tour.Count -= 1;
    tour.Matches.resize(std::size_t(tour.Count));
}

}  // namespace trz
