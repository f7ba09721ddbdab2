#pragma once

#include <cstdint>
#include <vector>

namespace trz {

// Where an encoding puts its variables and clauses: a SAT solver (the planner's CaDiCaL), or any
// other solver the same encoding is measured on. Variables are numbered from 1; a literal is a
// variable or its negation (-v), as in the DIMACS format.
class ClauseSink {
public:
    virtual ~ClauseSink() = default;
    virtual std::int32_t newVariable() = 0;
    virtual void addClause(const std::vector<std::int32_t>& literals) = 0;
};

}  // namespace trz
