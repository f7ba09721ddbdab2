#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.h"
#include "plan/planproblem.h"

namespace trz::testing {

// Four teams, a phased double round robin over six slots, no constraints yet.
inline PlanProblem fourTeams() {
    PlanProblem problem;
    problem.name = "four";
    problem.teamNames = {"Team 0", "Team 1", "Team 2", "Team 3"};
    for (int s = 0; s < 6; ++s) problem.slotNames.push_back("Slot " + std::to_string(s));
    problem.roundRobins = 2;
    problem.phased = true;
    problem.compact = true;
    return problem;
}

// A plan of fourTeams() whose home and away sequences are known:
//   team 0  H H H A A A   (breaks in slots 1, 2, 4, 5)
//   team 1  A A H H H A   (breaks in slots 1, 3, 4)
//   team 2  H A A A H H   (breaks in slots 2, 3, 5)
//   team 3  A H A H A H   (no break)
inline Plan fourTeamPlan() {
    Plan plan;
    plan.slots = {{{0, 1}, {2, 3}}, {{0, 2}, {3, 1}}, {{0, 3}, {1, 2}},
                  {{1, 0}, {3, 2}}, {{2, 0}, {1, 3}}, {{3, 0}, {2, 1}}};
    return plan;
}

// A constraint of kind over the given teams and slots.
inline PlanConstraint make(ConstraintKind kind, std::vector<std::int32_t> teams1,
                           std::vector<std::int32_t> teams2, HomeMode mode,
                           std::vector<std::int32_t> slots, std::int32_t min, std::int32_t max,
                           std::int32_t limit = 0) {
    PlanConstraint c;
    c.kind = kind;
    c.teams1 = std::move(teams1);
    c.teams2 = std::move(teams2);
    c.mode = mode;
    c.slots = std::move(slots);
    c.min = min;
    c.max = max;
    c.limit = limit;
    return c;
}

}  // namespace trz::testing
