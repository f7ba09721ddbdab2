// Fuzz target over trz-cli: its option parser, its text and team list input, its exports, the
// calendar's options and the standings of a results file. An input is a command line and what
// standard input holds: the lines before the first empty line are the arguments, one a line; the
// rest is standard input. Every input file (the team list, the results file) is read from
// standard input and every output goes to standard output, so nothing outside the fuzzer's own
// streams is read or written; a draw without --seed or --keep-order is given seed 1, so that a
// run can be repeated.
//
// Properties checked on every input:
// - a usage error says what is wrong on one line;
// - a refused input names a line it has (a team list may name the line after its last, where
//   its geometry line is missing), and text is refused only with its line;
// - no accepted name holds a control character: the listing shows each name of two or more
//   teams, and holds none but its line ends;
// - the CSV, the JSON and the calendar are valid UTF-8 whatever the input's encoding;
// - asking for an export leaves the listing as it is; an export is refused only for dates past
//   what it can write (a usage error), a calendar without games or a results file whose team
//   names cannot be told apart;
// - the standings: a refused results file names a line it has, the table's text holds no
//   control character but its line ends, and its CSV and JSON are UTF-8.
// A broken property aborts, which the fuzzer reports like a crash.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/clioptions.h"
#include "cli/clirun.h"

namespace {

using namespace trz;

// Past this many lines of input a run writes a listing of hundreds of thousands of lines: slow
// for a fuzzer, and nothing a shorter input cannot reach.
constexpr std::size_t kMaxInputLines = 48;
constexpr std::size_t kMaxArguments = 24;

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

struct Run {
    int status = 0;
    std::string out;
    std::string err;
};

Run run(const CliOptions& options, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    Run result;
    result.status = runCli(options, in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// Whether the bytes are UTF-8 as RFC 3629 has it: no overlong form, no surrogate, nothing past
// U+10FFFF. The code points go to codePoints when it is given.
bool isUtf8(std::string_view bytes, std::vector<char32_t>* codePoints = nullptr) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        char32_t code = lead;
        char32_t least = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (codePoints) codePoints->push_back(code);
        i += length;
    }
    return true;
}

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// The lines of the input as the readers count them: CR LF, CR and LF each end one, and a last
// line without an end counts. Text with a UTF-16 byte-order mark, read as UTF-16 (no encoding
// given), is counted in 16-bit units.
std::size_t lineCount(std::string_view input, bool utf16Allowed) {
    const bool utf16 = utf16Allowed && input.size() >= 2 &&
                       (input.substr(0, 2) == "\xFF\xFE" || input.substr(0, 2) == "\xFE\xFF");
    std::vector<std::uint32_t> units;
    if (utf16) {
        const bool bigEndian = input[0] == '\xFE';
        for (std::size_t i = 2; i < input.size(); i += 2) {
            const auto first = static_cast<unsigned char>(input[i]);
            const auto second = i + 1 < input.size() ? static_cast<unsigned char>(input[i + 1]) : 0;
            units.push_back(bigEndian ? std::uint32_t(first << 8 | second)
                                      : std::uint32_t(second << 8 | first));
        }
    } else {
        for (char c : input) units.push_back(static_cast<unsigned char>(c));
    }
    std::size_t lines = 0;
    bool open = false;  // the current line has something in it
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == '\r' || units[i] == '\n') {
            if (units[i] == '\r' && i + 1 < units.size() && units[i + 1] == '\n') ++i;
            ++lines;
            open = false;
        } else {
            open = true;
        }
    }
    return lines + (open ? 1 : 0);
}

// Splits the fuzzer's bytes into arguments and standard input; nothing for a command line no
// program could be given (an argument with a NUL byte) or one too long to be worth running.
std::optional<std::vector<std::string>> splitInput(std::string_view data, std::string& input) {
    std::vector<std::string> arguments;
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        const std::string_view line = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
        if (line.empty()) break;
        if (line.find('\0') != std::string_view::npos) return std::nullopt;
        arguments.emplace_back(line);
        if (arguments.size() > kMaxArguments) return std::nullopt;
    }
    input.assign(data);
    return arguments;
}

void checkRefusal(const Run& run, const std::string& input, bool teamList, bool utf16Allowed) {
    // The refusal is a line of its own, whatever else standard error holds (a seed, say).
    static const std::regex kLine(
        "(^|\n)trz-cli: standard input: (not a team list: )?line ([0-9]+): ");
    std::smatch match;
    const bool namesLine = std::regex_search(run.err, match, kLine);
    if (!teamList) {
        require(namesLine, "a refused text does not name its line");
    }
    if (!namesLine) return;
    const std::size_t line = std::stoul(match[3].str());
    const std::size_t lines = lineCount(input, !teamList && utf16Allowed);
    require(line >= 1, "a refusal names line 0");
    require(line <= lines + (teamList ? 1 : 0), "a refusal names a line the input does not have");
}

// A name from a text is refused with a control character; a team list's names are the file's
// bytes, written as they are to a file or a pipe (only a terminal sees them escaped).
void checkListing(const std::string& listing, TextEncoding encoding, bool teamList = false) {
    if (encoding == TextEncoding::Utf8) {
        std::vector<char32_t> codePoints;
        require(isUtf8(listing, &codePoints), "the UTF-8 listing is not UTF-8");
        if (teamList) return;
        for (char32_t code : codePoints) {
            require(!isControl(code) || code == '\r' || code == '\n',
                    "an accepted name holds a control character");
        }
        return;
    }
    if (teamList) return;
    for (char c : listing) {
        const auto byte = static_cast<unsigned char>(c);
        require(!(byte < 0x20 || byte == 0x7F) || c == '\r' || c == '\n',
                "an accepted name holds a control character");
    }
}

