#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roundrobin.h"
#include "sharedstring.h"

namespace trz {

class RandomSource;

// One game: the side named first and the side named second in a listing line. The names are
// held by value; copies of one name share its bytes.
struct TMatch {
    SharedString First;
    SharedString Second;
};

// One tour: the first Count entries of Matches. Readers go by Count, never by Matches.size().
struct TTur {
    std::vector<TMatch> Matches;
    std::int32_t Count = 0;
};

// The generated schedule. Tours[r] is listed as tour r + 1; after a generation TourCount equals
// Tours.size(). The program keeps one for the whole run, replaced by every generation.
struct TSchedule {
    std::vector<TTur> Tours;
    std::int32_t TourCount = 0;
};

// Builds the tours of a single round-robin from the team names, in row order, by the circle
// method: a bye "Add" is appended for an odd count, the pool is drawn (the last entry stays
// last and is the pivot), the tours are rotated, and the bye's match is deleted from each tour.
// Replaces everything that schedule held. Rejects no input.
void GenerateTours(const std::vector<std::string>& names, RandomSource& random, DrawMode mode,
                   TSchedule& schedule);

// A tour source over the schedule, for the listing and the page: the first Count matches of
// every tour.
class ScheduleTours {
public:
    explicit ScheduleTours(const TSchedule& schedule) : schedule_(schedule) {}
    std::int32_t TourCount() const { return schedule_.TourCount; }
    std::int32_t Count(std::int32_t tour) const { return schedule_.Tours[std::size_t(tour)].Count; }
    const SharedString& First(std::int32_t tour, std::int32_t match) const {
        return schedule_.Tours[std::size_t(tour)].Matches[std::size_t(match)].First;
    }
    const SharedString& Second(std::int32_t tour, std::int32_t match) const {
        return schedule_.Tours[std::size_t(tour)].Matches[std::size_t(match)].Second;
    }

private:
    const TSchedule& schedule_;
};

// Removes Tours[TourIndex].Matches[MatchIndex], closing the gap; Count drops by one and Matches
// is cut to the new Count. Only called on a tour whose Count is at least 1.
void DeleteMatch(TSchedule& schedule, std::int32_t TourIndex, std::int32_t MatchIndex);

}  // namespace trz
