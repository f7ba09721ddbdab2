#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exportoptions.h"
#include "tournumber.h"

namespace trz {

// The CSV export (RFC 4180): a header line, then a line per game. UTF-8 without a byte-order
// mark, CR LF line ends (the sink adds them). docs/export-csv.md describes it.
inline constexpr std::string_view kCsvHeader = "round,tour,game,date,first,second";
// What a results file adds to the header (see schedule/results.h).
inline constexpr std::string_view kResultsColumns = ",first_score,second_score";

// Appends a Windows-1251 name as a UTF-8 CSV field: quoted, with quotes doubled, when it holds
// a comma, a quote, CR or LF; as it stands otherwise.
void appendCsvField(std::string& csv, std::string_view ansi);

// Writes the games of a tour source (see writeListing) as CSV lines to a line sink (StringList,
// TextLineWriter). With two rounds the second round follows with the sides swapped; tours and
// games are numbered from 1 within their round and tour. The date column holds the tour's day
// when options has a start date and is empty otherwise. Writes nothing and returns false when
// checkExportOptions refuses the options; otherwise returns whether the sink took everything
// (FinishExport). With scoreColumns, as a results file to fill in: each line ends with the two
// empty columns first_score and second_score (kResultsColumns).
template <class TourSource, class Sink>
bool writeCsv(const TourSource& tours, bool twoRounds, const ExportOptions& options, Sink& sink,
              bool scoreColumns = false) {
    if (checkExportOptions(options, tours.tourCount(), twoRounds, false)) return false;
    sink.appendJoined({kCsvHeader, scoreColumns ? kResultsColumns : std::string_view()});
    std::string line, date;
    const std::int32_t rounds = twoRounds ? 2 : 1;
    for (std::int32_t round = 0; round < rounds; ++round) {
        const std::string_view roundNumber = round == 0 ? "1," : "2,";
        for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
            date.clear();
            if (options.startDate) {
                appendIsoDate(date, std::chrono::year_month_day(
                                        tourDay(options, round * tours.tourCount() + t)));
            }
            const TourNumber tour(t + 1);
            const std::int32_t count = tours.matchCount(t);
            for (std::int32_t m = 0; m < count; ++m) {
                const std::string_view first = tours.firstTeam(t, m),
                                       second = tours.secondTeam(t, m);
                line.assign(roundNumber);
                line.append(tour.view());
                line.push_back(',');
                line.append(TourNumber(m + 1).view());
                line.push_back(',');
                line.append(date);
                line.push_back(',');
                appendCsvField(line, round == 0 ? first : second);
                line.push_back(',');
                appendCsvField(line, round == 0 ? second : first);
                if (scoreColumns) line.append(",,");
                sink.append(line);
            }
        }
    }
    return FinishExport(sink);
}

}  // namespace trz
