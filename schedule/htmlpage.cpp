#include "htmlpage.h"

namespace trz {

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

StringList buildHtmlPage(const Schedule& schedule, bool twoRounds) {
    StringList page;
    writeHtmlPage(ScheduleTours(schedule), twoRounds, page);
    return page;
}

}  // namespace trz
