#include "plan/cardinality.h"

#include <gtest/gtest.h>

#include <cadical.hpp>

namespace trz {
namespace {

class SolverSink : public ClauseSink {
public:
    std::int32_t newVariable() override { return ++variables; }
    void addClause(const std::vector<std::int32_t>& literals) override {
        for (std::int32_t literal : literals) solver.add(literal);
        solver.add(0);
    }
    CaDiCaL::Solver solver;
    std::int32_t variables = 0;
};

// Every assignment of up to seven inputs against every bound: the clauses allow exactly the
// assignments whose count lies within it, whatever the cap the counter was built with.
TEST(CardinalityTest, bound_allowsExactlyTheCountsWithin) {
    for (std::int32_t size = 1; size <= 7; ++size) {
        for (std::int32_t min = 0; min <= size + 1; ++min) {
            for (std::int32_t max = 0; max <= size + 1; ++max) {
                SolverSink sink;
                std::vector<std::int32_t> inputs;
                for (std::int32_t i = 0; i < size; ++i) inputs.push_back(sink.newVariable());
                const std::int32_t selector = sink.newVariable();
                Cardinality(sink).bound(selector, inputs, min, max);
                for (std::uint32_t bits = 0; bits < (1u << size); ++bits) {
                    const std::int32_t count = __builtin_popcount(bits);
                    for (std::int32_t i = 0; i < size; ++i) {
                        sink.solver.assume(bits >> i & 1 ? inputs[std::size_t(i)]
                                                         : -inputs[std::size_t(i)]);
                    }
                    sink.solver.assume(selector);
                    const bool allowed = count >= min && count <= max;
                    EXPECT_EQ(sink.solver.solve(), allowed ? 10 : 20)
                        << size << " inputs, " << min << ".." << max << ", count " << count;
                }
                // Without its selector the bound holds no input back.
                for (std::int32_t input : inputs) sink.solver.assume(input);
                EXPECT_EQ(sink.solver.solve(), 10);
            }
        }
    }
}

TEST(CardinalityTest, exactlyAndAtMostOne_overShortAndLongLists) {
    for (std::int32_t size : {1, 2, 5, 6, 7, 12}) {
        for (const bool exactly : {true, false}) {
            SolverSink sink;
            std::vector<std::int32_t> inputs;
            for (std::int32_t i = 0; i < size; ++i) inputs.push_back(sink.newVariable());
            Cardinality cardinality(sink);
            exactly ? cardinality.exactlyOne(inputs) : cardinality.atMostOne(inputs);
            for (std::int32_t a = -1; a < size; ++a) {
                for (std::int32_t b = a; b < size; ++b) {
                    // Inputs a and b on (-1: none), the rest off.
                    for (std::int32_t i = 0; i < size; ++i) {
                        sink.solver.assume(i == a || i == b ? inputs[std::size_t(i)]
                                                            : -inputs[std::size_t(i)]);
                    }
                    const std::int32_t on = (a >= 0) + (b >= 0 && b != a);
                    const bool allowed = exactly ? on == 1 : on <= 1;
                    EXPECT_EQ(sink.solver.solve(), allowed ? 10 : 20) << size << " " << a << b;
                }
            }
        }
    }
}

}  // namespace
}  // namespace trz
