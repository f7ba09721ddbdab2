#include "generatedschedule.h"

#include <utility>

#include "listing.h"
#include "support/textlinewriter.h"
#include "tournumber.h"

namespace trz {

GeneratedSchedule::Pieces::Pieces(const RoundRobin& tours, TextEncoding encoding,
                                  std::string_view join)
    : joinSize_(join.size()) {
    places_.reserve(std::size_t(tours.drawnCount()));
    for (std::int32_t p = 0; p < tours.drawnCount(); ++p) {
        const std::string team = encodedText(tours.drawn(p), encoding);
        places_.push_back({bytes_.size(), team.size()});
        bytes_.append(team).append(join).append(team);
    }
}

std::string_view GeneratedSchedule::Pieces::name(std::int32_t place) const {
    const Place& at = places_[std::size_t(place)];
    return std::string_view(bytes_).substr(at.offset, at.size);
}

std::string_view GeneratedSchedule::Pieces::leading(std::int32_t place) const {
    const Place& at = places_[std::size_t(place)];
    return std::string_view(bytes_).substr(at.offset, at.size + joinSize_);
}

std::string_view GeneratedSchedule::Pieces::trailing(std::int32_t place) const {
    const Place& at = places_[std::size_t(place)];
    return std::string_view(bytes_).substr(at.offset + at.size + joinSize_, at.size);
}

GeneratedSchedule::GeneratedSchedule(RoundRobin tours, bool twoRounds)
    : tours_(std::move(tours)),
      twoRounds_(twoRounds),
      pieces_(tours_, TextEncoding::Ansi, kMatchJoin) {
    roundLines_ = std::size_t(tours_.tourCount()) * (std::size_t(tours_.matchCount(0)) + 1);
    lineCount_ = twoRounds_ ? 2 * roundLines_ + 3 : roundLines_;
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
    out.append(pieces_.name(first)).append(kMatchJoin).append(pieces_.name(second));
}

std::size_t GeneratedSchedule::textBytes() const {
    // Every team meets every other once a round, on the side the rotation gives it; summed over
    // the games that is each listed team's name once per opponent.
    std::size_t games = 0;
    const std::int32_t listed = tours_.drawnCount() - (tours_.hasBye() ? 1 : 0);
    for (std::int32_t p = 0; p < listed; ++p) games += pieces_.name(p).size();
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

void GeneratedSchedule::writeListing(TextLineWriter& sink, TextEncoding encoding) const {
    if (encoding == TextEncoding::Ansi) {
        writeListing(sink, ansiListingTexts(), pieces_);
        return;
    }
    // A few thousand names converted here spare the conversion of millions of lines.
    const ListingTexts texts(encoding);
    writeListing(sink, texts, Pieces(tours_, encoding, texts.matchJoin));
}

void GeneratedSchedule::writeListing(TextLineWriter& sink, const ListingTexts& texts,
                                     const Pieces& pieces) const {
    writeListingWith(tours_, twoRounds_, texts, sink,
                     [&](std::int32_t t, std::int32_t m, bool swapped) {
                         std::int32_t first = tours_.firstIndex(t, m);
                         std::int32_t second = tours_.secondIndex(t, m);
                         if (swapped) std::swap(first, second);
                         sink.appendLine(pieces.leading(first), pieces.trailing(second));
                     });
}

}  // namespace trz
