#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trz {

// The results file is the CSV export with two more columns, first_score and second_score
// (docs/standings.md). Its columns are found by the header, so the date, time and venue columns
// of a calendar export, and columns a spreadsheet adds, may stand anywhere between.
namespace results {
inline constexpr std::string_view kRound = "round";
inline constexpr std::string_view kTour = "tour";
inline constexpr std::string_view kGame = "game";
inline constexpr std::string_view kFirst = "first";
inline constexpr std::string_view kSecond = "second";
inline constexpr std::string_view kFirstScore = "first_score";
inline constexpr std::string_view kSecondScore = "second_score";
inline constexpr std::string_view kDate = "date";
inline constexpr std::string_view kTime = "time";
inline constexpr std::string_view kVenue = "venue";
// The ranking rule's columns, written only for a rule that is not the default (rankingrule.h).
inline constexpr std::string_view kPoints = "points";
inline constexpr std::string_view kTieBreak = "tiebreak";
// The largest score a file may give; sums over a season stay far inside 64 bits.
inline constexpr std::int32_t kMaxScore = 999'999'999;
// The longest row a file may have, in bytes (a row is a line, or the lines a quoted field
// spans): a name holds at most kMaxNameBytes characters, so a row TRZ writes stays far below,
// and a file that is one endless line is refused where the limit is met, not held.
inline constexpr std::size_t kMaxRowBytes = 65'536;
// The longest team name a results file may hold, in characters (bytes in Windows-1251).
inline constexpr std::size_t kMaxNameBytes = 255;
}  // namespace results

// One game of a season: the two sides as indexes into the season's teams and, once played,
// their scores (both -1 when not played yet).
struct SeasonGame {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::int32_t firstScore = -1;
    std::int32_t secondScore = -1;

    // A game with one score only (being typed in the window) is not played yet.
    bool played() const { return firstScore >= 0 && secondScore >= 0; }
};

// Where a game stands in its schedule, the line of the file that listed it, and the calendar
// columns as the file gave them (UTF-8), so that a season saved again keeps them.
struct GamePlace {
    std::int32_t round = 0;
    std::int32_t tour = 0;
    std::int32_t game = 0;
    std::size_t line = 0;
    std::string date;
    std::string time;
    std::string venue;
};

// The ranking rule a results file keeps, as its points and tiebreak columns give it (the same
// value on every row that gives one); empty when it gives none. line: where it was given first.
struct SeasonRule {
    std::string points;
    std::string tieBreaks;
    std::size_t line = 0;
};

// A season read from a results file: its teams (Windows-1251, in the order the file first names
// them) and its games in the file's order. places is filled only when the reader was asked to
// keep them (the window shows them; the standings need none).
struct Season {
    std::vector<std::string> teams;
    std::deque<SeasonGame> games;
    std::deque<GamePlace> places;
    bool calendarColumns = false;  // the file had a time or a venue column
    SeasonRule rule;
};

// Why a results file was refused, and where: the line (from 1, the header's) of the row.
struct ResultsError {
    enum class Code {
        Empty,              // no header line
        MissingColumn,      // text: the column
        RepeatedColumn,     // text: the column
        FieldCount,         // number: the fields found, other: the header's
        UnclosedQuote,      // a quoted field runs to the end of the file
        NotANumber,         // text: the column, other text: the value (round, tour, game)
        BadScore,           // text: the value
        ScoreTooLarge,      // text: the value
        OneScore,           // one score given, the other empty
        SameTeam,           // text: the team
        ListedTwice,        // number: the round; other: the line that listed it first
        BadText,            // neither UTF-8 nor a character Windows-1251 can hold
        TeamNotInSchedule,  // text: the team
        GameNotInSchedule,  // the round, tour and game numbers are not the schedule's
        OtherTeams,         // text: the schedule's first - second for that game
        RowTooLong,         // number: the limit (results::kMaxRowBytes)
        NotText,            // a NUL byte: a binary file, not text
        Utf16,              // a UTF-16 byte-order mark
        QuoteInField,       // a double quote inside a field that is not quoted
        TextAfterQuote,     // text between a closing quote and the separator
        EmptyName,          // a team name that is empty or only spaces
        AlikeNames,         // text: the name read before, otherText: this one (equal but for
                            // spaces at either end, so shown alike)
        ControlCharacter,   // text: the column, number: the code point
        NameTooLong,        // number: the limit (results::kMaxNameBytes)
        SamePlace,          // text: round/tour/game, number: the line that gave it first
        TooManyLines,       // number: the limit (4 294 967 295)
        BadRule,            // text: the column (points, tiebreak), other text: the reason
        RuleDiffers,        // text: the column, number: the line that gave another value
    };
    Code code = Code::Empty;
    std::size_t line = 0;
    std::string text;       // UTF-8
    std::string otherText;  // UTF-8
    std::int64_t number = 0;
    std::int64_t other = 0;

    // "line N: reason", in English, for trz-cli.
    std::string describe() const;
    // True for the refusals that say the file belongs to another schedule, not that it is bad.
    bool otherSchedule() const;
};

// Reads a results file fed in pieces of any size, so that a file of millions of games is never
// held whole. UTF-8 with or without a byte-order mark, or Windows-1251 as a spreadsheet in a
// Russian locale saves it (taken when the first text that is not ASCII is not UTF-8); lines end
// in CR LF, LF or CR; fields are separated by commas or by semicolons, as the header line is;
// quoted as RFC 4180 quotes them or not. Lines with no field text at all are skipped. The first
// refusal stops the reading; nothing of a refused file is handed out.
class ResultsReader {
public:
    explicit ResultsReader(bool keepPlaces = false);
    ~ResultsReader();
    ResultsReader(const ResultsReader&) = delete;
    ResultsReader& operator=(const ResultsReader&) = delete;

    // False once the file has been refused; the rest need not be fed.
    bool feed(std::string_view bytes);
    // Ends the file: the refusal, or nothing when the season is complete.
    std::optional<ResultsError> finish();
    // The season read; only after finish() gave no refusal.
    Season takeSeason();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Reads a whole results file held in memory.
struct ReadSeason {
    std::optional<ResultsError> error;
    Season season;
};
ReadSeason readResults(std::string_view bytes, bool keepPlaces = false);

}  // namespace trz
