// Writes one export of a keep-order schedule to standard output, for the tests that read the
// exports back with real parsers (export_test.py):
//   export_tool --format csv|json|ics --names FILE [--two-rounds] [--start YYYY-MM-DD]
//               [--every N] [--time HH:MM] [--duration N] [--venue TEXT] [--dtstamp SECONDS]
//               [--ansi]
// FILE holds the names in UTF-8 (with --ansi: as Windows-1251 bytes, the program's own form), one
// per line (LF or CR LF); --venue is UTF-8; --dtstamp is
// the calendar's DTSTAMP in seconds since 1970 (UTC). Exit 0 on success, 1 when the export
// refuses the options or output fails, 2 on a bad argument.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "schedule/exportcsv.h"
#include "schedule/exportics.h"
#include "schedule/exportjson.h"
#include "schedule/generatedschedule.h"
#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"
#include "support/codepage.h"
#include "support/textlinewriter.h"

namespace {

int usage(const std::string& message) {
    std::cerr << "export_tool: " << message << '\n';
    return 2;
}

std::optional<std::string> ansi(const std::string& utf8) {
    return trz::utf8ToAnsi(utf8);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> values;
    bool twoRounds = false, ansiNames = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--two-rounds") {
            twoRounds = true;
        } else if (arg == "--ansi") {
            ansiNames = true;
        } else if (arg.rfind("--", 0) == 0 && i + 1 < argc) {
            values[arg.substr(2)] = argv[++i];
        } else {
            return usage("unexpected argument '" + arg + "'");
        }
    }

    trz::ExportOptions options;
    if (values.count("start")) {
        const auto date = trz::parseDate(values["start"]);
        if (!date.ok()) return usage("--start: " + date.error());
        options.startDate = date.value();
    }
    if (values.count("every")) {
        const auto every = trz::parsePositive(values["every"], trz::kMaxEveryDays);
        if (!every.ok()) return usage("--every: " + every.error());
        options.everyDays = every.value();
    }
    if (values.count("time")) {
        const auto time = trz::parseTime(values["time"]);
        if (!time.ok()) return usage("--time: " + time.error());
        options.startTime = time.value();
    }
    if (values.count("duration")) {
        const auto duration = trz::parsePositive(values["duration"], trz::kMaxDurationMinutes);
        if (!duration.ok()) return usage("--duration: " + duration.error());
        options.durationMinutes = duration.value();
    }
    if (values.count("venue")) {
        const auto venue = ansi(values["venue"]);
        if (!venue) return usage("--venue: not Windows-1251 text");
        options.venue = *venue;
    }

    std::ifstream file(values["names"], std::ios::binary);
    if (!file) return usage("cannot read --names '" + values["names"] + "'");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto name = ansiNames ? std::optional<std::string>(line) : ansi(line);
        if (!name) return usage("a name is not Windows-1251 text");
        names.push_back(*name);
    }

    trz::RandomSource random;
    const trz::GeneratedSchedule tours(trz::RoundRobin(names, random, trz::DrawMode::KeepOrder),
                                       twoRounds ? 2 : 1);
    const std::string& format = values["format"];
    if (const auto problem =
            trz::checkExportOptions(options, tours.tourCount(), tours.rounds(), format == "ics")) {
        std::cerr << "export_tool: " << *problem << '\n';
        return 1;
    }
    trz::TextLineWriter out([](std::string_view chunk) {
        return std::fwrite(chunk.data(), 1, chunk.size(), stdout) == chunk.size();
    });
    bool written = false;
    if (format == "csv") {
        written = trz::writeCsv(tours, options, out);
    } else if (format == "json") {
        written = trz::writeJson(tours, options, out);
    } else if (format == "ics") {
        const std::chrono::sys_seconds dtstamp{
            std::chrono::seconds(std::stoll(values.count("dtstamp") ? values["dtstamp"] : "0"))};
        written = trz::writeIcs(tours, options, dtstamp, out);
    } else {
        return usage("--format must be csv, json or ics");
    }
    if (!written) {
        std::cerr << "export_tool: cannot write the export\n";
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
