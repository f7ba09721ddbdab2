#pragma once

#include "plan.h"
#include "plancheck.h"
#include "planproblem.h"

namespace trz {

class TextLineWriter;

// Writes plan as a RobinX solution of problem, the format the field's validators read: the
// instance's name, the objective (the soft penalty) and the infeasibility that check found, then
// every game as <ScheduledMatch home="i" away="j" slot="s"/>, slot by slot. False when the output
// failed.
bool writeRobinxSolution(const PlanProblem& problem, const Plan& plan, const PlanCheck& check,
                         TextLineWriter& lines);

}  // namespace trz
