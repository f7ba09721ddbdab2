#pragma once

#include <string_view>

#include "plan.h"
#include "planproblem.h"
#include "support/status.h"

namespace trz {

// Reads a RobinX instance (the sports timetabling field's XML format): its teams and slots, how
// often every pair meets, whether the season is phased and compact, and its constraints of the
// classes CA1-CA4, GA1, BR1, BR2, FA2 and SE1, each HARD or SOFT with its penalty. A file that is
// not well-formed XML, or asks for what the planner does not know (another constraint class, team
// or slot groups), is refused: Status::invalid with "line N: " and the reason, the caller putting
// the file's name before it.
Result<PlanProblem> readRobinxInstance(std::string_view xml);

// Reads a RobinX solution of problem: its ScheduledMatch elements (home, away, slot). A match
// naming a team or slot the problem does not have is refused with its line, like a broken file;
// whether the games make a round robin is the checker's question (checkPlan), not the reader's.
Result<Plan> readRobinxSolution(std::string_view xml, const PlanProblem& problem);

}  // namespace trz
