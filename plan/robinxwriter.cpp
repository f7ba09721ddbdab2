#include "robinxwriter.h"

#include <string>

#include "support/textlinewriter.h"

namespace trz {
namespace {

// The instance's name as XML text: the five characters XML reserves, escaped.
std::string escaped(const std::string& text) {
    std::string result;
    for (char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            case '\'':
                result += "&apos;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

}  // namespace

bool writeRobinxSolution(const PlanProblem& problem, const Plan& plan, const PlanCheck& check,
                         TextLineWriter& lines) {
    lines.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    lines.append("<Solution>");
    lines.append("  <MetaData>");
    lines.appendJoined({"    <InstanceName>", escaped(problem.name), "</InstanceName>"});
    lines.append("    <Contributor>TRZ</Contributor>");
    lines.appendJoined({"    <ObjectiveValue infeasibility=\"", std::to_string(check.infeasibility),
                        "\" objective=\"", std::to_string(check.objective), "\"/>"});
    lines.append("  </MetaData>");
    lines.append("  <Games>");
    for (std::size_t s = 0; s < plan.slots.size() && !lines.failed(); ++s) {
        const std::string slot = std::to_string(s);
        for (const PlannedGame& game : plan.slots[s]) {
            lines.appendJoined({"    <ScheduledMatch home=\"", std::to_string(game.home),
                                "\" away=\"", std::to_string(game.away), "\" slot=\"", slot,
                                "\"/>"});
        }
    }
    lines.append("  </Games>");
    lines.append("</Solution>");
    return lines.finish();
}

}  // namespace trz
