#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "cardinality.h"
#include "clausesink.h"
#include "plan.h"
#include "planproblem.h"

namespace trz {

// The problem as clauses for a SAT solver. The variable game(i, j, s) says that team i is at
// home against team j in slot s; the round robin's own rules (every game once, or once a phase;
// every team at most or exactly once a slot) always hold. Each organiser's constraint holds only
// under its selector literal, so a solver can be asked under assumptions which constraints hold
// together, and its failed assumptions name the ones that conflict. Home, away and break
// literals per team and slot are shared by the constraints that count them.
class PlanEncoding {
public:
    PlanEncoding(const PlanProblem& problem, ClauseSink& sink);

    // The selector of constraint index (in the problem's order).
    std::int32_t selector(std::size_t index) const { return selectors_[index]; }
    // The plan a model gives; isTrue tells a variable's value in it.
    Plan decode(const std::function<bool(std::int32_t)>& isTrue) const;

private:
    std::int32_t game(std::int32_t home, std::int32_t away, std::int32_t slot) const;
    std::int32_t home(std::int32_t team, std::int32_t slot) const;
    std::int32_t away(std::int32_t team, std::int32_t slot) const;
    std::int32_t venue(std::int32_t team, std::int32_t slot, HomeMode mode);
    std::int32_t breakAt(std::int32_t team, std::int32_t slot, HomeMode mode);
    std::int32_t meets(std::int32_t a, std::int32_t b, std::int32_t slot);
    std::int32_t against(std::int32_t team, const std::vector<std::int32_t>& others,
                         std::int32_t slot, HomeMode mode);
    const std::vector<std::vector<std::int32_t>>& homeCounts(std::int32_t team);
    // A new variable that holds exactly when one of literals does.
    std::int32_t anyOf(const std::vector<std::int32_t>& literals);
    std::int32_t bothOf(std::int32_t a, std::int32_t b);

    void encodeRoundRobin();
    void encodeConstraint(const PlanConstraint& c, std::int32_t selector);
    void encodeCapacity(const PlanConstraint& c, std::int32_t selector);
    void encodeFairness(const PlanConstraint& c, std::int32_t selector);
    void encodeSeparation(const PlanConstraint& c, std::int32_t selector);

    const PlanProblem& problem_;
    ClauseSink& sink_;
    Cardinality cardinality_;
    std::int32_t teams_;
    std::int32_t slots_;
    std::int32_t true_;
    std::vector<std::int32_t> games_;  // [(home * teams + away) * slots + slot]
    std::vector<std::int32_t> home_;   // [team * slots + slot]
    std::vector<std::int32_t> away_;
    std::vector<std::int32_t> plays_;
    std::vector<std::int32_t> selectors_;
    std::map<std::tuple<std::int32_t, std::int32_t, int>, std::int32_t> breaks_;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int32_t> meets_;
    // Per team: [slot][k] holds when the team has at least k + 1 home games in slots 0..slot.
    std::map<std::int32_t, std::vector<std::vector<std::int32_t>>> homeCounts_;
};

}  // namespace trz
