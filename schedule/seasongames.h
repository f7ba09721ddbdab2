#pragma once

#include <cstddef>
#include <deque>

#include "results.h"

namespace trz {

// The games of a season read one at a time, wherever they are kept: a season's own list, or a
// schedule's games worked out from the draw with only their scores stored (ScheduleScores), so
// that a season of millions of games need not hold its pairings twice.
class SeasonGames {
public:
    virtual ~SeasonGames() = default;
    virtual std::size_t size() const = 0;
    // Game i, i < size().
    virtual SeasonGame at(std::size_t i) const = 0;
};

// A season's own games as SeasonGames; the list must outlive it.
class SeasonGameList final : public SeasonGames {
public:
    explicit SeasonGameList(const std::deque<SeasonGame>& games) : games_(games) {}
    std::size_t size() const override { return games_.size(); }
    SeasonGame at(std::size_t i) const override { return games_[i]; }

private:
    const std::deque<SeasonGame>& games_;
};

}  // namespace trz
