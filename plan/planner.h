#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "plan.h"
#include "plancheck.h"
#include "planproblem.h"

namespace trz {

// How the planner is doing, told after each better plan.
struct PlanProgress {
    double seconds = 0;
    std::int64_t penalty = 0;  // the best plan's soft penalty
};

struct PlanOptions {
    double timeLimitSeconds = 60;
    // The limit counts the clock on the wall, or this process's processor time: the figure that
    // compares runs on a machine shared with other work (the benchmarks).
    bool processorTime = false;
    // The solver's seed: the same problem and seed give the same plan, unless the time limit
    // cuts the search short.
    std::uint32_t seed = 0;
    // Heard after each better plan.
    std::function<void(const PlanProgress&)> progress;
    // Set from another thread to stop; the best plan found so far is kept.
    const std::atomic<bool>* cancel = nullptr;
};

enum class PlanVerdict {
    Planned,     // plan holds every hard constraint; its soft penalty is as small as found
    Infeasible,  // the hard constraints cannot hold together: conflict names some that do not
    OutOfTime,   // no plan was found within the time, and no proof that none exists
    Cancelled,   // cancelled before a plan was found
};

struct PlanOutcome {
    PlanVerdict verdict = PlanVerdict::OutOfTime;
    Plan plan;
    PlanCheck check;  // the checker's account of plan
    // Infeasible: indices of hard constraints that cannot hold together, shrunk until leaving
    // out any one of them lets the rest hold, as far as the time allowed (minimal tells).
    std::vector<std::size_t> conflict;
    bool minimal = false;
    // Planned: the search for a smaller penalty ended early (time or cancel).
    bool stoppedEarly = false;
    double seconds = 0;
};

// Plans problem with the SAT solver (CaDiCaL): first a plan that holds every hard constraint,
// then, within the time left, one that holds as many soft constraints as it can, the weightiest
// first; the checker (checkPlan) judges every plan the solver gives. The problem must pass
// checkProblem.
PlanOutcome planProblem(const PlanProblem& problem, const PlanOptions& options);

}  // namespace trz
