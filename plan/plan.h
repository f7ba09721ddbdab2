#pragma once

#include <cstdint>
#include <vector>

namespace trz {

// A game of a plan: the team at home and the visiting team, as indices into the problem's teams.
struct PlannedGame {
    std::int32_t home = 0;
    std::int32_t away = 0;

    bool operator==(const PlannedGame&) const = default;
};

// The planner's answer: for each slot (tour) the games played in it, home side first.
struct Plan {
    std::vector<std::vector<PlannedGame>> slots;

    bool operator==(const Plan&) const = default;
    std::int64_t gameCount() const {
        std::int64_t count = 0;
        for (const auto& games : slots) count += std::int64_t(games.size());
        return count;
    }
};

}  // namespace trz
