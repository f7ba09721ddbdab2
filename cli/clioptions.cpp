#include "clioptions.h"

#include <cctype>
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

std::string lowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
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
           "      --two-rounds     list the schedule twice, the second round with sides swapped\n"
           "      --seed N         start the draw from the 32-bit state N (reproducible)\n"
           "      --show-seed      print the draw's seed to standard error as 'seed N'\n"
           "      --keep-order     no draw: pair the teams in the order given; the last\n"
           "                       team, or the bye for an odd number, is the pivot\n"
           "      --encoding ENC   utf-8 or windows-1251 (also utf8, cp1251), for reading\n"
           "                       text and for writing; a .trz team list is always read\n"
           "                       as windows-1251\n"
           "      --format FMT     trz or text; by default .trz files are team lists\n"
           "  -h, --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "\n"
           "The default encoding follows the locale: utf-8 when the first of LC_ALL,\n"
           "LC_CTYPE and LANG that is set and not empty names a UTF-8 locale,\n"
           "windows-1251 otherwise.\n"
           "A text that starts with a UTF-16 byte-order mark is read as UTF-16.\n"
           "\n"
           "Exit status: 0 on success, 1 on an input or output error, 2 on a usage error.\n";
}

CliParse parseCliArguments(const std::vector<std::string>& arguments,
                           TextEncoding defaultEncoding) {
    CliOptions options;
    options.encoding = defaultEncoding;
    bool haveInput = false;
    bool optionsEnded = false;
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
    if (options.html == "-" && (options.output.empty() || options.output == "-")) {
        return {std::nullopt,
                "the page and the listing cannot both go to standard output: with --html - "
                "give the listing a file with -o FILE"};
    }
    return {options, {}};
}

}  // namespace trz
