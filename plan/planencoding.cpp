/*
 * Builds the SAT encoding of a round-robin PlanProblem into a ClauseSink, with one variable per
 * ordered pair and slot saying that game is played there. The constructor creates a constant-true
 * variable, the game variables and the round-robin rules. It then makes one selector variable per
 * constraint, in the problem's order, and passes it to encodeConstraint so that the constraint's
 * clauses apply only when the selector is true. Derived literals for venues, breaks, meetings and
 * running home counts are made on demand, and breaks, meetings and home counts are cached. decode
 * rebuilds a Plan from a model by reading only the game variables.
 */
#include "planencoding.h"

#include <algorithm>

namespace trz {

PlanEncoding::PlanEncoding(const PlanProblem& problem, ClauseSink& sink)
    : problem_(problem),
      sink_(sink),
      cardinality_(sink),
      teams_(problem.teamCount()),
      slots_(problem.slotCount()) {
    // true_ is forced true by a unit clause, and -true_ serves as constant false.
    true_ = sink_.newVariable();
    sink_.addClause({true_});
    // Index (i * teams + j) * slots + s; entries with i == j stay 0, and the loops here skip them.
    games_.assign(std::size_t(teams_ * teams_ * slots_), 0);
    for (std::int32_t i = 0; i < teams_; ++i) {
        for (std::int32_t j = 0; j < teams_; ++j) {
            if (i == j) continue;
            for (std::int32_t s = 0; s < slots_; ++s) {
                games_[std::size_t((i * teams_ + j) * slots_ + s)] = sink_.newVariable();
            }
        }
    }
    encodeRoundRobin();
    for (const PlanConstraint& c : problem_.constraints) {
        selectors_.push_back(sink_.newVariable());
        encodeConstraint(c, selectors_.back());
    }
}

std::int32_t PlanEncoding::game(std::int32_t home, std::int32_t away, std::int32_t slot) const {
    return games_[std::size_t((home * teams_ + away) * slots_ + slot)];
}

std::int32_t PlanEncoding::home(std::int32_t team, std::int32_t slot) const {
    return home_[std::size_t(team * slots_ + slot)];
}

std::int32_t PlanEncoding::away(std::int32_t team, std::int32_t slot) const {
    return away_[std::size_t(team * slots_ + slot)];
}

// Returns a literal equal to the OR of literals. A single literal is returned as is; otherwise a
// fresh literal is implied by each input and implies at least one of them. An empty list gives a
// fresh literal forced false.
std::int32_t PlanEncoding::anyOf(const std::vector<std::int32_t>& literals) {
    if (literals.size() == 1) return literals.front();
    const std::int32_t any = sink_.newVariable();
    std::vector<std::int32_t> some{-any};
    for (std::int32_t literal : literals) {
        sink_.addClause({-literal, any});
        some.push_back(literal);
    }
    sink_.addClause(some);
    return any;
}

// both is true exactly when a and b both are.
std::int32_t PlanEncoding::bothOf(std::int32_t a, std::int32_t b) {
    const std::int32_t both = sink_.newVariable();
    sink_.addClause({-both, a});
    sink_.addClause({-both, b});
    sink_.addClause({both, -a, -b});
    return both;
}

void PlanEncoding::encodeRoundRobin() {
    const std::int32_t half = slots_ / 2;
    for (std::int32_t i = 0; i < teams_; ++i) {
        for (std::int32_t j = i + 1; j < teams_; ++j) {
            std::vector<std::int32_t> there, back, first, second;
            for (std::int32_t s = 0; s < slots_; ++s) {
                there.push_back(game(i, j, s));
                back.push_back(game(j, i, s));
                (s < half ? first : second).push_back(game(i, j, s));
                (s < half ? first : second).push_back(game(j, i, s));
            }
            if (problem_.roundRobins == 2) {
                // In a double round robin, each orientation is played exactly once over the
                // season.
                cardinality_.exactlyOne(there);
                cardinality_.exactlyOne(back);
                if (problem_.phased) {
                    cardinality_.exactlyOne(first);
                    cardinality_.exactlyOne(second);
                }
            } else {
                // In a single round robin, the pair plays one game in either orientation.
                there.insert(there.end(), back.begin(), back.end());
                cardinality_.exactlyOne(there);
            }
        }
    }
    // Each team once a slot (at most once when relaxed); its home and away literals follow.
    for (std::int32_t t = 0; t < teams_; ++t) {
        // Pushing team by team and slot by slot is what makes home_, away_ and plays_ indexable as
        // team * slots + slot.
        for (std::int32_t s = 0; s < slots_; ++s) {
            std::vector<std::int32_t> atHome, visiting;
            for (std::int32_t o = 0; o < teams_; ++o) {
                if (o == t) continue;
                atHome.push_back(game(t, o, s));
                visiting.push_back(game(o, t, s));
            }
            std::vector<std::int32_t> all = atHome;
            all.insert(all.end(), visiting.begin(), visiting.end());
            if (problem_.compact) {
                cardinality_.exactlyOne(all);
                // Every team plays: away is not at home.
                home_.push_back(anyOf(atHome));
                away_.push_back(-home_.back());
                plays_.push_back(true_);
                // Puts in one clause per game what exactlyOne and home's definition already imply
                // together.
                for (std::int32_t literal : visiting) sink_.addClause({-literal, -home_.back()});
            } else {
                // In a non-compact plan a team may sit out a slot, so home, away and plays are
                // separate ORs, and home and away can both be false.
                cardinality_.atMostOne(all);
                home_.push_back(anyOf(atHome));
                away_.push_back(anyOf(visiting));
                plays_.push_back(anyOf(all));
            }
        }
    }
    if (!problem_.compact || problem_.roundRobins != 2) return;
    // Implied, but they let the solver see far sooner that a pattern cannot be completed: a
    // team plays n - 1 home games, and half the teams are at home in every slot.
    for (std::int32_t t = 0; t < teams_; ++t) {
        std::vector<std::int32_t> homes;
        for (std::int32_t s = 0; s < slots_; ++s) homes.push_back(home(t, s));
        // In a compact double round robin of n teams, each team hosts each of the other n - 1
        // teams once; e.g. 6 teams give 5 home games over 10 slots.
        cardinality_.bound(0, homes, teams_ - 1, teams_ - 1);
    }
    for (std::int32_t s = 0; s < slots_; ++s) {
        std::vector<std::int32_t> homes;
        for (std::int32_t t = 0; t < teams_; ++t) homes.push_back(home(t, s));
        // Every team plays in every slot, so teams / 2 of them host: 3 of 6.
        cardinality_.bound(0, homes, teams_ / 2, teams_ / 2);
    }
}

std::int32_t PlanEncoding::venue(std::int32_t team, std::int32_t slot, HomeMode mode) {
    const std::size_t at = std::size_t(team * slots_ + slot);
    // Both maps to plays, meaning the team plays at all in that slot.
    return mode == HomeMode::Home ? home_[at] : mode == HomeMode::Away ? away_[at] : plays_[at];
}

std::int32_t PlanEncoding::breakAt(std::int32_t team, std::int32_t slot, HomeMode mode) {
    // Cached per (team, slot, mode), so every constraint on the same break shares one literal.
    const auto key = std::make_tuple(team, slot, int(mode));
    if (const auto found = breaks_.find(key); found != breaks_.end()) return found->second;
    std::int32_t literal = 0;
    // Requires slot >= 1, since the literal compares slot - 1 with slot.
    if (mode == HomeMode::Both && problem_.compact) {
        // Every team plays: a break is the same venue twice running, one literal.
        const std::int32_t before = home(team, slot - 1);
        const std::int32_t now = home(team, slot);
        literal = sink_.newVariable();
        // These four clauses make literal equal to (before == now): two home games in a row or,
        // since away is -home here, two away games.
        sink_.addClause({-literal, -before, now});
        sink_.addClause({-literal, before, -now});
        sink_.addClause({literal, before, now});
        sink_.addClause({literal, -before, -now});
    } else if (mode == HomeMode::Both) {
        // In the non-compact case, a Both break is a home break or an away break, reusing the
        // cached mode literals.
        literal = anyOf({breakAt(team, slot, HomeMode::Home), breakAt(team, slot, HomeMode::Away)});
    } else {
        // A home or away break is the mode's venue literal true in both slot - 1 and slot.
        literal = bothOf(venue(team, slot - 1, mode), venue(team, slot, mode));
    }
    breaks_[key] = literal;
    return literal;
}

std::int32_t PlanEncoding::meets(std::int32_t a, std::int32_t b, std::int32_t slot) {
    // Ordering the key makes meets(a, b, s) and meets(b, a, s) the same literal.
    const auto key = std::make_tuple(std::min(a, b), std::max(a, b), slot);
    if (const auto found = meets_.find(key); found != meets_.end()) return found->second;
    return meets_[key] = anyOf({game(a, b, slot), game(b, a, slot)});
}

// Whether team plays a game counted by mode against one of others in slot: a team plays at most
// once a slot, so this is 0 or 1 and counts add up.
std::int32_t PlanEncoding::against(std::int32_t team, const std::vector<std::int32_t>& others,
                                   std::int32_t slot, HomeMode mode) {
    std::vector<std::int32_t> literals;
    for (std::int32_t o : others) {
        // A team is never its own opponent, and game(team, team, ...) holds 0.
        if (o == team) continue;
        if (mode != HomeMode::Away) literals.push_back(game(team, o, slot));
        if (mode != HomeMode::Home) literals.push_back(game(o, team, slot));
    }
    // With no opponents left, -true_ gives a constant-false input.
    if (literals.empty()) return -true_;
    // When others cover all other teams, the OR equals the venue literal: Both with 6 teams needs
    // 10 literals, and Home or Away needs 5.
    const bool everyone =
        std::int32_t(literals.size()) == (teams_ - 1) * (mode == HomeMode::Both ? 2 : 1);
    return everyone ? venue(team, slot, mode) : anyOf(literals);
}

const std::vector<std::vector<std::int32_t>>& PlanEncoding::homeCounts(std::int32_t team) {
    // Built once per team on first use and reused by every fairness pair.
    auto& counts = homeCounts_[team];
    if (!counts.empty()) return counts;
    // counts[s][k]: at least k + 1 home games in slots 0..s, built slot by slot.
    for (std::int32_t s = 0; s < slots_; ++s) {
        const std::int32_t h = home(team, s);
        std::vector<std::int32_t> row;
        for (std::int32_t k = 0; k <= s; ++k) {
            // before means at least k + 1 home games in slots 0..s-1, which is false when k == s
            // because s earlier slots hold at most s games. oneLess means at least k, which is
            // always true for k == 0.
            const std::int32_t before =
                s > 0 && k < s ? counts[std::size_t(s - 1)][std::size_t(k)] : -true_;
            const std::int32_t oneLess =
                k == 0 ? true_ : counts[std::size_t(s - 1)][std::size_t(k - 1)];
            const std::int32_t now = sink_.newVariable();
            // The four clauses give now == before OR (oneLess AND h); e.g. a team at home in slots
            // 0 and 2 has row 2 reading true, true, false.
            sink_.addClause({-before, now});
            sink_.addClause({-oneLess, -h, now});
            sink_.addClause({-now, before, oneLess});
            sink_.addClause({-now, before, h});
            row.push_back(now);
        }
        counts.push_back(std::move(row));
    }
    return counts;
}

void PlanEncoding::encodeCapacity(const PlanConstraint& c, std::int32_t selector) {
    std::vector<std::int32_t> everyone(static_cast<std::size_t>(teams_));
    for (std::int32_t t = 0; t < teams_; ++t) everyone[std::size_t(t)] = t;
    // CA1 counts against every team, which against() reduces to the venue literal; CA2, CA3 and
    // CA4 count against teams2.
    const std::vector<std::int32_t>& others = c.kind == ConstraintKind::CA1 ? everyone : c.teams2;
    if (c.kind == ConstraintKind::CA4) {
        std::vector<std::int32_t> all;
        for (std::int32_t s : c.slots) {
            std::vector<std::int32_t> inSlot;
            for (std::int32_t t : c.teams1) inSlot.push_back(against(t, others, s, c.mode));
            // With everySlot, the teams' games in each listed slot are bounded separately;
            // otherwise the inputs of all slots are bounded at once.
            if (c.everySlot) cardinality_.bound(selector, inSlot, c.min, c.max);
            all.insert(all.end(), inSlot.begin(), inSlot.end());
        }
        if (!c.everySlot) cardinality_.bound(selector, all, c.min, c.max);
        return;
    }
    for (std::int32_t t : c.teams1) {
        // CA1 and CA2 bound each team on its own over the listed slots.
        if (c.kind != ConstraintKind::CA3) {
            std::vector<std::int32_t> inputs;
            for (std::int32_t s : c.slots) inputs.push_back(against(t, others, s, c.mode));
            cardinality_.bound(selector, inputs, c.min, c.max);
            continue;
        }
        std::vector<std::int32_t> perSlot;
        // CA3 uses every slot of the season, not c.slots, and bounds each window of c.window
        // consecutive slots; 8 slots with a window of 3 give 6 windows.
        for (std::int32_t s = 0; s < slots_; ++s) perSlot.push_back(against(t, others, s, c.mode));
        for (std::int32_t start = 0; start + c.window <= slots_; ++start) {
            const std::vector<std::int32_t> window(perSlot.begin() + start,
                                                   perSlot.begin() + start + c.window);
            cardinality_.bound(selector, window, c.min, c.max);
        }
    }
}

void PlanEncoding::encodeFairness(const PlanConstraint& c, std::int32_t selector) {
    for (std::size_t a = 0; a < c.teams1.size(); ++a) {
        // Both orders of each pair are encoded, so the gap is bounded whichever team leads.
        for (std::size_t b = 0; b < c.teams1.size(); ++b) {
            if (a == b) continue;
            const auto& more = homeCounts(c.teams1[a]);
            const auto& fewer = homeCounts(c.teams1[b]);
            // After slot s, a's home games may exceed b's by limit at most: when a has k + limit
            // + 1 of them, b has k + 1.
            for (std::int32_t s : c.slots) {
                // The loop keeps k + limit <= s, the last index of row s. With limit 1 and s 3, k
                // = 0..2 give: a at least 2 implies b at least 1, a at least 3 implies b at least
                // 2, and a at least 4 implies b at least 3.
                for (std::int32_t k = 0; k + c.limit + 1 <= s + 1; ++k) {
                    std::vector<std::int32_t> clause{
                        -selector, -more[std::size_t(s)][std::size_t(k + c.limit)]};
                    if (k <= s) clause.push_back(fewer[std::size_t(s)][std::size_t(k)]);
                    sink_.addClause(clause);
                }
            }
        }
    }
}

void PlanEncoding::encodeSeparation(const PlanConstraint& c, std::int32_t selector) {
    // In a single round robin a pair meets only once, so there is nothing to separate.
    if (problem_.roundRobins != 2) return;
    for (std::size_t a = 0; a < c.teams1.size(); ++a) {
        for (std::size_t b = a + 1; b < c.teams1.size(); ++b) {
            for (std::int32_t s = 0; s < slots_; ++s) {
                // A meeting in slot s forbids another in slots s + 1 .. s + min; with min 2, legs
                // in slots 3 and 6 are allowed, but 3 and 5 are not.
                for (std::int32_t later = s + 1; later <= s + c.min && later < slots_; ++later) {
                    sink_.addClause({-selector, -meets(c.teams1[a], c.teams1[b], s),
                                     -meets(c.teams1[a], c.teams1[b], later)});
                }
            }
        }
    }
}

void PlanEncoding::encodeConstraint(const PlanConstraint& c, std::int32_t selector) {
    switch (c.kind) {
        case ConstraintKind::GA1: {
            std::vector<std::int32_t> inputs;
            for (const auto& [h, a] : c.meetings) {
                // One input for each listed meeting in each listed slot.
                for (std::int32_t s : c.slots) inputs.push_back(game(h, a, s));
            }
            cardinality_.bound(selector, inputs, c.min, c.max);
            return;
        }
        case ConstraintKind::BR1:
            for (std::int32_t t : c.teams1) {
                std::vector<std::int32_t> inputs;
                for (std::int32_t s : c.slots) {
                    // Slot 0 has no slot before it, so it gives no break input.
                    if (s > 0) inputs.push_back(breakAt(t, s, c.mode));
                }
                cardinality_.bound(selector, inputs, 0, c.limit);
            }
            return;
        case ConstraintKind::BR2: {
            if (problem_.compact && std::int32_t(c.teams1.size()) == teams_) {
                // Half the teams are at home in every slot, so in each slot as many teams
                // have a home break as an away break: count the home breaks, to half the limit.
                std::vector<std::int32_t> inputs;
                for (std::int32_t t : c.teams1) {
                    for (std::int32_t s : c.slots) {
                        if (s > 0) inputs.push_back(breakAt(t, s, HomeMode::Home));
                    }
                }
                // For example, limit 5 allows 2 home breaks, and so 4 breaks in all by the equal
                // split.
                cardinality_.bound(selector, inputs, 0, c.limit / 2);
                return;
            }
            std::vector<std::int32_t> inputs;
            for (std::int32_t t : c.teams1) {
                for (std::int32_t s : c.slots) {
                    if (s > 0) inputs.push_back(breakAt(t, s, HomeMode::Both));
                }
            }
            cardinality_.bound(selector, inputs, 0, c.limit);
            return;
        }
        case ConstraintKind::FA2:
            return encodeFairness(c, selector);
        case ConstraintKind::SE1:
            return encodeSeparation(c, selector);
        default:
            return encodeCapacity(c, selector);
    }
}

Plan PlanEncoding::decode(const std::function<bool(std::int32_t)>& isTrue) const {
    Plan plan;
    plan.slots.resize(std::size_t(slots_));
    for (std::int32_t s = 0; s < slots_; ++s) {
        for (std::int32_t i = 0; i < teams_; ++i) {
            for (std::int32_t j = 0; j < teams_; ++j) {
                // Games come out per slot, ordered by home index and then away index.
                if (i != j && isTrue(game(i, j, s))) plan.slots[std::size_t(s)].push_back({i, j});
            }
        }
    }
    return plan;
}

}  // namespace trz
