#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trz {

// A value read from user text, or the reason it was refused (an English sentence fragment the
// caller can put after the option's name).
template <class T>
class Parsed {
public:
    static Parsed success(T value) { return Parsed(std::move(value), {}); }
    static Parsed error(std::string message) { return Parsed(std::nullopt, std::move(message)); }

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    const std::string& error() const { return error_; }

private:
    Parsed(std::optional<T> value, std::string error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

inline constexpr std::int32_t kMaxEveryDays = 3650;
inline constexpr std::int32_t kMaxDurationMinutes = 7 * 24 * 60;

// A stretch of days off, both ends included; from == to for a single day.
struct DaySpan {
    std::chrono::year_month_day from;
    std::chrono::year_month_day to;
    friend bool operator==(const DaySpan&, const DaySpan&) = default;
};

// When and where the tours of an export take place. Tour k (0-based, counting on across the
// rounds) is on startDate + k * everyDays, moved on by everyDays while that day is a day off
// (and every later tour with it). A match day has its start times (slots) at each venue; the
// games of a tour fill these places (see CalendarPlan) and last durationMinutes.
struct ExportOptions {
    std::optional<std::chrono::year_month_day> startDate;  // optional for CSV and JSON
    std::int32_t everyDays = 7;                            // 1..kMaxEveryDays
    // Since midnight, 0..23:59, ascending, each once; at least one.
    std::vector<std::chrono::minutes> startTimes{std::chrono::minutes(18 * 60)};
    std::int32_t durationMinutes = 90;  // 1..kMaxDurationMinutes
    std::vector<std::string> venues;    // Windows-1251, like the names, none empty; none for none
    std::vector<DaySpan> daysOff;       // no game is played on these days
    // CSV and JSON give each game its start time and venue (trz-cli: --time or --venue given).
    bool gamePlaces = false;
    // JSON names each tour's resting team of an odd count (trz-cli: a season option given).
    bool restingTeam = false;
};

// "YYYY-MM-DD", a real day of the Gregorian calendar, years 0001..9999.
Parsed<std::chrono::year_month_day> parseDate(std::string_view text);
// "HH:MM" (or "H:MM"), 00:00..23:59.
Parsed<std::chrono::minutes> parseTime(std::string_view text);
// "HH:MM[,HH:MM...]": the start times of a match day, ascending, none twice.
Parsed<std::vector<std::chrono::minutes>> parseTimeList(std::string_view text);
// "YYYY-MM-DD" for one day off, "YYYY-MM-DD..YYYY-MM-DD" for a stretch (not backwards).
Parsed<DaySpan> parseDaySpan(std::string_view text);
// Appends "HH:MM".
void appendClockTime(std::string& out, std::chrono::minutes sinceMidnight);
// A decimal integer 1..max, digits only.
Parsed<std::int32_t> parsePositive(std::string_view text, std::int32_t max);

// text between single quotes, as the refusals above name what they refuse.
std::string quoted(std::string_view text);

// Why these options cannot date a schedule of tourCount tours a round over rounds rounds (a
// missing start date when one is needed, a value out of range, a last game past the year 9999),
// or nothing. The program's edges (trz-cli's option check, the calendar dialog) ask it before
// anything is written; the writers trust options that passed.
std::optional<std::string> checkExportOptions(const ExportOptions& options, std::int32_t tourCount,
                                              std::int32_t rounds, bool needsStartDate);
std::optional<std::string> checkExportOptions(const ExportOptions&, std::int32_t, bool,
                                              bool) = delete;  // rounds is a count, not a flag

// The day of tour k; options.startDate must be set.
std::chrono::local_days tourDay(const ExportOptions& options, std::int32_t k);

// Appends "YYYY-MM-DD".
void appendIsoDate(std::string& out, std::chrono::year_month_day date);
// Appends the iCalendar form of a floating local time, "YYYYMMDDTHHMMSS".
void appendIcsLocalTime(std::string& out, std::chrono::local_seconds time);
// Appends the iCalendar form of a UTC time, "YYYYMMDDTHHMMSSZ".
void appendIcsUtcTime(std::string& out, std::chrono::sys_seconds time);

// Appends Windows-1251 bytes as UTF-8.
void AppendUtf8(std::string& out, std::string_view ansi);

}  // namespace trz
