#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

#include "schedule/htmlpage.h"
#include "schedule/tournumber.h"
#include "widgets/ansi.h"

namespace trz {

// What the printer reads of a schedule, a game at a time: the rounds, the tours of a round and
// their games as places of teams, and the teams' names, so that a name is converted and laid
// out once however many games it plays.
class PrintSource {
public:
    struct Game {
        std::int32_t first;  // team places, as printed: first side, second side
        std::int32_t second;
    };

    virtual ~PrintSource() = default;

    virtual int roundCount() const = 0;          // 1 or 2
    virtual std::int32_t tourCount() const = 0;  // in each round
    virtual std::int32_t gameCount(std::int32_t tour) const = 0;
    virtual Game game(int round, std::int32_t tour, std::int32_t game) const = 0;
    virtual std::int32_t teamCount() const = 0;
    virtual QString teamName(std::int32_t team) const = 0;

    // "Круг 1", "Круг 2"; only printed with two rounds.
    static QString roundHeading(int round) {
        return ansi::fromAnsi(round == 0 ? html::kFirstRound : html::kSecondRound);
    }
    // "Тур N", tour counted from 0.
    static QString tourHeading(std::int32_t tour) {
        return ansi::fromAnsi(html::kTour) + ansi::fromAnsi(TourNumber(tour + 1).view());
    }
};

// A tour source (see writeListing) that also gives its games as places of the drawn order
// (firstIndex, secondIndex, drawnCount, drawn), printed in one or two rounds: the second round
// repeats the first with the sides swapped. The source must outlive the result.
template <class TourSource>
class TourPrintSource final : public PrintSource {
public:
    TourPrintSource(const TourSource& tours, bool twoRounds)
        : tours_(tours), twoRounds_(twoRounds) {}

    int roundCount() const override { return twoRounds_ ? 2 : 1; }
    std::int32_t tourCount() const override { return tours_.tourCount(); }
    std::int32_t gameCount(std::int32_t tour) const override { return tours_.matchCount(tour); }
    Game game(int round, std::int32_t tour, std::int32_t game) const override {
        const std::int32_t first = tours_.firstIndex(tour, game);
        const std::int32_t second = tours_.secondIndex(tour, game);
        return round == 0 ? Game{first, second} : Game{second, first};
    }
    std::int32_t teamCount() const override { return tours_.drawnCount(); }
    QString teamName(std::int32_t team) const override {
        return ansi::fromAnsi(tours_.drawn(team));
    }

private:
    const TourSource& tours_;
    bool twoRounds_;
};

}  // namespace trz
