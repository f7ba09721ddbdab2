#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roundrobin.h"

namespace trz {

class TextLineWriter;

// What one generation keeps: the drawn order (with the bye), hence the number of tours, and
// whether two rounds are listed. Nothing else is stored: every tour, game and listing line is
// worked out from the closed-form rotation when it is read, so a schedule of 2000 teams holds
// 2000 names, not two million games or lines.
//
// It is a tour source (tourCount(), matchCount(t), firstTeam(t, m), secondTeam(t, m)) for
// writeListing, writeHtmlPage and the exports, and a line source for the listing box: line i
// is a round heading, a tour heading, the blank line between the rounds or a game, found by
// arithmetic because every tour lists the same number of games.
class GeneratedSchedule {
public:
    enum class LineKind { RoundHeading, TourHeading, Blank, Game };

    GeneratedSchedule(RoundRobin tours, bool twoRounds);

    const RoundRobin& tours() const { return tours_; }
    bool twoRounds() const { return twoRounds_; }

    // The tour source: the first round as drawn (the second repeats it with sides swapped).
    std::int32_t tourCount() const { return tours_.tourCount(); }
    std::int32_t matchCount(std::int32_t tour) const { return tours_.matchCount(tour); }
    const SharedString& firstTeam(std::int32_t tour, std::int32_t match) const {
        return tours_.firstTeam(tour, match);
    }
    const SharedString& secondTeam(std::int32_t tour, std::int32_t match) const {
        return tours_.secondTeam(tour, match);
    }

    // The listing's lines, as writeListing writes them for this schedule.
    std::size_t lineCount() const { return lineCount_; }
    LineKind lineKind(std::size_t line) const;
    // Appends line's bytes (Windows-1251, no line break) to out; line < lineCount().
    void appendLine(std::size_t line, std::string& out) const;
    // The bytes of all lines, line breaks not counted.
    std::size_t textBytes() const;

    // Streams the whole listing to the sink, the same bytes as writeListing, but each game
    // line made of two pieces prepared once per team ("First - " and "Second" CR LF).
    void writeListing(TextLineWriter& sink) const;

private:
    struct Place {
        std::size_t offset;  // into pieces_: the name, " - ", the name again, CR LF
        std::size_t size;    // the name's
    };
    // Which game line i of a round stands for, or false for the tour's heading.
    struct RoundLine {
        std::int32_t tour;
        std::int32_t match;  // -1 for the heading
    };
    RoundLine roundLine(std::size_t lineInRound) const;
    std::string_view name(std::int32_t place) const;
    std::string_view leading(std::int32_t place) const;   // "name - "
    std::string_view trailing(std::int32_t place) const;  // "name" CR LF

    RoundRobin tours_;
    bool twoRounds_;
    std::size_t roundLines_;  // per round: a heading per tour and its games
    std::size_t lineCount_;
    std::string pieces_;
    std::vector<Place> places_;
};

}  // namespace trz
