#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trz {

enum class TextEncoding { Ansi, Utf8 };
enum class InputFormat { Auto, TeamList, PlainText };

struct CliOptions {
    std::string input;   // a file name, or "-" for standard input
    std::string output;  // empty: standard output
    std::string html;    // empty: no page
    bool twoRounds = false;
    bool keepOrder = false;
    std::optional<std::uint32_t> seed;
    TextEncoding encoding = TextEncoding::Ansi;
    InputFormat format = InputFormat::Auto;
    bool help = false;
    bool version = false;
};

struct CliParse {
    std::optional<CliOptions> options;  // nothing on a usage error
    std::string error;                  // one line saying what is wrong
};

// Reads the arguments after the program name. --help and --version need no input file.
CliParse parseCliArguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string cliUsage();

}  // namespace trz
