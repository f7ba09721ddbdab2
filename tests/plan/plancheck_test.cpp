#include "plan/plancheck.h"

#include <gtest/gtest.h>

#include <numeric>

#include "fourteams.h"
#include "plan/constraintwords.h"

namespace trz {
namespace {

using testing::fourTeamPlan;
using testing::fourTeams;
using testing::make;

std::vector<std::int32_t> allSlots() {
    return {0, 1, 2, 3, 4, 5};
}

PlanConstraint limited(ConstraintKind kind, std::vector<std::int32_t> teams, HomeMode mode,
                       std::vector<std::int32_t> slots, std::int32_t limit) {
    PlanConstraint c = make(kind, std::move(teams), {}, mode, std::move(slots), 0, 0);
    c.limit = limit;
    return c;
}

struct Case {
    const char* what;
    PlanConstraint constraint;
    std::int32_t deviation;  // worked out by hand from the sequences in fourteams.h
};

std::vector<Case> cases() {
    PlanConstraint window2 = make(ConstraintKind::CA3, {0}, {1, 2, 3}, HomeMode::Both, {}, 0, 1);
    window2.window = 2;
    PlanConstraint window3 = make(ConstraintKind::CA3, {0}, {1, 2, 3}, HomeMode::Home, {}, 0, 2);
    window3.window = 3;
    PlanConstraint every =
        make(ConstraintKind::CA4, {0, 1}, {2, 3}, HomeMode::Home, allSlots(), 0, 1);
    every.everySlot = true;
    PlanConstraint bothGames = make(ConstraintKind::GA1, {}, {}, HomeMode::Home, {0}, 2, 2);
    bothGames.meetings = {{0, 1}, {2, 3}};
    PlanConstraint returnGame = make(ConstraintKind::GA1, {}, {}, HomeMode::Home, {0}, 1, 1);
    returnGame.meetings = {{1, 0}};
    PlanConstraint apart = make(ConstraintKind::SE1, {0, 1}, {}, HomeMode::Home, {}, 3, 0);
    PlanConstraint allApart2 =
        make(ConstraintKind::SE1, {0, 1, 2, 3}, {}, HomeMode::Home, {}, 2, 0);
    PlanConstraint allApart3 =
        make(ConstraintKind::SE1, {0, 1, 2, 3}, {}, HomeMode::Home, {}, 3, 0);
    return {
        {"CA1 home, 3 in the first half",
         make(ConstraintKind::CA1, {0}, {}, HomeMode::Home, {0, 1, 2}, 0, 1), 2},
        {"CA1 away", make(ConstraintKind::CA1, {3}, {}, HomeMode::Away, {0, 2, 4}, 0, 0), 3},
        {"CA1 below its minimum", make(ConstraintKind::CA1, {3}, {}, HomeMode::Home, {1, 2}, 2, 6),
         1},
        {"CA1 each of two teams",
         make(ConstraintKind::CA1, {0, 2}, {}, HomeMode::Home, {0, 1}, 0, 1), 1},
        {"CA2 home", make(ConstraintKind::CA2, {0}, {1, 2}, HomeMode::Home, {0, 1}, 0, 1), 1},
        {"CA2 away", make(ConstraintKind::CA2, {1}, {0, 3}, HomeMode::Away, allSlots(), 0, 1), 1},
        {"CA2 either", make(ConstraintKind::CA2, {3}, {2}, HomeMode::Both, {0, 3}, 0, 1), 1},
        {"CA2 held", make(ConstraintKind::CA2, {3}, {2}, HomeMode::Home, {0}, 0, 0), 0},
        {"CA3 every window of 2", window2, 5},
        {"CA3 home in windows of 3", window3, 1},
        {"CA4 global", make(ConstraintKind::CA4, {0, 1}, {2, 3}, HomeMode::Home, allSlots(), 0, 1),
         3},
        {"CA4 every slot", every, 1},
        {"GA1 held", bothGames, 0},
        {"GA1 missed", returnGame, 1},
        {"BR1 any break", limited(ConstraintKind::BR1, {0}, HomeMode::Both, allSlots(), 2), 2},
        {"BR1 home breaks", limited(ConstraintKind::BR1, {0}, HomeMode::Home, allSlots(), 0), 2},
        {"BR1 away breaks in some slots",
         limited(ConstraintKind::BR1, {1}, HomeMode::Away, {1, 2}, 0), 1},
        {"BR1 none", limited(ConstraintKind::BR1, {3}, HomeMode::Both, allSlots(), 0), 0},
        {"BR2 all teams", limited(ConstraintKind::BR2, {0, 1, 2, 3}, HomeMode::Both, allSlots(), 8),
         2},
        {"FA2", limited(ConstraintKind::FA2, {0, 3}, HomeMode::Home, allSlots(), 1), 1},
        {"FA2 checked only after some slots",
         limited(ConstraintKind::FA2, {0, 3}, HomeMode::Home, {0, 5}, 0), 1},
        {"SE1 one pair", apart, 1},
        {"SE1 held", allApart2, 0},
        {"SE1 every pair", allApart3, 6},
    };
}

TEST(PlanCheckTest, eachConstraintClass_deviationAsWorkedOutByHand) {
    for (const Case& test : cases()) {
        PlanProblem problem = fourTeams();
        problem.constraints = {test.constraint};
        ASSERT_TRUE(checkProblem(problem).ok()) << test.what;
        const PlanCheck check = checkPlan(problem, fourTeamPlan());
        EXPECT_TRUE(check.structure.empty()) << test.what;
        ASSERT_EQ(check.deviations.size(), 1u);
        EXPECT_EQ(check.deviations[0], test.deviation) << test.what;
        EXPECT_EQ(check.infeasibility, test.deviation) << test.what;
        EXPECT_EQ(check.objective, 0) << test.what;
        EXPECT_FALSE(describeConstraint(problem, test.constraint).empty()) << test.what;
    }
}

TEST(PlanCheckTest, allConstraintsTogether_hardSumsDeviationsSoftWeighsThem) {
    PlanProblem problem = fourTeams();
    std::int64_t hard = 0;
    std::int64_t soft = 0;
    std::int32_t penalty = 1;
    for (const Case& test : cases()) {
        PlanConstraint c = test.constraint;
        c.hard = penalty % 2 == 0;
        c.penalty = penalty;
        (c.hard ? hard : soft) += std::int64_t(test.deviation) * (c.hard ? 1 : penalty);
        problem.constraints.push_back(c);
        ++penalty;
    }
    const PlanCheck check = checkPlan(problem, fourTeamPlan());
    EXPECT_EQ(check.infeasibility, hard);
    EXPECT_EQ(check.objective, soft);
    EXPECT_FALSE(check.hardFeasible());
}

TEST(PlanCheckTest, roundRobinFaults_eachNamed) {
    struct Fault {
        const char* what;
        Plan plan;
        bool phased;
        std::size_t faults;
    };
    Plan missing = fourTeamPlan();
    missing.slots[5].pop_back();  // 2 - 1: the game and both teams' slot
    Plan twice = fourTeamPlan();
    twice.slots[5][1] = {1, 2};  // 1 - 2 again, in slot 2 and slot 5; 2 - 1 missing
    Plan swappedHalves = fourTeamPlan();
    std::swap(swappedHalves.slots[2], swappedHalves.slots[3]);
    Plan strangers = fourTeamPlan();
    strangers.slots[0].push_back({7, 0});
    const Fault faults[] = {
        {"a game missing", missing, true, 3},
        {"a game twice", twice, true, 4},
        {"one half holds both games of two pairs", swappedHalves, true, 4},
        {"not phased: the same plan is right", swappedHalves, false, 0},
        {"a team the problem does not have", strangers, true, 1},
        {"the plan as it is", fourTeamPlan(), true, 0},
    };
    for (const Fault& fault : faults) {
        PlanProblem problem = fourTeams();
        problem.phased = fault.phased;
        const PlanCheck check = checkPlan(problem, fault.plan);
        EXPECT_EQ(check.structure.size(), fault.faults) << fault.what;
        EXPECT_EQ(check.infeasibility, std::int64_t(fault.faults)) << fault.what;
    }
}

TEST(PlanCheckTest, problemsThePlannerCannotTake_refusedWithTheReason) {
    struct Bad {
        const char* what;
        PlanProblem problem;
        const char* reason;
    };
    PlanProblem fewSlots = fourTeams();
    fewSlots.slotNames.pop_back();
    PlanProblem odd = fourTeams();
    odd.teamNames.pop_back();
    PlanProblem stranger = fourTeams();
    stranger.constraints = {make(ConstraintKind::CA1, {4}, {}, HomeMode::Home, {0}, 0, 0)};
    PlanProblem lateSlot = fourTeams();
    lateSlot.constraints = {make(ConstraintKind::CA1, {0}, {}, HomeMode::Home, {6}, 0, 0)};
    const Bad bads[] = {
        {"too few slots", fewSlots, "need exactly 6 slots, not 5"},
        {"an odd count, compact", odd, "even number of teams"},
        {"an unknown team", stranger, "constraint 1 (CA1) names a team"},
        {"an unknown slot", lateSlot, "constraint 1 (CA1) names a slot"},
    };
    for (const Bad& bad : bads) {
        const Status status = checkProblem(bad.problem);
        EXPECT_EQ(status.code(), Status::Code::Invalid) << bad.what;
        EXPECT_NE(status.message().find(bad.reason), std::string::npos)
            << bad.what << ": " << status.message();
    }
}

TEST(ConstraintWordsTest, namesTeamsSlotsAndBounds) {
    const PlanProblem problem = fourTeams();
    EXPECT_EQ(describeConstraint(problem,
                                 make(ConstraintKind::CA1, {0}, {}, HomeMode::Home, {0, 2}, 0, 1)),
              "Team 0 plays at most 1 home game in Slot 0 and Slot 2");
    PlanConstraint fixed = make(ConstraintKind::GA1, {}, {}, HomeMode::Home, {3}, 1, 1);
    fixed.meetings = {{2, 1}};
    EXPECT_EQ(describeConstraint(problem, fixed), "the game Team 2 - Team 1 is played in Slot 3");
    EXPECT_EQ(describeConstraint(problem, limited(ConstraintKind::BR2, {0, 1, 2, 3}, HomeMode::Both,
                                                  allSlots(), 4)),
              "all teams together have at most 4 breaks in all slots");
}

}  // namespace
}  // namespace trz
