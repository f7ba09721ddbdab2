#pragma once

#include <iosfwd>

#include "clioptions.h"

namespace trz {

// --robinx: reads the RobinX instance and describes it, or with --plan plans it and writes the
// summary (and the solution file asked for). The summary goes to out, or to err when the
// solution goes to standard output. Returns the exit status: 0 planned (or described), 1 a file
// that cannot be read or written, a broken instance (its line named), hard constraints that
// cannot hold together (the conflicting ones named in English) or no plan within the time.
int runPlanning(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace trz
