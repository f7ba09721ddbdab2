#include "clioptions.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <set>

#include "support/codepage.h"

namespace trz {
namespace {

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the value of a date option into dates; the reason it is refused, or nothing.
std::optional<std::string> readDateOption(const std::string& name, const std::string& text,
                                          ExportOptions& dates) {
    auto refused = [&](const std::string& reason) { return name + ": " + reason; };
    if (name == "--start") {
        const auto date = parseDate(text);
        if (!date.ok()) return refused(date.error());
        dates.startDate = date.value();
    } else if (name == "--every") {
        const auto every = parsePositive(text, kMaxEveryDays);
        if (!every.ok()) return refused(every.error() + " (days)");
        dates.everyDays = every.value();
    } else if (name == "--time") {
        const auto time = parseTime(text);
        if (!time.ok()) return refused(time.error());
        dates.startTime = time.value();
    } else if (name == "--duration") {
        const auto duration = parsePositive(text, kMaxDurationMinutes);
        if (!duration.ok()) return refused(duration.error() + " (minutes)");
        dates.durationMinutes = duration.value();
    }
    return std::nullopt;
}

bool isDateOption(const std::string& name) {
    return name == "--start" || name == "--every" || name == "--time" || name == "--duration" ||
           name == "--venue";
}

// The date options each need an export that uses them: a date nothing uses is more likely a
// mistake than a wish. The reason the combination is refused, or nothing.
std::optional<std::string> checkDateOptions(const CliOptions& options,
                                            const std::set<std::string>& given) {
    const bool anyExport = !options.csv.empty() || !options.json.empty() || !options.ics.empty() ||
                           !options.resultsCsv.empty();
    for (const char* name : {"--start", "--every"}) {
        if (given.count(name) && !anyExport) {
            return std::string(name) +
                   " dates the exports: give --csv, --json, --ics or --results-csv too";
        }
    }
    for (const char* name : {"--time", "--duration", "--venue"}) {
        if (given.count(name) && options.ics.empty()) {
            return std::string(name) + " is for the calendar: give --ics too";
        }
    }
    if (given.count("--every") && !options.dates.startDate) {
        return std::string("--every needs --start: without a first day there are no dates");
    }
    if (!options.ics.empty() && !options.dates.startDate) {
        return std::string("--ics needs --start, the first tour's day (YYYY-MM-DD)");
    }
    return std::nullopt;
}

// At most one output goes to standard output; the listing does when it has no file.
std::optional<std::string> checkStandardOutput(const CliOptions& options) {
    const struct {
        const std::string& target;
        const char* option;
        const char* what;
    } outputs[] = {{options.html, "--html", "the page"},
                   {options.csv, "--csv", "the CSV"},
                   {options.json, "--json", "the JSON"},
                   {options.ics, "--ics", "the calendar"},
                   {options.resultsCsv, "--results-csv", "the results CSV"}};
    const char* taken = nullptr;
    for (const auto& output : outputs) {
        if (output.target != "-") continue;
        if (taken) {
            return std::string(taken) + " - and " + output.option +
                   " - cannot both go to standard output: give one of them a file";
        }
        taken = output.option;
        if (options.output.empty() || options.output == "-") {
            return std::string(output.what) +
                   " and the listing cannot both go to standard output: with " + output.option +
                   " - give the listing a file with -o FILE";
        }
    }
    return std::nullopt;
}

// Two outputs to one file would leave only the last one written.
std::optional<std::string> checkDistinctFiles(const CliOptions& options) {
    std::set<std::filesystem::path> seen;
    for (const std::string* target : {&options.html, &options.csv, &options.json, &options.ics,
                                      &options.resultsCsv, &options.output}) {
        if (target->empty() || *target == "-") continue;
        std::error_code error;
        std::filesystem::path path = std::filesystem::absolute(*target, error);
        if (error) path = *target;
        if (!seen.insert(path.lexically_normal()).second) {
            return "'" + *target + "' is given for two outputs";
        }
    }
    return std::nullopt;
}

bool isStandingsOption(const std::string& name) {
    return name == "--results-csv" || name == "--standings" || name == "--standings-csv" ||
           name == "--standings-json" || name == "--standings-html" || name == "--points" ||
           name == "--tiebreak";
}

// Reads the value of a results or standings option into options; the reason it is refused, or
// nothing.
std::optional<std::string> readStandingsOption(const std::string& name, const std::string& text,
                                               CliOptions& options) {
    if (name == "--points") {
        const auto points = parsePoints(text);
        if (!points.ok()) return name + ": " + points.error();
        options.points = points.value();
        return std::nullopt;
    }
    if (name == "--tiebreak") {
        const auto list = parseTieBreaks(text);
        if (!list.ok()) return name + ": " + list.error();
        options.tieBreaks = list.value();
        return std::nullopt;
    }
    std::string& target = name == "--results-csv"      ? options.resultsCsv
                          : name == "--standings"      ? options.standings
                          : name == "--standings-csv"  ? options.standingsCsv
                          : name == "--standings-json" ? options.standingsJson
                                                       : options.standingsHtml;
    if (text.empty()) {
        return name == "--standings" ? name + " needs a results file (- for standard input)"
                                     : name + " needs a file name (- for standard output)";
    }
    target = text;
    return std::nullopt;
}

// The table comes from a results file alone: the schedule's input and outputs have no place
// beside it, and its own options need it.
std::optional<std::string> checkStandingsOptions(const CliOptions& options, bool haveInput,
                                                 const std::set<std::string>& given) {
    if (options.standings.empty()) {
        for (const char* name : {"--standings-csv", "--standings-json", "--standings-html",
                                 "--points", "--tiebreak"}) {
            if (given.count(name)) {
                return std::string(name) + " needs --standings RESULTS.csv";
            }
        }
        return std::nullopt;
    }
    if (haveInput) {
        return std::string(
            "--standings makes the table from the results file alone: give no team list");
    }
    for (const char* name : {"--html", "--csv", "--json", "--ics", "--results-csv", "--two-rounds",
                             "--seed", "--keep-order", "--show-seed", "--format", "--start",
                             "--every", "--time", "--duration", "--venue"}) {
        if (given.count(name)) return std::string(name) + " is for a schedule, not for --standings";
    }
    const struct {
        const std::string& target;
        const char* option;
    } outputs[] = {{options.standingsCsv, "--standings-csv"},
                   {options.standingsJson, "--standings-json"},
                   {options.standingsHtml, "--standings-html"}};
    const char* taken = nullptr;
    std::set<std::filesystem::path> seen;
    for (const auto& output : outputs) {
        if (output.target == "-") {
            if (taken) {
                return std::string(taken) + " - and " + output.option +
                       " - cannot both go to standard output: give one of them a file";
            }
            taken = output.option;
            if (options.output.empty() || options.output == "-") {
                return std::string("the table's text and ") + output.option +
                       " - cannot both go to standard output: give the text a file with -o FILE";
            }
        }
    }
    for (const std::string* target :
         {&options.standingsCsv, &options.standingsJson, &options.standingsHtml, &options.output,
          &options.standings}) {
        if (target->empty() || *target == "-") continue;
        std::error_code error;
        std::filesystem::path path = std::filesystem::absolute(*target, error);
        if (error) path = *target;
        if (!seen.insert(path.lexically_normal()).second) {
            return "'" + *target + "' is given twice (the results file is never overwritten)";
        }
    }
    return std::nullopt;
}

}  // namespace

TextEncoding localeEncoding(const char* lcAll, const char* lcCtype, const char* lang) {
    for (const char* value : {lcAll, lcCtype, lang}) {
        if (value == nullptr || *value == '\0') continue;
        std::string name = lowerCase(value);
        // "sr_RS.UTF-8@latin": the modifier says nothing about the encoding.
        if (const auto at = name.find('@'); at != std::string::npos) name.erase(at);
        return endsWith(name, "utf-8") || endsWith(name, "utf8") ? TextEncoding::Utf8
                                                                 : TextEncoding::Ansi;
    }
    return TextEncoding::Ansi;
}

std::optional<TextEncoding> encodingNamed(const std::string& name) {
    std::string key;
    for (char c : lowerCase(name)) {
        if (c != '-' && c != '_') key += c;
    }
    if (key == "utf8") return TextEncoding::Utf8;
    if (key == "windows1251" || key == "cp1251") return TextEncoding::Ansi;
    return std::nullopt;
}

std::string cliUsage() {
    return "Usage: trz-cli [options] [--] TEAMS\n"
           "Composes the schedule of a round-robin competition from a list of teams.\n"
           "\n"
           "TEAMS is a team list file (.trz), a text file with one team name per line,\n"
           "or - for standard input (read as one name per line). After --, every\n"
           "argument is a file name, even one that starts with a dash.\n"
           "\n"
           "Options (a value may also be given as --option=VALUE):\n"
           "  -o, --output FILE    write the listing to FILE instead of standard output\n"
           "                       (- is standard output)\n"
           "      --html FILE      also write the schedule as an HTML page to FILE; with\n"
           "                       --html - the page goes to standard output and the\n"
           "                       listing needs -o FILE\n"
           "      --csv FILE       also write the games as CSV to FILE\n"
           "      --json FILE      also write the schedule as JSON to FILE\n"
           "      --ics FILE       also write the games as a calendar (iCalendar) to FILE;\n"
           "                       needs --start\n"
           "                       Any of --html, --csv, --json and --ics may be -, standard\n"
           "                       output, but only one of them, and the listing then\n"
           "                       needs -o FILE. The exports are always UTF-8.\n"
           "      --two-rounds     list the schedule twice, the second round with sides swapped\n"
           "      --seed N         start the draw from the 32-bit state N (reproducible)\n"
           "      --show-seed      print the draw's seed to standard error as 'seed N'\n"
           "      --keep-order     no draw: pair the teams in the order given; the last\n"
           "                       team, or the bye for an odd number, is the pivot\n"
           "      --encoding ENC   utf-8 or windows-1251 (also utf8, cp1251), for reading\n"
           "                       text and for writing; a .trz team list is always read\n"
           "                       as windows-1251\n"
           "      --format FMT     trz or text; by default .trz files are team lists\n"
           "      --line-ends END  lf or crlf, for the listing, the page, the CSV and the\n"
           "                       JSON; by default the listing and the page end lines in\n"
           "                       LF in UTF-8 and in CR LF in windows-1251, the exports in\n"
           "                       CR LF; the calendar always ends lines in CR LF\n"
           "\n"
           "Dates of the exports (each refused when no export uses it):\n"
           "      --start DATE     the first tour's day, YYYY-MM-DD: a date column in CSV\n"
           "                       and JSON, the events' days in the calendar\n"
           "      --every DAYS     days from one tour to the next (default 7); needs --start\n"
           "      --time HH:MM     when the calendar's games start (default 18:00)\n"
           "      --duration MIN   how long a game lasts in the calendar (default 90)\n"
           "      --venue TEXT     the calendar's location, in the text encoding\n"
           "      --results-csv FILE  also write the games as CSV with two empty score\n"
           "                       columns, first_score and second_score, to fill in\n"
           "\n"
           "Standings (from a filled-in results file; no team list then):\n"
           "      --standings RESULTS  print the table of the results file RESULTS\n"
           "                       (- for standard input) as text, or to -o FILE\n"
           "      --points W,D,L   points for a win, a draw and a loss (default 3,1,0;\n"
           "                       one decimal allowed, as in 1,0.5,0)\n"
           "      --tiebreak LIST  tie-breaks for teams equal on points, in order (default\n"
           "                       h2h,h2hdiff,h2hfor,diff,for,wins; also sb, or none)\n"
           "      --standings-csv FILE   also write the table as CSV to FILE\n"
           "      --standings-json FILE  also write the table as JSON to FILE\n"
           "      --standings-html FILE  also write the table as an HTML page to FILE\n"
           "                       One of these may be -, standard output, when the text\n"
           "                       goes to -o FILE.\n"
           "\n"
           "  -h, --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "\n"
           "The default encoding follows the locale: utf-8 when the first of LC_ALL,\n"
           "LC_CTYPE and LANG that is set and not empty names a UTF-8 locale,\n"
           "windows-1251 otherwise.\n"
           "Without --encoding, a text that starts with a byte-order mark is read in the\n"
           "encoding it names (UTF-16 or UTF-8).\n"
           "A text has one team name a line, as pasted into the program: a tab ends the\n"
           "name, a quoted cell of a spreadsheet is one name, blank lines at the end are\n"
           "left out, and a control character is refused with its line.\n"
           "\n"
           "Outputs are written in this order, each file replaced only once it is\n"
           "complete: the page, the CSV, the JSON, the calendar, the listing. The first\n"
           "that fails stops the run, and the later ones are not written.\n"
           "\n"
           "Exit status: 0 on success, 1 on an input or output error (a results file's\n"
           "bad line among them), 2 on a usage error.\n";
}

CliParse parseCliArguments(const std::vector<std::string>& arguments,
                           TextEncoding defaultEncoding) {
    CliOptions options;
    options.encoding = defaultEncoding;
    bool haveInput = false;
    bool optionsEnded = false;
    std::set<std::string> datesGiven;
    std::set<std::string> given;  // every option named, for the checks of the combination
    std::string venue;            // in the command line's encoding, converted once it is known
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (haveInput) {
                return {std::nullopt, "only one team list can be given, not also '" + arg + "'"};
            }
            options.input = arg;
            haveInput = true;
            continue;
        }

