#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roundrobin.h"
#include "support/codepage.h"

namespace trz {

struct ListingTexts;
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
    // The same sides as places in the drawn order, for writers that prepare something per team.
    std::int32_t firstIndex(std::int32_t tour, std::int32_t match) const {
        return tours_.firstIndex(tour, match);
    }
    std::int32_t secondIndex(std::int32_t tour, std::int32_t match) const {
        return tours_.secondIndex(tour, match);
    }
    std::int32_t drawnCount() const { return tours_.drawnCount(); }
    const SharedString& drawn(std::int32_t place) const { return tours_.drawn(place); }

    // The listing's lines, as writeListing writes them for this schedule.
    std::size_t lineCount() const { return lineCount_; }
    LineKind lineKind(std::size_t line) const;
    // Appends line's bytes (Windows-1251, no line break) to out; line < lineCount().
    void appendLine(std::size_t line, std::string& out) const;
    // The bytes of all lines, line breaks not counted.
    std::size_t textBytes() const;

    // Streams the whole listing to the sink, the same bytes as writeListing gives, in the
    // encoding asked for (in UTF-8 what converting the Windows-1251 listing gives), but each
    // game line made of two pieces prepared once per team ("First - " and "Second"), so
    // nothing is converted line by line. Lines end as the sink ends them.
    void writeListing(TextLineWriter& sink, TextEncoding encoding = TextEncoding::Ansi) const;

private:
    // Every drawn team's name in one encoding, beside its two pieces: the name, the join and
    // the name again, one after the other.
    class Pieces {
    public:
        Pieces(const RoundRobin& tours, TextEncoding encoding, std::string_view join);
        std::string_view name(std::int32_t place) const;
        std::string_view leading(std::int32_t place) const;   // "name - "
        std::string_view trailing(std::int32_t place) const;  // "name"

    private:
        struct Place {
            std::size_t offset;  // into bytes_
            std::size_t size;    // the name's
        };
        std::string bytes_;
        std::vector<Place> places_;
        std::size_t joinSize_;
    };
    // Which game line i of a round stands for, or false for the tour's heading.
    struct RoundLine {
        std::int32_t tour;
        std::int32_t match;  // -1 for the heading
    };
    RoundLine roundLine(std::size_t lineInRound) const;
    void writeListing(TextLineWriter& sink, const ListingTexts& texts, const Pieces& pieces) const;

    RoundRobin tours_;
    bool twoRounds_;
    std::size_t roundLines_;  // per round: a heading per tour and its games
    std::size_t lineCount_;
    Pieces pieces_;  // Windows-1251, for the lines read one by one and the listing as it is
};

}  // namespace trz
