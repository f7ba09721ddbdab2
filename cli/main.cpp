// trz-cli: the schedule composer for scripts and servers, on the same engine as the program.
#include <iostream>
#include <string>
#include <vector>

#include "clioptions.h"
#include "clirun.h"
#include "version.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const trz::CliParse parse = trz::parseCliArguments(arguments);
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
