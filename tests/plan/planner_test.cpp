#include "plan/planner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fourteams.h"
#include "plan/plancheck.h"

namespace trz {
namespace {

using testing::fourTeamPlan;
using testing::fourTeams;
using testing::make;

PlanConstraint fixGame(std::int32_t home, std::int32_t away, std::int32_t slot) {
    PlanConstraint c = make(ConstraintKind::GA1, {}, {}, HomeMode::Home, {slot}, 1, 1);
    c.meetings = {{home, away}};
    return c;
}

const std::vector<std::int32_t> kAll{0, 1, 2, 3, 4, 5};

PlanConstraint inEachSlot(PlanConstraint c) {
    c.everySlot = true;
    return c;
}

PlanOutcome plan(const PlanProblem& problem) {
    PlanOptions options;
    options.timeLimitSeconds = 30;
    return planProblem(problem, options);
}

TEST(PlannerTest, noConstraints_aPhasedDoubleRoundRobinTheCheckerAccepts) {
    const PlanProblem problem = fourTeams();
    const PlanOutcome outcome = plan(problem);
    ASSERT_EQ(outcome.verdict, PlanVerdict::Planned);
    EXPECT_EQ(outcome.plan.gameCount(), 12);
    const PlanCheck check = checkPlan(problem, outcome.plan);
    EXPECT_TRUE(check.structure.empty()) << check.structure.front();
    EXPECT_TRUE(check.hardFeasible());
}

// Each class alone, with an answer known: feasible where fourteams.h's plan is a witness,
// infeasible where the round robin itself rules it out.
TEST(PlannerTest, eachHardClassAlone_feasibleOrNamedAsTheConflict) {
    PlanConstraint window = make(ConstraintKind::CA3, {0}, {1, 2, 3}, HomeMode::Both, {}, 0, 0);
    window.window = 1;
    PlanConstraint bothFirst = make(ConstraintKind::GA1, {}, {}, HomeMode::Home, {0}, 2, 2);
    bothFirst.meetings = {{0, 1}, {1, 0}};
    const struct {
        const char* what;
        PlanConstraint constraint;
        bool feasible;
    } cases[] = {
        {"CA1 no home game early", make(ConstraintKind::CA1, {3}, {}, HomeMode::Home, {0, 2}, 0, 0),
         true},
        {"CA1 no home game at all", make(ConstraintKind::CA1, {0}, {}, HomeMode::Home, kAll, 0, 0),
         false},
        {"CA1 at least 3 away games in 3 slots",
         make(ConstraintKind::CA1, {1}, {}, HomeMode::Away, {0, 1, 5}, 3, 6), true},
        {"CA2 never against team 1",
         make(ConstraintKind::CA2, {0}, {1}, HomeMode::Both, kAll, 0, 0), false},
        {"CA2 one home game against 2 and 3 early",
         make(ConstraintKind::CA2, {0}, {2, 3}, HomeMode::Home, {0, 1, 2}, 0, 2), true},
        {"CA3 no game in any single slot", window, false},
        {"CA4 one home game a slot",
         inEachSlot(
             make(ConstraintKind::CA4, {0, 1, 2, 3}, {0, 1, 2, 3}, HomeMode::Home, kAll, 0, 1)),
         false},
        {"CA4 two home games a slot",
         inEachSlot(
             make(ConstraintKind::CA4, {0, 1, 2, 3}, {0, 1, 2, 3}, HomeMode::Home, kAll, 0, 2)),
         true},
        {"CA4 twelve home games in all",
         make(ConstraintKind::CA4, {0, 1, 2, 3}, {0, 1, 2, 3}, HomeMode::Home, kAll, 0, 11), false},
        {"GA1 a fixed game", fixGame(2, 1, 3), true},
        {"GA1 both games of a pair in one slot", bothFirst, false},
        {"BR1 no break", make(ConstraintKind::BR1, {1}, {}, HomeMode::Both, kAll, 0, 0, 0), true},
        {"BR2 no break at all",
         make(ConstraintKind::BR2, {0, 1, 2, 3}, {}, HomeMode::Both, kAll, 0, 0, 0), false},
        {"FA2 two teams always level",
         make(ConstraintKind::FA2, {0, 1}, {}, HomeMode::Home, kAll, 0, 0, 0), false},
        {"FA2 within one",
         make(ConstraintKind::FA2, {0, 1, 2, 3}, {}, HomeMode::Home, kAll, 0, 0, 1), true},
        {"SE1 two slots between",
         make(ConstraintKind::SE1, {0, 1, 2, 3}, {}, HomeMode::Home, {}, 2, 0), true},
        {"SE1 five slots between", make(ConstraintKind::SE1, {0, 1}, {}, HomeMode::Home, {}, 5, 0),
         false},
    };
    for (const auto& test : cases) {
        PlanProblem problem = fourTeams();
        problem.constraints = {test.constraint};
        const PlanOutcome outcome = plan(problem);
        if (test.feasible) {
            ASSERT_EQ(outcome.verdict, PlanVerdict::Planned) << test.what;
            const PlanCheck check = checkPlan(problem, outcome.plan);
            EXPECT_TRUE(check.hardFeasible()) << test.what;
        } else {
            ASSERT_EQ(outcome.verdict, PlanVerdict::Infeasible) << test.what;
            EXPECT_EQ(outcome.conflict, std::vector<std::size_t>{0}) << test.what;
            EXPECT_TRUE(outcome.minimal) << test.what;
        }
    }
}

TEST(PlannerTest, conflictOfTwo_namesOnlyThoseTwo) {
    PlanProblem problem = fourTeams();
    problem.constraints = {
        make(ConstraintKind::BR1, {3}, {}, HomeMode::Both, kAll, 0, 0, 4),        // 0: fine
        fixGame(0, 1, 0),                                                         // 1
        make(ConstraintKind::SE1, {2, 3}, {}, HomeMode::Home, {}, 1, 0),          // 2: fine
        make(ConstraintKind::CA1, {0}, {}, HomeMode::Home, {0, 1}, 0, 0),         // 3
        make(ConstraintKind::CA1, {0, 1, 2, 3}, {}, HomeMode::Home, kAll, 0, 6),  // 4: fine
    };
    const PlanOutcome outcome = plan(problem);
    ASSERT_EQ(outcome.verdict, PlanVerdict::Infeasible);
    EXPECT_EQ(outcome.conflict, (std::vector<std::size_t>{1, 3}));
    EXPECT_TRUE(outcome.minimal);
}

TEST(PlannerTest, phases_twoMeetingsOfAPairInOneHalfOnlyWhenNotPhased) {
    for (const bool phased : {true, false}) {
        PlanProblem problem = fourTeams();
        problem.phased = phased;
        problem.constraints = {fixGame(0, 1, 0), fixGame(1, 0, 2)};
        const PlanOutcome outcome = plan(problem);
        if (phased) {
            EXPECT_EQ(outcome.verdict, PlanVerdict::Infeasible);
            EXPECT_EQ(outcome.conflict, (std::vector<std::size_t>{0, 1}));
        } else {
            ASSERT_EQ(outcome.verdict, PlanVerdict::Planned);
            EXPECT_TRUE(checkPlan(problem, outcome.plan).hardFeasible());
        }
    }
}

TEST(PlannerTest, softConstraints_heldWhenTheyCanBeAndWeighedWhenNot) {
    PlanProblem problem = fourTeams();
    PlanConstraint noHomeFirst = make(ConstraintKind::CA1, {0}, {}, HomeMode::Home, {0}, 0, 0);
    noHomeFirst.hard = false;
    noHomeFirst.penalty = 5;
    PlanConstraint otherGameFirst = fixGame(2, 3, 0);
    otherGameFirst.hard = false;
    otherGameFirst.penalty = 3;
    PlanConstraint fewBreaks =
        make(ConstraintKind::BR1, {0, 1, 2, 3}, {}, HomeMode::Both, kAll, 0, 0, 2);
    fewBreaks.hard = false;
    fewBreaks.penalty = 1;
    problem.constraints = {fixGame(0, 1, 0), noHomeFirst, otherGameFirst, fewBreaks};
    const PlanOutcome outcome = plan(problem);
    ASSERT_EQ(outcome.verdict, PlanVerdict::Planned);
    const PlanCheck check = checkPlan(problem, outcome.plan);
    EXPECT_TRUE(check.hardFeasible());
    EXPECT_EQ(check.deviations, (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(check.objective, 5);
    EXPECT_EQ(outcome.check.objective, 5);
}

TEST(PlannerTest, relaxedSingleRoundRobinOfThree_eachTeamSitsOneSlotOut) {
    PlanProblem problem;
    problem.teamNames = {"A", "B", "C"};
    problem.slotNames = {"1", "2", "3"};
    problem.roundRobins = 1;
    problem.compact = false;
    problem.constraints = {make(ConstraintKind::CA1, {0}, {}, HomeMode::Both, {0}, 0, 0)};
    ASSERT_TRUE(checkProblem(problem).ok());
    const PlanOutcome outcome = plan(problem);
    ASSERT_EQ(outcome.verdict, PlanVerdict::Planned);
    EXPECT_TRUE(checkPlan(problem, outcome.plan).hardFeasible());
    ASSERT_EQ(outcome.plan.slots[0].size(), 1u);
    EXPECT_NE(outcome.plan.slots[0][0].home, 0);
    EXPECT_NE(outcome.plan.slots[0][0].away, 0);
}

TEST(PlannerTest, sameProblemAndSeed_samePlan) {
    PlanProblem problem = fourTeams();
    problem.constraints = {make(ConstraintKind::BR1, {0, 1}, {}, HomeMode::Both, kAll, 0, 0, 1)};
    for (std::uint32_t seed : {0u, 7u}) {
        PlanOptions options;
        options.seed = seed;
        const PlanOutcome first = planProblem(problem, options);
        const PlanOutcome second = planProblem(problem, options);
        ASSERT_EQ(first.verdict, PlanVerdict::Planned);
        EXPECT_EQ(first.plan, second.plan) << seed;
    }
}

TEST(PlannerTest, cancelledBeforeAPlan_saysSoAndGivesNone) {
    const std::atomic<bool> cancel{true};
    PlanOptions options;
    options.cancel = &cancel;
    const PlanOutcome outcome = planProblem(fourTeams(), options);
    EXPECT_EQ(outcome.verdict, PlanVerdict::Cancelled);
    EXPECT_TRUE(outcome.plan.slots.empty());
}

}  // namespace
}  // namespace trz
