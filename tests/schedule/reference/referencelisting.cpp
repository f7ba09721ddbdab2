#include "reference/referencelisting.h"

#include <string>

#include "schedule/htmlpage.h"

namespace trz {
namespace {

const std::string kRound = "\xCA\xF0\xF3\xE3";  // "Круг"
const std::string kTour = "\xD2\xF3\xF0";       // "Тур"

std::string matchText(const Match& match, bool swapped) {
    return swapped ? match.secondTeam.str() + " - " + match.firstTeam.str()
                   : match.firstTeam.str() + " - " + match.secondTeam.str();
}

}  // namespace

std::size_t oneRoundLineCount(const Schedule& schedule) {
    std::size_t lines = std::size_t(schedule.tourCount);
    for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
        lines += std::size_t(schedule.tours[std::size_t(t)].matchCount);
    }
    return lines;
}

void appendListing(const Schedule& schedule, std::int32_t rounds, StringList& listing) {
    listing.reserve(listing.size() + std::size_t(rounds) * (oneRoundLineCount(schedule) + 2),
                    listing.textBytes());
    for (std::int32_t round = 1; round <= rounds; ++round) {
        if (rounds > 1) {
            if (round > 1) listing.append("");
            listing.append(std::string("=== ").append(std::to_string(round)).append(" ") + kRound +
                           " ===");
        }
        for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
            listing.append("=== " + kTour + " " + std::to_string(t + 1) + " ===");
            const Tour& tour = schedule.tours[std::size_t(t)];
            for (std::int32_t m = 0; m < tour.matchCount; ++m) {
                listing.append(matchText(tour.matches[std::size_t(m)], round % 2 == 0));
            }
        }
    }
}

StringList buildHtmlPage(const Schedule& schedule, std::int32_t rounds) {
    auto header = [](const std::string& text) {
        return std::string(html::kHeaderBefore) + text + std::string(html::kHeaderAfter);
    };
    StringList page;
    page.append(html::kOpening);
    for (std::int32_t round = 1; round <= rounds; ++round) {
        if (rounds > 1) {
            if (round > 1) page.append(html::kSpacer);
            page.append(header(kRound + " " + std::to_string(round)));
        }
        for (std::int32_t t = 0; t < schedule.tourCount; ++t) {
            page.append(header(kTour + " " + std::to_string(t + 1)));
            const Tour& tour = schedule.tours[std::size_t(t)];
            for (std::int32_t m = 0; m < tour.matchCount; ++m) {
                const std::string text = matchText(tour.matches[std::size_t(m)], round % 2 == 0);
                page.append(std::string(html::kRowBefore) + escapeHtml(text) +
                            std::string(html::kRowAfter));
            }
        }
    }
    page.append(html::kClosing);
    page.append(std::string(html::kFooterBefore) + std::string(html::kVersion) +
                std::string(html::kFooterAfter));
    return page;
}

}  // namespace trz
