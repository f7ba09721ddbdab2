#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendarplan.h"
#include "exportoptions.h"
#include "tournumber.h"

namespace trz {

// The CSV export (RFC 4180): a header line, then a line per game. UTF-8 without a byte-order
// mark, CR LF line ends (the sink adds them). docs/export-csv.md describes it.
inline constexpr std::string_view kCsvHeader = "round,tour,game,date,first,second";
// The header when the games' places were asked for (ExportOptions::gamePlaces).
inline constexpr std::string_view kCsvPlacesHeader = "round,tour,game,date,time,venue,first,second";

// Appends a Windows-1251 name as a UTF-8 CSV field: quoted, with quotes doubled, when it holds
// a comma, a quote, CR or LF; as it stands otherwise.
void appendCsvField(std::string& csv, std::string_view ansi);

// Writes the games of a tour source (see writeListing) as CSV lines to a line sink (StringList,
// TextLineWriter). With two rounds the second round follows with the sides swapped; tours and
// games are numbered from 1 within their round and tour. The date column holds the game's day
// (see CalendarPlan) when options has a start date and is empty otherwise; with
// options.gamePlaces the time and venue columns follow it. Writes nothing and returns false when
// checkExportOptions or the plan refuses the options; otherwise returns whether the sink took
// everything (FinishExport).
template <class TourSource, class Sink>
bool writeCsv(const TourSource& tours, bool twoRounds, const ExportOptions& options, Sink& sink) {
    if (checkExportOptions(options, tours.tourCount(), twoRounds, false)) return false;
    const std::int32_t rounds = twoRounds ? 2 : 1;
    const CalendarPlan plan(options, scheduleShape(tours, rounds));
    if (plan.problem()) return false;
    sink.append(options.gamePlaces ? kCsvPlacesHeader : kCsvHeader);
    std::string line;
    for (std::int32_t round = 0; round < rounds; ++round) {
        const std::string_view roundNumber = round == 0 ? "1," : "2,";
        for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
            const CalendarPlan::Tour tourPlan =
                plan.tour(round * tours.tourCount() + t, tourCenter(tours, t));
            const TourNumber tour(t + 1);
            const std::int32_t count = tours.matchCount(t);
            for (std::int32_t m = 0; m < count; ++m) {
                const std::string_view first = tours.firstTeam(t, m),
                                       second = tours.secondTeam(t, m);
                const CalendarPlan::Game game = tourPlan.game(m);
                line.assign(roundNumber);
                line.append(tour.view());
                line.push_back(',');
                line.append(TourNumber(m + 1).view());
                line.push_back(',');
                if (options.startDate) appendIsoDate(line, std::chrono::year_month_day(game.day));
                line.push_back(',');
                if (options.gamePlaces) {
                    appendClockTime(line, game.start);
                    line.push_back(',');
                    if (!options.venues.empty()) {
                        appendCsvField(line, options.venues[std::size_t(game.venue)]);
                    }
                    line.push_back(',');
                }
                appendCsvField(line, round == 0 ? first : second);
                line.push_back(',');
                appendCsvField(line, round == 0 ? second : first);
                sink.append(line);
            }
        }
    }
    return FinishExport(sink);
}

}  // namespace trz
