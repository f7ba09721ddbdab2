/*
 * Scores a Plan against its PlanProblem in two passes. placeGames records each acceptable game in
 * a PlanFacts table (the slot of each ordered pair, and the venue and opponent of each team in
 * each slot), reporting structural faults and skipping the games that cause them. checkRoundRobin
 * then checks pair counts, halves and compactness on that table. checkPlan next measures each
 * constraint through deviationOf, which dispatches by kind to counters that read only the
 * PlanFacts. Structure messages and hard deviations add to infeasibility; soft deviations times
 * their penalty add to the objective.
 */
#include "plancheck.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace trz {
namespace {

constexpr std::int32_t kNone = -1;

// Where each game and each team stands in the plan, worked out once for every constraint.
struct PlanFacts {
    std::int32_t teams = 0;
    std::int32_t slots = 0;
    std::vector<std::int32_t> slotOf;    // [home * teams + away]: the slot, or kNone
    std::vector<std::int32_t> venue;     // [team * slots + slot]: 1 home, -1 away, 0 no game
    std::vector<std::int32_t> opponent;  // [team * slots + slot], or kNone

    // Row-major lookup where (home, away) and (away, home) are separate entries, so the two legs
    // of a double round robin keep separate slots.
    std::int32_t gameSlot(std::int32_t home, std::int32_t away) const {
        return slotOf[std::size_t(home * teams + away)];
    }
    std::int32_t venueOf(std::int32_t team, std::int32_t slot) const {
        return venue[std::size_t(team * slots + slot)];
    }
    std::int32_t opponentOf(std::int32_t team, std::int32_t slot) const {
        return opponent[std::size_t(team * slots + slot)];
    }
};

std::string gameWords(const PlanProblem& problem, std::int32_t home, std::int32_t away) {
    return problem.teamNames[std::size_t(home)] + " - " + problem.teamNames[std::size_t(away)];
}

bool validTeam(const PlanProblem& problem, std::int32_t team) {
    return team >= 0 && team < problem.teamCount();
}

// Places the games, noting each fault of the round robin's structure.
PlanFacts placeGames(const PlanProblem& problem, const Plan& plan, PlanCheck& check) {
    PlanFacts facts;
    facts.teams = problem.teamCount();
    facts.slots = problem.slotCount();
    facts.slotOf.assign(std::size_t(facts.teams * facts.teams), kNone);
    facts.venue.assign(std::size_t(facts.teams * facts.slots), 0);
    facts.opponent.assign(std::size_t(facts.teams * facts.slots), kNone);
    // Extra plan slots are reported once and never read, since only the first min(problem, plan)
    // slots are walked.
    if (std::int32_t(plan.slots.size()) > facts.slots) {
        check.structure.push_back("the plan has more slots than the problem");
    }
    const std::int32_t slotCount = std::min(facts.slots, std::int32_t(plan.slots.size()));
    for (std::int32_t s = 0; s < slotCount; ++s) {
        for (const PlannedGame& game : plan.slots[std::size_t(s)]) {
            // A game with an out-of-range team or a team against itself is reported and dropped
            // before any index is computed from it.
            if (!validTeam(problem, game.home) || !validTeam(problem, game.away) ||
                game.home == game.away) {
                check.structure.push_back("a game in " + problem.slotNames[std::size_t(s)] +
                                          " names no pair of the problem's teams");
                continue;
            }
            const std::size_t index = std::size_t(game.home * facts.teams + game.away);
            // A repeat of an ordered pair keeps its first placement; the repeat is only reported.
            if (facts.slotOf[index] != kNone) {
                check.structure.push_back("the game " + gameWords(problem, game.home, game.away) +
                                          " is played twice");
                continue;
            }
            bool free = true;
            // Both teams are tested before anything is written, so one clash can give two messages
            // and leaves the game wholly unplaced.
            for (std::int32_t team : {game.home, game.away}) {
                if (facts.opponentOf(team, s) != kNone) {
                    check.structure.push_back(problem.teamNames[std::size_t(team)] +
                                              " plays twice in " +
                                              problem.slotNames[std::size_t(s)]);
                    free = false;
                }
            }
            if (!free) continue;
            facts.slotOf[index] = s;
            facts.venue[std::size_t(game.home * facts.slots + s)] = 1;
            facts.venue[std::size_t(game.away * facts.slots + s)] = -1;
            facts.opponent[std::size_t(game.home * facts.slots + s)] = game.away;
            facts.opponent[std::size_t(game.away * facts.slots + s)] = game.home;
        }
    }
    return facts;
}

// Every pair meets as often as the problem says, in the right halves; every team plays in
// every slot of a compact plan.
void checkRoundRobin(const PlanProblem& problem, const PlanFacts& facts, PlanCheck& check) {
    // With 10 slots, half is 5: slots 0..4 form the first half and slots 5..9 the second.
    const std::int32_t half = facts.slots / 2;
    for (std::int32_t i = 0; i < facts.teams; ++i) {
        for (std::int32_t j = i + 1; j < facts.teams; ++j) {
            const std::int32_t first = facts.gameSlot(i, j);
            const std::int32_t second = facts.gameSlot(j, i);
            if (problem.roundRobins == 2) {
                if (first == kNone) {
                    check.structure.push_back("the game " + gameWords(problem, i, j) +
                                              " is missing");
                }
                if (second == kNone) {
                    check.structure.push_back("the game " + gameWords(problem, j, i) +
                                              " is missing");
                }
                // When phased, the legs must fall on different sides of half; legs in slots 1 and
                // 3 of 10 both lie in the first half and are reported.
                if (problem.phased && first != kNone && second != kNone &&
                    (first < half) == (second < half)) {
                    check.structure.push_back(problem.teamNames[std::size_t(i)] + " and " +
                                              problem.teamNames[std::size_t(j)] +
                                              " meet twice in one half of the season");
                }
            } else if ((first == kNone) == (second == kNone)) {
                check.structure.push_back(problem.teamNames[std::size_t(i)] + " and " +
                                          problem.teamNames[std::size_t(j)] +
                                          (first == kNone ? " never meet" : " meet twice"));
            }
        }
    }
    // Only a compact plan needs every team in every slot.
    if (!problem.compact) return;
    for (std::int32_t t = 0; t < facts.teams; ++t) {
        for (std::int32_t s = 0; s < facts.slots; ++s) {
            if (facts.opponentOf(t, s) == kNone) {
                check.structure.push_back(problem.teamNames[std::size_t(t)] + " has no game in " +
                                          problem.slotNames[std::size_t(s)]);
            }
        }
    }
}

bool inMode(HomeMode mode, std::int32_t venue) {
    switch (mode) {
        case HomeMode::Home:
            return venue > 0;
        case HomeMode::Away:
            return venue < 0;
        case HomeMode::Both:
            return venue != 0;
    }
    return false;
}

// Measures how far count lies outside [min, max]: count 5 with max 3 gives 2, count 0 with min 2
// gives 2, and any count inside the range gives 0.
std::int32_t outside(std::int32_t count, std::int32_t min, std::int32_t max) {
    return std::max(0, count - max) + std::max(0, min - count);
}

std::set<std::int32_t> asSet(const std::vector<std::int32_t>& values) {
    return {values.begin(), values.end()};
}

// Team t's games in slot s that a capacity constraint counts: against teams of others, in mode.
std::int32_t gamesAgainst(const PlanFacts& facts, std::int32_t t, std::int32_t s, HomeMode mode,
                          const std::set<std::int32_t>& others) {
    const std::int32_t opponent = facts.opponentOf(t, s);
    // Gives 1 only when the team has a game in that slot, the opponent is in others, and the venue
    // fits mode; placeGames keeps at most one game per team per slot, so the result is 0 or 1.
    return opponent != kNone && others.count(opponent) && inMode(mode, facts.venueOf(t, s)) ? 1 : 0;
}

bool isBreak(const PlanFacts& facts, std::int32_t t, std::int32_t s, HomeMode mode) {
    // Slot 0 has no slot before it, so it never holds a break.
    if (s == 0) return false;
    const std::int32_t before = facts.venueOf(t, s - 1);
    // A break is the same nonzero venue twice in a row; with mode Home, two home games in slots s
    // - 1 and s count as a break, while two away games do not.
    return before != 0 && before == facts.venueOf(t, s) && inMode(mode, before);
}

std::int32_t capacityDeviation(const PlanConstraint& c, const PlanFacts& facts) {
    const std::set<std::int32_t> others = asSet(c.teams2);
    std::int32_t deviation = 0;
    switch (c.kind) {
        case ConstraintKind::CA1:
            for (std::int32_t t : c.teams1) {
                std::int32_t count = 0;
                // CA1 counts games in mode against any opponent and sums each team's own
                // deviation.
                for (std::int32_t s : c.slots) count += inMode(c.mode, facts.venueOf(t, s));
                deviation += outside(count, c.min, c.max);
            }
            break;
        case ConstraintKind::CA2:
            for (std::int32_t t : c.teams1) {
                std::int32_t count = 0;
                for (std::int32_t s : c.slots) count += gamesAgainst(facts, t, s, c.mode, others);
                deviation += outside(count, c.min, c.max);
            }
            break;
        case ConstraintKind::CA3:
            for (std::int32_t t : c.teams1) {
                // CA3 slides a window of c.window slots over the whole season and ignores c.slots;
                // each window out of range adds its deviation. For example, 6 slots with a window
                // of 3 give windows starting at 0..3.
                for (std::int32_t start = 0; start + c.window <= facts.slots; ++start) {
                    std::int32_t count = 0;
                    for (std::int32_t s = start; s < start + c.window; ++s) {
                        count += gamesAgainst(facts, t, s, c.mode, others);
                    }
                    deviation += outside(count, c.min, c.max);
                }
            }
            break;
        default: {  // CA4
            std::int32_t total = 0;
            for (std::int32_t s : c.slots) {
                std::int32_t count = 0;
                for (std::int32_t t : c.teams1) count += gamesAgainst(facts, t, s, c.mode, others);
                // With everySlot, each listed slot is bounded on its own; otherwise the games are
                // summed over all listed slots and bounded once.
                if (c.everySlot) deviation += outside(count, c.min, c.max);
                total += count;
            }
            if (!c.everySlot) deviation = outside(total, c.min, c.max);
        }
    }
    return deviation;
}

std::int32_t fairnessDeviation(const PlanConstraint& c, const PlanFacts& facts) {
    const std::set<std::int32_t> checked = asSet(c.slots);
    std::int32_t deviation = 0;
    for (std::size_t a = 0; a < c.teams1.size(); ++a) {
        for (std::size_t b = a + 1; b < c.teams1.size(); ++b) {
            std::int32_t homeA = 0;
            std::int32_t homeB = 0;
            std::int32_t largest = 0;
            // Home counts run from slot 0, but the gap is read only after slots in c.slots. Each
            // pair adds its largest gap beyond limit; e.g. counts 3 and 1 after a checked slot,
            // with limit 1, add 1.
            for (std::int32_t s = 0; s < facts.slots; ++s) {
                homeA += facts.venueOf(c.teams1[a], s) > 0;
                homeB += facts.venueOf(c.teams1[b], s) > 0;
                if (checked.count(s)) largest = std::max(largest, std::abs(homeA - homeB));
            }
            deviation += std::max(0, largest - c.limit);
        }
    }
    return deviation;
}

std::int32_t separationDeviation(const PlanConstraint& c, const PlanFacts& facts) {
    std::int32_t deviation = 0;
    for (std::size_t a = 0; a < c.teams1.size(); ++a) {
        for (std::size_t b = a + 1; b < c.teams1.size(); ++b) {
            const std::int32_t first = facts.gameSlot(c.teams1[a], c.teams1[b]);
            const std::int32_t second = facts.gameSlot(c.teams1[b], c.teams1[a]);
            // A pair missing a leg adds nothing here; the missing leg is left to the structure
            // check.
            if (first == kNone || second == kNone) continue;
            // abs(first - second) - 1 is the number of slots strictly between the legs: legs in
            // slots 2 and 5 have 2 slots between them, so min 3 adds 1.
            deviation += std::max(0, c.min - (std::abs(first - second) - 1));
        }
    }
    return deviation;
}

std::int32_t deviationOf(const PlanConstraint& c, const PlanFacts& facts) {
    switch (c.kind) {
        case ConstraintKind::GA1: {
            std::int32_t count = 0;
            const std::set<std::int32_t> slots = asSet(c.slots);
            for (const auto& [home, away] : c.meetings)
                count += slots.count(facts.gameSlot(home, away));
            return outside(count, c.min, c.max);
        }
        case ConstraintKind::BR1: {
            std::int32_t deviation = 0;
            for (std::int32_t t : c.teams1) {
                std::int32_t count = 0;
                for (std::int32_t s : c.slots) count += isBreak(facts, t, s, c.mode);
                // BR1 is counted per team, so each team's breaks beyond limit add up.
                deviation += std::max(0, count - c.limit);
            }
            return deviation;
        }
        case ConstraintKind::BR2: {
            std::int32_t count = 0;
            for (std::int32_t t : c.teams1) {
                for (std::int32_t s : c.slots) count += isBreak(facts, t, s, HomeMode::Both);
            }
            // BR2 bounds the breaks of all listed teams together, in either venue.
            return std::max(0, count - c.limit);
        }
        case ConstraintKind::FA2:
            return fairnessDeviation(c, facts);
        case ConstraintKind::SE1:
            return separationDeviation(c, facts);
        default:
            return capacityDeviation(c, facts);
    }
}

}  // namespace

PlanCheck checkPlan(const PlanProblem& problem, const Plan& plan) {
    PlanCheck check;
    const PlanFacts facts = placeGames(problem, plan, check);
    checkRoundRobin(problem, facts, check);
    // Each structure message counts as one unit of infeasibility before the constraint deviations
    // are added.
    check.infeasibility = std::int64_t(check.structure.size());
    for (const PlanConstraint& constraint : problem.constraints) {
        const std::int32_t deviation = deviationOf(constraint, facts);
        // deviations keeps the problem's constraint order, with one entry per constraint, hard or
        // soft.
        check.deviations.push_back(deviation);
        if (constraint.hard) {
            check.infeasibility += deviation;
        } else {
            check.objective += std::int64_t(deviation) * constraint.penalty;
        }
    }
    return check;
}

}  // namespace trz
