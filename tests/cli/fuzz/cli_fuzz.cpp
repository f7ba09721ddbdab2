// Fuzz target over trz-cli: its option parser, its text and team list input and its exports.
// An input is a command line and what standard input holds: the lines before the first empty
// line are the arguments, one a line; the rest is standard input. Every input file is read from
// standard input and every output goes to standard output, so nothing touches the disk; a draw
// without --seed or --keep-order is given seed 1, so that a run can be repeated.
//
// Properties checked on every input:
// - a usage error says what is wrong on one line;
// - a refused input names a line it has (a team list may name the line after its last, where
//   its geometry line is missing), and text is refused only with its line;
// - no accepted name holds a control character: the listing shows each name of two or more
//   teams, and holds none but its line ends;
// - the CSV, the JSON and the calendar are valid UTF-8 whatever the input's encoding;
// - asking for an export leaves the listing as it is.
// A broken property aborts, which the fuzzer reports like a crash.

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
// line without an end counts. Text with a UTF-16 byte-order mark is counted in 16-bit units.
std::size_t lineCount(std::string_view input, bool teamList) {
    const bool utf16 = !teamList && input.size() >= 2 &&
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

void checkRefusal(const Run& run, const std::string& input, bool teamList) {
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
    const std::size_t lines = lineCount(input, teamList);
    require(line >= 1, "a refusal names line 0");
    require(line <= lines + (teamList ? 1 : 0), "a refusal names a line the input does not have");
}

void checkListing(const std::string& listing, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        std::vector<char32_t> codePoints;
        require(isUtf8(listing, &codePoints), "the UTF-8 listing is not UTF-8");
        for (char32_t code : codePoints) {
            require(!isControl(code) || code == '\r' || code == '\n',
                    "an accepted name holds a control character");
        }
        return;
    }
    for (char c : listing) {
        const auto byte = static_cast<unsigned char>(c);
        require(!(byte < 0x20 || byte == 0x7F) || c == '\r' || c == '\n',
                "an accepted name holds a control character");
    }
}

void checkExports(const CliOptions& options, const std::string& input, const std::string& listing) {
    std::string CliOptions::*const exports[] = {&CliOptions::csv, &CliOptions::json,
                                                &CliOptions::ics};
    for (std::string CliOptions::*const chosen : exports) {
        if ((options.*chosen).empty()) continue;
        CliOptions one = options;
        one.html.clear();
        for (std::string CliOptions::*const other : exports) (one.*other).clear();
        one.*chosen = "-";
        const Run run = ::run(one, input);
        if (run.status != 0) {
            // Dates past the year 9999 are refused before anything is written.
            require(run.status == 2 && run.out.empty(), "an export failed without a usage error");
            continue;
        }
        require(run.out.size() >= listing.size() &&
                    run.out.compare(run.out.size() - listing.size(), listing.size(), listing) == 0,
                "an export changed the listing after it");
        require(isUtf8(std::string_view(run.out).substr(0, run.out.size() - listing.size())),
                "an export is not UTF-8");
    }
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

    // Everything through the streams: the team file is standard input, and the listing goes to
    // standard output after the exports.
    const bool teamList = options.format == InputFormat::TeamList;
    options.input = "-";
    options.output.clear();
    for (std::string* target : {&options.html, &options.csv, &options.json, &options.ics}) {
        if (!target->empty()) *target = "-";
    }
    if (!options.keepOrder && !options.seed) options.seed = 1;

    CliOptions listingOnly = options;
    listingOnly.html.clear();
    listingOnly.csv.clear();
    listingOnly.json.clear();
    listingOnly.ics.clear();
    const Run listing = run(listingOnly, input);
    if (listing.status != 0) {
        require(listing.status == 1 && listing.out.empty(), "a refused input wrote a listing");
        checkRefusal(listing, input, teamList);
        return 0;
    }
    checkListing(listing.out, options.encoding);
    checkExports(options, input, listing.out);
    return 0;
}
