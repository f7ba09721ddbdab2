#include "clioptions.h"

#include <charconv>

namespace trz {
namespace {

std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string cliUsage() {
    return "Usage: trz-cli [options] TEAMS\n"
           "Composes the schedule of a round-robin competition from a list of teams.\n"
           "\n"
           "TEAMS is a team list file (.trz), a text file with one team name per line,\n"
           "or - for standard input (read as one name per line).\n"
           "\n"
           "Options:\n"
           "  -o, --output FILE    write the listing to FILE instead of standard output\n"
           "      --html FILE      also write the schedule as an HTML page to FILE\n"
           "      --two-rounds     list the schedule twice, the second round with sides swapped\n"
           "      --seed N         start the draw from the 32-bit state N (reproducible)\n"
           "      --keep-order     no draw: pair the teams in the order given\n"
           "      --encoding ENC   windows-1251 (default) or utf-8, for reading and writing\n"
           "      --format FMT     trz or text; by default .trz files are team lists\n"
           "  -h, --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 on an input or output error, 2 on a usage error.\n";
}

CliParse parseCliArguments(const std::vector<std::string>& arguments) {
    CliOptions options;
    bool haveInput = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size()) return false;
            into = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--two-rounds") {
            options.twoRounds = true;
        } else if (arg == "--keep-order") {
            options.keepOrder = true;
        } else if (arg == "-o" || arg == "--output") {
            if (!value(options.output) || options.output.empty()) {
                return {std::nullopt, arg + " needs a file name"};
            }
        } else if (arg == "--html") {
            if (!value(options.html) || options.html.empty()) {
                return {std::nullopt, "--html needs a file name"};
            }
        } else if (arg == "--seed") {
            if (!value(text)) return {std::nullopt, "--seed needs a number"};
            options.seed = parseSeed(text);
            if (!options.seed) {
                return {std::nullopt,
                        "--seed takes a whole number from 0 to 4294967295, not '" + text + "'"};
            }
        } else if (arg == "--encoding") {
            if (!value(text)) return {std::nullopt, "--encoding needs windows-1251 or utf-8"};
            if (text == "utf-8" || text == "UTF-8" || text == "utf8") {
                options.encoding = TextEncoding::Utf8;
            } else if (text == "windows-1251" || text == "cp1251") {
                options.encoding = TextEncoding::Ansi;
            } else {
                return {std::nullopt, "unknown encoding '" + text + "' (windows-1251 or utf-8)"};
            }
        } else if (arg == "--format") {
            if (!value(text)) return {std::nullopt, "--format needs trz or text"};
            if (text == "trz") {
                options.format = InputFormat::TeamList;
            } else if (text == "text") {
                options.format = InputFormat::PlainText;
            } else {
                return {std::nullopt, "unknown format '" + text + "' (trz or text)"};
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return {std::nullopt, "unknown option '" + arg + "'"};
        } else if (haveInput) {
            return {std::nullopt, "only one team list can be given, not also '" + arg + "'"};
        } else {
            options.input = arg;
            haveInput = true;
        }
    }
    if (options.help || options.version) return {options, {}};
    if (!haveInput)
        return {std::nullopt, "no team list given (a file name, or - for standard input)"};
    if (options.seed && options.keepOrder) {
        return {std::nullopt,
                "--seed and --keep-order exclude each other: --keep-order makes no draw"};
    }
    return {options, {}};
}

}  // namespace trz
