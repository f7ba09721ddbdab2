/*
 * Turns a PlanConstraint into one English sentence chosen by its kind, built from small phrase
 * helpers: lists of team or slot names, counts with the right plural, and lists of games. Team and
 * slot numbers are used directly as indices into problem.teamNames and problem.slotNames. A full
 * team list of more than two teams reads "all teams", and a full slot list of more than one slot
 * reads "all slots".
 */
#include "constraintwords.h"

#include <limits>

namespace trz {
namespace {

std::string joined(const std::vector<std::string>& names, const std::vector<std::int32_t>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items are joined with commas and " and " before the last, so three names read "A, B and
        // C"; one name stands alone, and an empty list gives an empty string.
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += names[std::size_t(items[i])];
    }
    return text;
}

std::string teamsWords(const PlanProblem& problem, const std::vector<std::int32_t>& teams) {
    // Only the list's length is compared with the team count, so a list of two teams is always
    // named in full.
    if (std::int32_t(teams.size()) == problem.teamCount() && teams.size() > 2) return "all teams";
    return joined(problem.teamNames, teams);
}

std::string slotsWords(const PlanProblem& problem, const std::vector<std::int32_t>& slots) {
    if (std::int32_t(slots.size()) == problem.slotCount() && slots.size() > 1) return "all slots";
    return joined(problem.slotNames, slots);
}

std::string modeGames(HomeMode mode, std::int32_t count) {
    const char* kind = mode == HomeMode::Home ? "home " : mode == HomeMode::Away ? "away " : "";
    // e.g. Home with 1 gives "1 home game", and Both with 3 gives "3 games".
    return std::to_string(count) + " " + kind + (count == 1 ? "game" : "games");
}

// "at most 2 home games", "at least 1 and at most 3 games", "exactly 1 game".
std::string bounds(HomeMode mode, std::int32_t min, std::int32_t max) {
    // A max at or above an eighth of the int32 range counts as having no upper bound, so with min
    // > 0 only "at least" is said.
    const bool bounded = max < std::numeric_limits<std::int32_t>::max() / 8;
    if (min > 0 && bounded && min == max) return "exactly " + modeGames(mode, max);
    if (min > 0 && bounded)
        return "at least " + std::to_string(min) + " and at most " + modeGames(mode, max);
    if (min > 0) return "at least " + modeGames(mode, min);
    return "at most " + modeGames(mode, max);
}

std::string breaks(HomeMode mode, std::int32_t limit) {
    const char* kind = mode == HomeMode::Home ? "home " : mode == HomeMode::Away ? "away " : "";
    return "at most " + std::to_string(limit) + " " + kind + (limit == 1 ? "break" : "breaks");
}

std::string gamesWords(const PlanProblem& problem, const PlanConstraint& c) {
    std::string text;
    for (std::size_t i = 0; i < c.meetings.size(); ++i) {
        if (i > 0) text += ", ";
        text += problem.teamNames[std::size_t(c.meetings[i].first)] + " - " +
                problem.teamNames[std::size_t(c.meetings[i].second)];
    }
    return text;
}

// Gives the words around the game list: for one game, "is not played in " or "is played in ".
// Otherwise it gives a count phrase ending in "of the games ", leaving out a min of 0 and a max
// not below the game count, and giving "any" when both are left out.
std::string gameBounds(const PlanConstraint& c) {
    const bool single = c.meetings.size() == 1;
    if (single && c.max == 0) return "is not played in ";
    if (single && c.min >= 1) return "is played in ";
    if (c.max == 0) return "none of the games ";
    std::string text = c.min > 0 ? "at least " + std::to_string(c.min) : "";
    if (c.max < std::int32_t(c.meetings.size())) {
        text += (text.empty() ? "at most " : " and at most ") + std::to_string(c.max);
    }
    return (text.empty() ? "any" : text) + " of the games ";
}

}  // namespace

std::string describeConstraint(const PlanProblem& problem, const PlanConstraint& c) {
    const std::string teams = teamsWords(problem, c.teams1);
    const std::string slots = slotsWords(problem, c.slots);
    // Picks the verb form: several teams take "each ..." or, for the summed kinds CA4 and BR2,
    // "together ..."; a single team takes the singular.
    const bool several = c.teams1.size() > 1;
    switch (c.kind) {
        case ConstraintKind::CA1:
            return teams + (several ? " each play " : " plays ") + bounds(c.mode, c.min, c.max) +
                   " in " + slots;
        case ConstraintKind::CA2:
            return teams + (several ? " each play " : " plays ") + bounds(c.mode, c.min, c.max) +
                   " against " + teamsWords(problem, c.teams2) + " in " + slots;
        case ConstraintKind::CA3:
            return teams + (several ? " each play " : " plays ") + bounds(c.mode, c.min, c.max) +
                   " against " + teamsWords(problem, c.teams2) + " in any " +
                   std::to_string(c.window) + " consecutive slots";
        case ConstraintKind::CA4:
            return teams + (several ? " together play " : " plays ") +
                   bounds(c.mode, c.min, c.max) + " against " + teamsWords(problem, c.teams2) +
                   (c.everySlot ? " in each of " : " in ") + slots;
        case ConstraintKind::GA1: {
            const bool single = c.meetings.size() == 1;
            // One game with a fixed outcome reads "the game A - B is not played in Slot 2". Other
            // cases lead with the count, as in "at most 2 of the games A - B, C - D are played in
            // ...", with "is" after "none".
            if (single && (c.max == 0 || c.min >= 1)) {
                return "the game " + gamesWords(problem, c) + " " + gameBounds(c) + slots;
            }
            return gameBounds(c) + gamesWords(problem, c) + (c.max == 0 ? " is" : " are") +
                   " played in " + slots;
        }
        case ConstraintKind::BR1:
            return teams + (several ? " each have " : " has ") + breaks(c.mode, c.limit) + " in " +
                   slots;
        case ConstraintKind::BR2:
            return teams + (several ? " together have " : " has ") +
                   breaks(HomeMode::Both, c.limit) + " in " + slots;
        case ConstraintKind::FA2:
            return "the home games of " + teams + " differ by at most " + std::to_string(c.limit) +
                   (c.slots.size() == std::size_t(problem.slotCount()) ? " after every slot"
                                                                       : " after " + slots);
        case ConstraintKind::SE1:
            // Reuses the teams phrase: when it reads "all teams", the sentence says "any two
            // teams".
            return (teams == "all teams" ? std::string("any two teams") : "any two of " + teams) +
                   " meet again only after at least " + std::to_string(c.min) +
                   (c.min == 1 ? " slot" : " slots") + " in between";
    }
    return {};
}

}  // namespace trz
