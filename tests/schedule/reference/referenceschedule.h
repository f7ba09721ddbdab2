#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "schedule/roundrobin.h"
#include "schedule/sharedstring.h"

// The schedule as the program first built it: every tour and match held in arrays. The tests
// check the generated schedule, which holds only the drawn order, against it, and the
// benchmarks compare the two.
namespace trz {

class RandomSource;

// One game: the side named first and the side named second in a listing line. The names are
// held by value; copies of one name share its bytes.
struct Match {
    SharedString firstTeam;
    SharedString secondTeam;
};

// One tour: the first matchCount entries of matches. Readers go by matchCount, never by
// matches.size().
struct Tour {
    std::vector<Match> matches;
    std::int32_t matchCount = 0;
};

// A materialised schedule. tours[r] is listed as tour r + 1; after a generation tourCount
// equals tours.size().
struct Schedule {
    std::vector<Tour> tours;
    std::int32_t tourCount = 0;
};

// Builds the tours of a single round-robin from the team names, in row order, by the circle
// method: a bye "Add" is appended for an odd count, the pool is drawn (the last entry stays
// last and is the pivot), the tours are rotated, and the bye's match is deleted from each tour.
// Replaces everything that schedule held. Rejects no input.
void generateTours(const std::vector<std::string>& names, RandomSource& random, DrawMode mode,
                   Schedule& schedule);

// The schedule read tour by tour: the first matchCount matches of every tour.
class ScheduleTours {
public:
    explicit ScheduleTours(const Schedule& schedule) : schedule_(schedule) {}
    std::int32_t tourCount() const { return schedule_.tourCount; }
    std::int32_t matchCount(std::int32_t tour) const {
        return schedule_.tours[std::size_t(tour)].matchCount;
    }
    const SharedString& firstTeam(std::int32_t tour, std::int32_t match) const {
        return schedule_.tours[std::size_t(tour)].matches[std::size_t(match)].firstTeam;
    }
    const SharedString& secondTeam(std::int32_t tour, std::int32_t match) const {
        return schedule_.tours[std::size_t(tour)].matches[std::size_t(match)].secondTeam;
    }

private:
    const Schedule& schedule_;
};

// Removes tours[tourIndex].matches[matchIndex], closing the gap; matchCount drops by one and
// matches is cut to the new matchCount. Only called on a tour whose matchCount is at least 1.
void deleteMatch(Schedule& schedule, std::int32_t tourIndex, std::int32_t matchIndex);

}  // namespace trz