// The outputs a run can write besides the listing or the table, each a member of the options.
using Target = std::string CliOptions::*;
constexpr Target kScheduleExports[] = {&CliOptions::csv, &CliOptions::json, &CliOptions::ics,
                                       &CliOptions::resultsCsv};
constexpr Target kStandingsExports[] = {&CliOptions::standingsCsv, &CliOptions::standingsJson,
                                        &CliOptions::standingsHtml};

// Whether an export was refused for what it is allowed to refuse.
bool exportMayRefuse(const CliOptions& one, const Run& run) {
    if (!run.out.empty()) return false;
    // Dates past the year 9999 are refused before anything is written.
    if (run.status == 2) return true;
    if (run.status != 1) return false;
    if (!one.ics.empty() && run.err.find("the schedule has no games") != std::string::npos) {
        return true;
    }
    return !one.resultsCsv.empty() &&
           run.err.find("a results file needs a distinct name") != std::string::npos;
}

// Each export asked for, alone before the listing (or the table): it must leave that as it is,
// and be UTF-8 (the page is in the text's encoding).
template <std::size_t N>
void checkExports(const CliOptions& options, const std::string& input, const std::string& listing,
                  const Target (&exports)[N]) {
    for (Target chosen : exports) {
        if ((options.*chosen).empty()) continue;
        CliOptions one = options;
        one.html.clear();
        for (Target other : exports) (one.*other).clear();
        one.*chosen = "-";
        const Run run = ::run(one, input);
        if (run.status != 0) {
            require(exportMayRefuse(one, run), "an export failed for no reason it may have");
            continue;
        }
        require(run.out.size() >= listing.size() &&
                    run.out.compare(run.out.size() - listing.size(), listing.size(), listing) == 0,
                "an export changed the listing after it");
        if (chosen == &CliOptions::standingsHtml) continue;
        require(isUtf8(std::string_view(run.out).substr(0, run.out.size() - listing.size())),
                "an export is not UTF-8");
    }
}

// Every file the options name becomes one of the fuzzer's own streams: the input standard
// input, every output standard output.
void mapToStreams(CliOptions& options) {
    options.input = "-";
    if (!options.standings.empty()) options.standings = "-";
    options.output.clear();
    options.terminalOutput = false;
    for (Target target : {&CliOptions::html, &CliOptions::csv, &CliOptions::json, &CliOptions::ics,
                          &CliOptions::resultsCsv, &CliOptions::standingsCsv,
                          &CliOptions::standingsJson, &CliOptions::standingsHtml}) {
        if (!(options.*target).empty()) options.*target = "-";
    }
}

// A copy of the options with no output but the listing or the table.
CliOptions withoutExports(CliOptions options) {
    options.html.clear();
    for (Target target : kScheduleExports) (options.*target).clear();
    for (Target target : kStandingsExports) (options.*target).clear();
    return options;
}

void checkStandings(const CliOptions& options, const std::string& input) {
    const Run table = run(withoutExports(options), input);
    if (table.status != 0) {
        require(table.status == 1 && table.out.empty(), "a refused results file wrote a table");
        static const std::regex kLine("^trz-cli: standard input: line ([0-9]+): [^\n]+\n$");
        std::smatch match;
        require(std::regex_match(table.err, match, kLine),
                "a refused results file does not name its line on one line");
        const std::size_t line = std::stoul(match[1].str());
        require(line >= 1 && line <= std::max<std::size_t>(lineCount(input, false), 1),
                "a refusal names a line the results file does not have");
        std::vector<char32_t> codePoints;
        require(isUtf8(table.err, &codePoints), "a refusal is not UTF-8");
        for (std::size_t i = 0; i + 1 < codePoints.size(); ++i) {
            require(!isControl(codePoints[i]), "a refusal holds a control character");
        }
        return;
    }
    checkListing(table.out, options.encoding);
    checkExports(options, input, table.out, kStandingsExports);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input;
    const auto arguments =
        splitInput(std::string_view(reinterpret_cast<const char*>(data), size), input);
    if (!arguments || lineCount(input, false) > kMaxInputLines ||
        lineCount(input, true) > kMaxInputLines) {
        return 0;
    }

    const CliParse parse = parseCliArguments(*arguments, TextEncoding::Utf8);
    if (!parse.ok()) {
        const std::string reason = parse.status.message();
        require(!reason.empty(), "a usage error without its reason");
        require(reason.find('\n') == std::string::npos, "a usage error of more than one line");
        return 0;
    }
    CliOptions options = parse.value;
    if (options.help || options.version) return 0;
    // --robinx plans a RobinX instance, for as long as its time limit: not this target's input.
    if (!options.robinx.empty()) return 0;

    // Everything through the streams: the team file or the results file is standard input, and
    // the listing or the table goes to standard output after the exports.
    const bool teamList = options.format == InputFormat::TeamList;
    mapToStreams(options);
    if (!options.standings.empty()) {
        checkStandings(options, input);
        return 0;
    }
    if (!options.keepOrder && !options.seed) options.seed = 1;

    const Run listing = run(withoutExports(options), input);
    if (listing.status != 0) {
        require(listing.status == 1 && listing.out.empty(), "a refused input wrote a listing");
        checkRefusal(listing, input, teamList, !options.encodingGiven);
        return 0;
    }
    checkListing(listing.out, options.encoding, teamList);
    checkExports(options, input, listing.out, kScheduleExports);
    return 0;
}