        // "--name=value" gives the value in the same argument.
        std::string name = arg;
        std::optional<std::string> attached;
        if (arg.compare(0, 2, "--") == 0) {
            if (const auto equals = arg.find('='); equals != std::string::npos) {
                name = arg.substr(0, equals);
                attached = arg.substr(equals + 1);
            }
        }
        auto value = [&](std::string& into) {
            if (attached) {
                into = *attached;
                return true;
            }
            if (i + 1 >= arguments.size()) return false;
            into = arguments[++i];
            return true;
        };
        auto flag = [&](bool& into) {
            into = true;
            return !attached;
        };

        given.insert(name);
        std::string text;
        if (name == "-h" || name == "--help") {
            if (!flag(options.help)) return {std::nullopt, name + " takes no value"};
        } else if (name == "--version") {
            if (!flag(options.version)) return {std::nullopt, name + " takes no value"};
        } else if (name == "--two-rounds") {
            if (!flag(options.twoRounds)) return {std::nullopt, name + " takes no value"};
        } else if (name == "--keep-order") {
            if (!flag(options.keepOrder)) return {std::nullopt, name + " takes no value"};
        } else if (name == "--show-seed") {
            if (!flag(options.showSeed)) return {std::nullopt, name + " takes no value"};
        } else if (name == "-o" || name == "--output") {
            if (!value(options.output) || options.output.empty()) {
                return {std::nullopt, name + " needs a file name (- for standard output)"};
            }
        } else if (name == "--html") {
            if (!value(options.html) || options.html.empty()) {
                return {std::nullopt, "--html needs a file name (- for standard output)"};
            }
        } else if (name == "--csv" || name == "--json" || name == "--ics") {
            std::string& target = name == "--csv"    ? options.csv
                                  : name == "--json" ? options.json
                                                     : options.ics;
            if (!value(target) || target.empty()) {
                return {std::nullopt, name + " needs a file name (- for standard output)"};
            }
        } else if (isDateOption(name)) {
            std::string& into = name == "--venue" ? venue : text;
            if (!value(into)) return {std::nullopt, name + " needs a value"};
            if (const auto problem = readDateOption(name, into, options.dates)) {
                return {std::nullopt, *problem};
            }
            datesGiven.insert(name);
        } else if (isStandingsOption(name)) {
            if (!value(text)) return {std::nullopt, name + " needs a value"};
            if (auto problem = readStandingsOption(name, text, options)) {
                return {std::nullopt, *problem};
            }
        } else if (name == "--seed") {
            if (!value(text)) return {std::nullopt, "--seed needs a number"};
            options.seed = parseSeed(text);
            if (!options.seed) {
                return {std::nullopt,
                        "--seed takes a whole number from 0 to 4294967295, not '" + text + "'"};
            }
        } else if (name == "--encoding") {
            if (!value(text)) return {std::nullopt, "--encoding needs utf-8 or windows-1251"};
            const std::optional<TextEncoding> encoding = encodingNamed(text);
            if (!encoding) {
                return {std::nullopt, "unknown encoding '" + text + "' (utf-8 or windows-1251)"};
            }
            options.encoding = *encoding;
            options.encodingGiven = true;
        } else if (name == "--line-ends") {
            if (!value(text)) return {std::nullopt, "--line-ends needs lf or crlf"};
            if (text != "lf" && text != "crlf") {
                return {std::nullopt, "unknown line end '" + text + "' (lf or crlf)"};
            }
            options.lineEnds = text == "lf" ? LineEnd::Lf : LineEnd::CrLf;
        } else if (name == "--format") {
            if (!value(text)) return {std::nullopt, "--format needs trz or text"};
            if (text == "trz") {
                options.format = InputFormat::TeamList;
            } else if (text == "text") {
                options.format = InputFormat::PlainText;
            } else {
                return {std::nullopt, "unknown format '" + text + "' (trz or text)"};
            }
        } else {
            return {std::nullopt, "unknown option '" + name + "'"};
        }
    }
    if (options.help || options.version) return {options, {}};
    if (auto problem = checkStandingsOptions(options, haveInput, given)) {
        return {std::nullopt, *problem};
    }
    if (!options.standings.empty()) return {options, {}};
    if (!haveInput)
        return {std::nullopt, "no team list given (a file name, or - for standard input)"};
    if (options.seed && options.keepOrder) {
        return {std::nullopt,
                "--seed and --keep-order exclude each other: --keep-order makes no draw"};
    }
    if (options.showSeed && options.keepOrder) {
        return {std::nullopt,
                "--show-seed and --keep-order exclude each other: --keep-order makes no draw"};
    }
    for (const auto& check : {checkStandardOutput, checkDistinctFiles}) {
        if (auto problem = check(options)) return {std::nullopt, *problem};
    }
    if (auto problem = checkDateOptions(options, datesGiven)) return {std::nullopt, *problem};
    if (options.encoding == TextEncoding::Ansi) {
        options.dates.venue = venue;
    } else if (auto ansi = utf8ToAnsi(venue)) {
        options.dates.venue = std::move(*ansi);
    } else {
        return {std::nullopt, "--venue: not UTF-8, or a character that windows-1251 cannot hold"};
    }
    return {options, {}};
}

}  // namespace trz
