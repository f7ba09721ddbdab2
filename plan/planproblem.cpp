#include "planproblem.h"

#include "support/status.h"

namespace trz {
namespace {

bool inRange(const std::vector<std::int32_t>& values, std::int32_t count) {
    for (std::int32_t value : values) {
        if (value < 0 || value >= count) return false;
    }
    return true;
}

// The reason a constraint cannot be planned with, or empty.
std::string constraintProblem(const PlanProblem& problem, const PlanConstraint& c) {
    if (!inRange(c.teams1, problem.teamCount()) || !inRange(c.teams2, problem.teamCount())) {
        return "names a team the problem does not have";
    }
    if (!inRange(c.slots, problem.slotCount())) return "names a slot the problem does not have";
    for (const auto& [home, away] : c.meetings) {
        if (home == away || home < 0 || away < 0 || home >= problem.teamCount() ||
            away >= problem.teamCount()) {
            return "names a game between teams the problem does not have";
        }
    }
    if (c.penalty < 0) return "has a negative penalty";
    if (c.min < 0 || c.max < 0 || c.limit < 0) return "has a negative bound";
    if (c.window < 1 || c.window > problem.slotCount()) return "has a window outside the slots";
    return {};
}

}  // namespace

const char* constraintKindName(ConstraintKind kind) {
    switch (kind) {
        case ConstraintKind::CA1:
            return "CA1";
        case ConstraintKind::CA2:
            return "CA2";
        case ConstraintKind::CA3:
            return "CA3";
        case ConstraintKind::CA4:
            return "CA4";
        case ConstraintKind::GA1:
            return "GA1";
        case ConstraintKind::BR1:
            return "BR1";
        case ConstraintKind::BR2:
            return "BR2";
        case ConstraintKind::FA2:
            return "FA2";
        case ConstraintKind::SE1:
            return "SE1";
    }
    return "";
}

Status checkProblem(const PlanProblem& problem) {
    if (problem.teamCount() < 2) return Status::invalid("a plan needs at least two teams");
    if (problem.roundRobins != 1 && problem.roundRobins != 2) {
        return Status::invalid("every pair meets once or twice, not " +
                               std::to_string(problem.roundRobins) + " times");
    }
    if (problem.phased && problem.roundRobins != 2) {
        return Status::invalid("only a double round robin has two phases");
    }
    const std::int32_t needed = problem.compact ? problem.gamesPerTeam() : 0;
    if (problem.compact && problem.teamCount() % 2 != 0) {
        return Status::invalid("a compact plan needs an even number of teams");
    }
    if (problem.slotCount() < problem.gamesPerTeam() ||
        (problem.compact && problem.slotCount() != needed)) {
        return Status::invalid(std::to_string(problem.teamCount()) + " teams need " +
                               (problem.compact ? "exactly " : "at least ") +
                               std::to_string(problem.gamesPerTeam()) + " slots, not " +
                               std::to_string(problem.slotCount()));
    }
    for (std::size_t i = 0; i < problem.constraints.size(); ++i) {
        const std::string reason = constraintProblem(problem, problem.constraints[i]);
        if (!reason.empty()) {
            return Status::invalid("constraint " + std::to_string(i + 1) + " (" +
                                   constraintKindName(problem.constraints[i].kind) + ") " + reason);
        }
    }
    return Status::success();
}

}  // namespace trz
