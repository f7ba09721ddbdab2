#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plan.h"
#include "planproblem.h"

namespace trz {

// What a plan misses of its problem. structure lists, in English words, what is wrong with the
// round robin itself (a game missing or twice, a team twice in a slot, a pair meeting twice in
// one half of a phased season); deviations holds, for each constraint in the problem's order,
// the units it is missed by (0: it holds). The totals follow the field's convention: the
// infeasibility sums the structure faults and the hard constraints' deviations, the objective
// the soft ones' deviations times their penalties.
struct PlanCheck {
    std::vector<std::string> structure;
    std::vector<std::int32_t> deviations;
    std::int64_t infeasibility = 0;
    std::int64_t objective = 0;

    bool hardFeasible() const { return infeasibility == 0; }
};

// Checks plan against every rule of problem. Team and slot numbers outside the problem are
// structure faults, never read past.
PlanCheck checkPlan(const PlanProblem& problem, const Plan& plan);

}  // namespace trz
