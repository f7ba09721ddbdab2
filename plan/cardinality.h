#pragma once

#include <cstdint>
#include <vector>

#include "clausesink.h"

namespace trz {

// Counting constraints over literals, as clauses (a totalizer: a tree of unary adders).
class Cardinality {
public:
    explicit Cardinality(ClauseSink& sink) : sink_(sink) {}

    // The count of inputs in unary: result[k] is true exactly when at least k + 1 inputs are,
    // for k below cap (counts past cap are not told apart).
    std::vector<std::int32_t> unaryCount(const std::vector<std::int32_t>& inputs, std::int32_t cap);
    // When selector holds, between min and max of inputs hold. A selector of 0 means always.
    void bound(std::int32_t selector, const std::vector<std::int32_t>& inputs, std::int32_t min,
               std::int32_t max);
    // Exactly one, or at most one, of inputs (always, for the round robin's own rules).
    void exactlyOne(const std::vector<std::int32_t>& inputs);
    void atMostOne(const std::vector<std::int32_t>& inputs);

private:
    std::vector<std::int32_t> count(const std::vector<std::int32_t>& inputs, std::size_t from,
                                    std::size_t to, std::int32_t cap);
    void clause(std::int32_t selector, std::vector<std::int32_t> literals);

    ClauseSink& sink_;
};

}  // namespace trz
