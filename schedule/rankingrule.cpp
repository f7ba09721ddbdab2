#include "rankingrule.h"

#include "standingswriters.h"

namespace trz {

bool RankingRule::operator==(const RankingRule& other) const {
    return points.win == other.points.win && points.draw == other.points.draw &&
           points.loss == other.points.loss && tieBreaks == other.tieBreaks;
}

std::string pointsRuleText(const PointsRule& points) {
    std::string text = pointsText(points.win);
    for (std::int64_t value : {points.draw, points.loss})
        text.append(",").append(pointsText(value));
    return text;
}

std::string tieBreaksText(const std::vector<TieBreak>& tieBreaks) {
    if (tieBreaks.empty()) return "none";
    std::string text;
    for (TieBreak tieBreak : tieBreaks) {
        if (!text.empty()) text += ',';
        text += tieBreakName(tieBreak);
    }
    return text;
}

SeasonRule seasonRuleOf(const RankingRule& rule) {
    if (rule.isDefault()) return {};
    return {pointsRuleText(rule.points), tieBreaksText(rule.tieBreaks), 0};
}

RankingRule rankingRuleOf(const Season& season) {
    RankingRule rule;
    // The reader took only values these parsers accept.
    if (!season.rule.points.empty()) {
        if (const auto points = parsePoints(season.rule.points); points.ok()) {
            rule.points = points.value;
        }
    }
    if (!season.rule.tieBreaks.empty()) {
        if (const auto list = parseTieBreaks(season.rule.tieBreaks); list.ok()) {
            rule.tieBreaks = list.value;
        }
    }
    return rule;
}

std::optional<std::string> ruleValueRefusal(std::string_view column, std::string_view value) {
    const Status status =
        column == results::kPoints ? parsePoints(value).status : parseTieBreaks(value).status;
    if (status.ok()) return std::nullopt;
    return status.message();
}

}  // namespace trz
