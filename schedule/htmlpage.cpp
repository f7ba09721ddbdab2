#include "htmlpage.h"

#include <charconv>

namespace trz {

std::string EscapeHtml(std::string_view text) {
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

namespace {

void appendHeader(StringList& page, std::string_view text, std::string_view number = {}) {
    page.appendJoined({html::kHeaderBefore, text, number, html::kHeaderAfter});
}

void appendRound(const TSchedule& schedule, bool swapped, StringList& page) {
    for (std::int32_t t = 0; t < schedule.TourCount; ++t) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, t + 1).ptr;
        appendHeader(page, html::kTour, std::string_view(digits, std::size_t(end - digits)));
        const TTur& tour = schedule.Tours[std::size_t(t)];
        for (std::int32_t m = 0; m < tour.Count; ++m) {
            const TMatch& match = tour.Matches[std::size_t(m)];
            const SharedString& left = swapped ? match.Second : match.First;
            const SharedString& right = swapped ? match.First : match.Second;
            page.appendJoined(
                {html::kRowBefore, EscapeHtml(left), " - ", EscapeHtml(right), html::kRowAfter});
        }
    }
}

}  // namespace

StringList BuildHtmlPage(const TSchedule& schedule, bool twoRounds) {
    StringList page;
    page.append(html::kOpening);
    if (twoRounds)
        appendHeader(page, html::kFirstRound);
    appendRound(schedule, false, page);
    if (twoRounds) {
        page.append(html::kSpacer);
        appendHeader(page, html::kSecondRound);
        appendRound(schedule, true, page);
    }
    page.append(html::kClosing);
    page.appendJoined({html::kFooterBefore, html::kVersion, html::kFooterAfter});
    return page;
}

}  // namespace trz
