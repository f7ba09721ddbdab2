#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results.h"
#include "standings.h"

namespace trz {

// How a season is ranked: the points for a win, a draw and a loss, and the tie-breaks in order.
// A results file keeps a rule that is not the default in two columns of its own, points and
// tiebreak, on every row (docs/standings.md), so that the file ranks the same way when it is
// opened again; a file of the default rule has neither column and stays as it always was.
struct RankingRule {
    PointsRule points;
    std::vector<TieBreak> tieBreaks = defaultTieBreaks();

    bool operator==(const RankingRule& other) const;
    bool isDefault() const { return *this == RankingRule{}; }
};

// "3,1,0", "1,0.5,0": the points as --points takes them.
std::string pointsRuleText(const PointsRule& points);
// "h2h,h2hdiff,diff": the tie-breaks as --tiebreak takes them, "none" for none.
std::string tieBreaksText(const std::vector<TieBreak>& tieBreaks);

// The two columns' values for a rule; both empty for the default one, which is not written.
SeasonRule seasonRuleOf(const RankingRule& rule);
// The rule a season's file keeps (checked by the reader), or the default one.
RankingRule rankingRuleOf(const Season& season);

// Why a value of the points or tiebreak column cannot be read, or nothing: the reason as
// --points and --tiebreak give it.
std::optional<std::string> ruleValueRefusal(std::string_view column, std::string_view value);

}  // namespace trz
