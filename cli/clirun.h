#pragma once

#include <iosfwd>

#include "clioptions.h"

namespace trz {

// Runs one command line: reads the teams, generates, writes the page (when asked) and then the
// listing, each to its file or, for none or "-", to out. Every file is replaced atomically; on an
// error nothing more is written and one line goes to err (after the "seed N" line --show-seed
// asks for). Returns the exit status: 0 success, 1 an input or output error.
int runCli(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace trz
