#include "exportcsv.h"

#include "generatedschedule.h"
#include "support/textlinewriter.h"
#include "tournumber.h"

namespace trz {

void appendCsvField(std::string& csv, std::string_view ansi) {
    // The four bytes are ASCII, so they mean the same in Windows-1251 and in UTF-8.
    if (ansi.find_first_of(",\"\r\n") == std::string_view::npos) {
        AppendUtf8(csv, ansi);
        return;
    }
    csv.push_back('"');
    for (std::size_t from = 0;;) {
        const std::size_t quote = ansi.find('"', from);
        AppendUtf8(csv, ansi.substr(from, quote - from));
        if (quote == std::string_view::npos) break;
        csv.append("\"\"");
        from = quote + 1;
    }
    csv.push_back('"');
}

namespace {

class CsvWriter : public ScheduleVisitor {
public:
    CsvWriter(const ExportOptions& options, TextLineWriter& sink, bool scoreColumns)
        : options_(options), sink_(sink), scoreColumns_(scoreColumns) {}

    void tour(const TourStep& step) {
        // Everything up to the game number is the same for the tour's games.
        prefix_.assign(TourNumber(step.round).view());
        prefix_.push_back(',');
        prefix_.append(TourNumber(step.tour).view());
        prefix_.push_back(',');
        date_.clear();
        if (options_.startDate) {
            appendIsoDate(date_, std::chrono::year_month_day(tourDay(options_, step.ordinal)));
        }
    }
    void game(const GameStep& step) {
        line_.assign(prefix_);
        line_.append(TourNumber(step.game).view());
        line_.push_back(',');
        line_.append(date_);
        line_.push_back(',');
        appendCsvField(line_, step.first);
        line_.push_back(',');
        appendCsvField(line_, step.second);
        if (scoreColumns_) line_.append(",,");
        sink_.append(line_);
    }
    bool stopped() const { return sink_.failed(); }

private:
    const ExportOptions& options_;
    TextLineWriter& sink_;
    bool scoreColumns_;
    std::string prefix_, date_, line_;
};

}  // namespace

bool writeCsv(const GeneratedSchedule& schedule, const ExportOptions& options, TextLineWriter& sink,
              bool scoreColumns) {
    sink.appendJoined({kCsvHeader, scoreColumns ? kResultsColumns : std::string_view()});
    CsvWriter csv(options, sink, scoreColumns);
    schedule.walk(csv);
    return sink.finish();
}

}  // namespace trz
