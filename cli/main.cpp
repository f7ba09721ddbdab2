// trz-cli: the schedule composer for scripts and servers, on the same engine as the program.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "clioptions.h"
#include "clirun.h"
#include "version.h"

namespace {

int run(int argc, char** argv) {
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
        std::cout << trz::kVersion << "\n";
        return 0;
    }
    return trz::runCli(*parse.options, std::cin, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // Past the file-size limit a write then fails with "File too large" and is reported like any
    // other write error, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    // An input too big for memory (a huge file, /dev/zero) is an error like any other, not a
    // crash: whatever was being built is freed on the way out here.
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    std::cout.flush();
    std::cerr << "trz-cli: out of memory\n";
    return 1;
}
