// trz-cli: the schedule composer for scripts and servers, on the same engine as the program.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "clioptions.h"
#include "clirun.h"

int main(int argc, char** argv) {
    // Past the file-size limit a write then fails with "File too large" and is reported like any
    // other write error, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Text follows the locale, as other command-line tools' text does.
    const trz::TextEncoding encoding =
        trz::localeEncoding(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
    const trz::CliParse parse = trz::parseCliArguments(arguments, encoding);
    if (!parse.options) {
        std::cerr << "trz-cli: " << parse.error << "\nTry 'trz-cli --help'.\n";
        return 2;
    }
    if (parse.options->help) {
        std::cout << trz::cliUsage();
        return 0;
    }
    if (parse.options->version) {
        std::cout << "1.1\n";
        return 0;
    }
    return trz::runCli(*parse.options, std::cin, std::cout, std::cerr);
}
