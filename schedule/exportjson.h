#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendarplan.h"
#include "exportoptions.h"
#include "tournumber.h"

namespace trz {

// Appends a Windows-1251 name as a JSON string in UTF-8: quotes, the quote and the backslash
// escaped, control characters as \uXXXX (\n, \r, \t, \b, \f in their short forms).
void appendJsonString(std::string& json, std::string_view ansi);

// Writes the schedule of a tour source (see writeListing) as one JSON document to a line sink:
//   {"rounds": R, "tours": [
//     {"round": 1, "tour": 1, "date": "YYYY-MM-DD", "games": [
//       {"first": "A", "second": "D"},
//       ...
//     ]},
//     ...
//   ]}
// a tour and a game a line, so it streams; date is null without a start date. With two rounds
// the second round's tours follow with the sides swapped, numbered from 1 again. With
// options.gamePlaces each game also has "date", "time" and "venue" (see CalendarPlan; null where
// there is none); with options.restingTeam a tour of an odd count has "rest", the team that sits
// it out. Writes nothing and returns false when checkExportOptions or the plan refuses the
// options; otherwise returns whether the sink took everything (FinishExport).
// docs/export-json.md describes it.
template <class TourSource, class Sink>
bool writeJson(const TourSource& tours, bool twoRounds, const ExportOptions& options, Sink& sink) {
    if (checkExportOptions(options, tours.tourCount(), twoRounds, false)) return false;
    const std::int32_t rounds = twoRounds ? 2 : 1;
    const CalendarPlan plan(options, scheduleShape(tours, rounds));
    if (plan.problem()) return false;
    sink.appendJoined({"{\"rounds\": ", rounds == 2 ? "2" : "1", ", \"tours\": ["});
    std::string line;
    for (std::int32_t round = 0; round < rounds; ++round) {
        for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
            const CalendarPlan::Tour tourPlan =
                plan.tour(round * tours.tourCount() + t, tourCenter(tours, t));
            line.assign(round == 0 ? "  {\"round\": 1, \"tour\": " : "  {\"round\": 2, \"tour\": ");
            line.append(TourNumber(t + 1).view());
            line.append(", \"date\": ");
            if (options.startDate) {
                line.push_back('"');
                appendIsoDate(line, std::chrono::year_month_day(tourPlan.date()));
                line.push_back('"');
            } else {
                line.append("null");
            }
            if (const std::int32_t rest = options.restingTeam ? restingPlace(tours, t) : -1;
                rest >= 0) {
                line.append(", \"rest\": ");
                appendJsonString(line, tours.drawn(rest));
            }
            line.append(", \"games\": [");
            const std::int32_t count = tours.matchCount(t);
            if (count == 0) line.append("]}");
            const bool lastTour = round == rounds - 1 && t == tours.tourCount() - 1;
            if (count == 0 && !lastTour) line.push_back(',');
            sink.append(line);
            for (std::int32_t m = 0; m < count; ++m) {
                const std::string_view first = tours.firstTeam(t, m),
                                       second = tours.secondTeam(t, m);
                line.assign("    {\"first\": ");
                appendJsonString(line, round == 0 ? first : second);
                line.append(", \"second\": ");
                appendJsonString(line, round == 0 ? second : first);
                if (options.gamePlaces) {
                    const CalendarPlan::Game game = tourPlan.game(m);
                    line.append(", \"date\": ");
                    if (options.startDate) {
                        line.push_back('"');
                        appendIsoDate(line, std::chrono::year_month_day(game.day));
                        line.push_back('"');
                    } else {
                        line.append("null");
                    }
                    line.append(", \"time\": \"");
                    appendClockTime(line, game.start);
                    line.append("\", \"venue\": ");
                    if (options.venues.empty()) {
                        line.append("null");
                    } else {
                        appendJsonString(line, options.venues[std::size_t(game.venue)]);
                    }
                }
                line.append(m + 1 < count ? "}," : "}");
                sink.append(line);
            }
            if (count > 0) sink.append(lastTour ? "  ]}" : "  ]},");
        }
    }
    sink.append("]}");
    return FinishExport(sink);
}

}  // namespace trz
