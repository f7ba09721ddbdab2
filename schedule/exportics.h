#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "exportoptions.h"
#include "htmlpage.h"
#include "tournumber.h"
#include "version.h"

namespace trz {

// The calendar export (RFC 5545). docs/export-ics.md describes it.
namespace ics {
inline constexpr std::size_t kLineOctets = 75;  // a physical line's limit, CR LF not counted
inline constexpr std::string_view kUidDomain = "@trz";
inline constexpr std::string_view kMatchJoin = " \x96 ";  // " – " (an en dash) in Windows-1251
inline constexpr std::string_view kTourJoin = ", ";       // "Круг 1, Тур 3"
}  // namespace ics

// Appends Windows-1251 text as an iCalendar TEXT value in UTF-8: backslash, semicolon and comma
// escaped, a line break (CR LF, CR or LF) as \n. Other control characters but the tab cannot
// stand in a TEXT value and become U+FFFD.
void appendIcsText(std::string& out, std::string_view ansi);

// Folds a UTF-8 content line into physical lines of at most 75 octets each, the later ones
// starting with a space, never splitting a character. Appends them joined by CR LF (the sink
// ends the last one).
void appendFolded(std::string& out, std::string_view contentLine);

// An identity for the schedule of a tour source: a 64-bit FNV-1a hash of its tour count and of
// its first two tours, which together hold every name in drawn-order positions. The same drawn
// order gives the same identity, so the calendar's UIDs stay the same from export to export.
template <class TourSource>
std::uint64_t scheduleIdentity(const TourSource& tours) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&](std::string_view bytes) {
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    };
    auto mixNumber = [&](std::uint64_t n) {
        char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = char((n >> (8 * i)) & 0xFF);
        mix(std::string_view(bytes, sizeof bytes));
    };
    mixNumber(std::uint64_t(tours.tourCount()));
    for (std::int32_t t = 0; t < tours.tourCount() && t < 2; ++t) {
        for (std::int32_t m = 0; m < tours.matchCount(t); ++m) {
            const std::string_view first = tours.firstTeam(t, m), second = tours.secondTeam(t, m);
            mixNumber(first.size());
            mix(first);
            mixNumber(second.size());
            mix(second);
        }
    }
    return hash;
}

// The fixed part of an event's UID, "<identity in 16 hex digits>-": round, tour, game and
// kUidDomain follow.
std::string UidPrefix(std::uint64_t identity);

// Writes the schedule of a tour source (see writeListing) as an iCalendar file to a line sink
// (StringList, TextLineWriter): a VCALENDAR with one VEVENT per game. UID is stable for the
// same drawn order; DTSTAMP is dtstamp (the caller's "now", in UTC); DTSTART and DTEND are
// floating local times (tour k's day at options.startTime, plus durationMinutes); SUMMARY is
// "First – Second", DESCRIPTION "Круг R, Тур T", LOCATION the venue when there is one. The
// second round follows with the sides swapped. Content lines are folded at 75 octets. Writes
// nothing and returns false when checkExportOptions refuses the options (a start date is
// needed); otherwise returns whether the sink took everything (FinishExport).
template <class TourSource, class Sink>
bool writeIcs(const TourSource& tours, bool twoRounds, const ExportOptions& options,
              std::chrono::sys_seconds dtstamp, Sink& sink) {
    using namespace std::chrono;
    if (checkExportOptions(options, tours.tourCount(), twoRounds, true)) return false;
    sink.append("BEGIN:VCALENDAR");
    sink.append("VERSION:2.0");
    sink.appendJoined({"PRODID:-//TRZ//TRZ ", trz::kVersion, "//RU"});
    sink.append("CALSCALE:GREGORIAN");
    std::string line, folded, text;
    auto build = [&](std::string_view name, auto&& value) {
        line.assign(name);
        line.push_back(':');
        value(line);
        folded.clear();
        appendFolded(folded, line);
    };
    auto property = [&](std::string_view name, auto&& value) {
        build(name, value);
        sink.append(folded);
    };
    auto icsText = [](std::string_view ansi) {
        return [ansi](std::string& out) { appendIcsText(out, ansi); };
    };
    std::string stamp;
    appendIcsUtcTime(stamp, dtstamp);
    std::string location;
    if (!options.venue.empty()) {
        build("LOCATION", icsText(options.venue));
        location = folded;
    }
    const std::string uidPrefix = UidPrefix(scheduleIdentity(tours));
    const std::int32_t rounds = twoRounds ? 2 : 1;
    for (std::int32_t round = 0; round < rounds; ++round) {
        const std::string_view roundText = round == 0 ? html::kFirstRound : html::kSecondRound;
        for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
            const TourNumber tour(t + 1);
            const local_seconds start =
                tourDay(options, round * tours.tourCount() + t) + options.startTime;
            const local_seconds end = start + minutes(options.durationMinutes);
            text.assign(roundText);
            text.append(ics::kTourJoin);
            text.append(html::kTour);
            text.append(tour.view());
            const std::int32_t count = tours.matchCount(t);
            for (std::int32_t m = 0; m < count; ++m) {
                const std::string_view first = tours.firstTeam(t, m),
                                       second = tours.secondTeam(t, m);
                sink.append("BEGIN:VEVENT");
                property("UID", [&](std::string& out) {
                    out.append(uidPrefix);
                    out.append(round == 0 ? "1-" : "2-");
                    out.append(tour.view());
                    out.push_back('-');
                    out.append(TourNumber(m + 1).view());
                    out.append(ics::kUidDomain);
                });
                sink.appendJoined({"DTSTAMP:", stamp});
                line.assign("DTSTART:");
                appendIcsLocalTime(line, start);
                sink.append(line);
                line.assign("DTEND:");
                appendIcsLocalTime(line, end);
                sink.append(line);
                property("SUMMARY", [&](std::string& out) {
                    appendIcsText(out, round == 0 ? first : second);
                    appendIcsText(out, ics::kMatchJoin);
                    appendIcsText(out, round == 0 ? second : first);
                });
                property("DESCRIPTION", icsText(text));
                if (!location.empty()) sink.append(location);
                sink.append("END:VEVENT");
            }
        }
    }
    sink.append("END:VCALENDAR");
    return FinishExport(sink);
}

}  // namespace trz
