#pragma once

#include <string>

#include "planproblem.h"

namespace trz {

// A constraint in the organiser's words, in English for trz-cli: "Team 3 plays at most 0 home
// games in Slot 0", "Team 1 and Team 4 meet again only after at least 5 slots in between".
// Teams and slots are called by their names; a list of every team or every slot is "every team"
// or "any slot".
std::string describeConstraint(const PlanProblem& problem, const PlanConstraint& constraint);

}  // namespace trz
