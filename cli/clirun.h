#pragma once

#include <iosfwd>

#include "clioptions.h"

namespace trz {

// Runs one command line: reads the teams, generates, and writes the outputs asked for in a fixed
// order: the page, the CSV, the JSON, the calendar, then the listing, each to its file or, for
// "-" (and for the listing without a file), to out. Every file is replaced atomically; on an
// error nothing more is written and one line goes to err (after the "seed N" line --show-seed
// asks for). Returns the exit status: 0 success, 1 an input or output error, 2 a usage error
// found before anything is written: two outputs that are one file, an output that is the team
// list, or export dates that cannot cover the schedule (past the year 9999).
int runCli(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace trz
