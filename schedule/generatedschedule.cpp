#include "generatedschedule.h"

#include <utility>

#include "listing.h"
#include "support/textlinewriter.h"
#include "tournumber.h"

namespace trz {

GeneratedSchedule::GeneratedSchedule(RoundRobin tours, bool twoRounds)
    : tours_(std::move(tours)), twoRounds_(twoRounds) {
    roundLines_ = std::size_t(tours_.tourCount()) * (std::size_t(tours_.matchCount(0)) + 1);
    lineCount_ = twoRounds_ ? 2 * roundLines_ + 3 : roundLines_;

    places_.reserve(std::size_t(tours_.drawnCount()));
    for (std::int32_t p = 0; p < tours_.drawnCount(); ++p) {
        const std::string_view team = tours_.drawn(p);
        places_.push_back({pieces_.size(), team.size()});
        pieces_.append(team).append(kMatchJoin).append(team).append("\r\n");
    }
}

std::string_view GeneratedSchedule::name(std::int32_t place) const {
    const Place& at = places_[std::size_t(place)];
    return std::string_view(pieces_).substr(at.offset, at.size);
}

std::string_view GeneratedSchedule::leading(std::int32_t place) const {
    const Place& at = places_[std::size_t(place)];
    return std::string_view(pieces_).substr(at.offset, at.size + kMatchJoin.size());
}

std::string_view GeneratedSchedule::trailing(std::int32_t place) const {
    const Place& at = places_[std::size_t(place)];
    return std::string_view(pieces_).substr(at.offset + at.size + kMatchJoin.size(), at.size + 2);
}

GeneratedSchedule::RoundLine GeneratedSchedule::roundLine(std::size_t lineInRound) const {
    const std::size_t perTour = std::size_t(tours_.matchCount(0)) + 1;
    return {std::int32_t(lineInRound / perTour), std::int32_t(lineInRound % perTour) - 1};
}

GeneratedSchedule::LineKind GeneratedSchedule::lineKind(std::size_t line) const {
    if (twoRounds_) {
        if (line == 0 || line == roundLines_ + 2) return LineKind::RoundHeading;
        if (line == roundLines_ + 1) return LineKind::Blank;
        line -= line <= roundLines_ ? 1 : roundLines_ + 3;
    }
    return roundLine(line).match < 0 ? LineKind::TourHeading : LineKind::Game;
}

void GeneratedSchedule::appendLine(std::size_t line, std::string& out) const {
    bool swapped = false;
    if (twoRounds_) {
        if (line == 0) {
            out.append(kFirstRoundHeading);
            return;
        }
        if (line == roundLines_ + 1) return;  // the blank line between the rounds
        if (line == roundLines_ + 2) {
            out.append(kSecondRoundHeading);
            return;
        }
        swapped = line > roundLines_;
        line -= swapped ? roundLines_ + 3 : 1;
    }
    const RoundLine at = roundLine(line);
    if (at.match < 0) {
        out.append(kTourHeadingStart)
            .append(TourNumber(at.tour + 1).view())
            .append(kTourHeadingEnd);
        return;
    }
    std::int32_t first = tours_.firstIndex(at.tour, at.match);
    std::int32_t second = tours_.secondIndex(at.tour, at.match);
    if (swapped) std::swap(first, second);
    out.append(name(first)).append(kMatchJoin).append(name(second));
}

std::size_t GeneratedSchedule::textBytes() const {
    // Every team meets every other once a round, on the side the rotation gives it; summed over
    // the games that is each listed team's name once per opponent.
    std::size_t games = 0;
    const std::int32_t listed = tours_.drawnCount() - (tours_.hasBye() ? 1 : 0);
    for (std::int32_t p = 0; p < listed; ++p) games += name(p).size();
    games *= std::size_t(listed > 0 ? listed - 1 : 0);
    games +=
        kMatchJoin.size() * std::size_t(tours_.tourCount()) * std::size_t(tours_.matchCount(0));
    std::size_t headings = 0;
    for (std::int32_t t = 0; t < tours_.tourCount(); ++t) {
        headings +=
            kTourHeadingStart.size() + TourNumber(t + 1).view().size() + kTourHeadingEnd.size();
    }
    const std::size_t round = games + headings;
    return twoRounds_ ? 2 * round + kFirstRoundHeading.size() + kSecondRoundHeading.size() : round;
}

void GeneratedSchedule::writeListing(TextLineWriter& sink) const {
    const std::int32_t count = tours_.matchCount(0);
    auto round = [&](bool swapped) {
        for (std::int32_t t = 0; t < tours_.tourCount() && !sink.failed(); ++t) {
            sink.appendJoined({kTourHeadingStart, TourNumber(t + 1).view(), kTourHeadingEnd});
            for (std::int32_t m = 0; m < count; ++m) {
                std::int32_t first = tours_.firstIndex(t, m), second = tours_.secondIndex(t, m);
                if (swapped) std::swap(first, second);
                sink.appendText(leading(first), trailing(second));
            }
        }
    };
    if (twoRounds_) sink.append(kFirstRoundHeading);
    round(false);
    if (twoRounds_) {
        sink.append("");
        sink.append(kSecondRoundHeading);
        round(true);
    }
}

}  // namespace trz
