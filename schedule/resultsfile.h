#pragma once

#include <optional>
#include <string>

#include "results.h"
#include "support/status.h"

namespace trz {

// A results file read from its path. status is not ok when the file could not be opened or read
// (the system's reason); otherwise error says why its content was refused, and season holds
// what was read when neither is set.
struct ResultsFile {
    Status status = Status::success();
    std::optional<ResultsError> error;
    Season season;
};

// Reads the file in pieces through ResultsReader, so that memory follows the games read, never
// the file's size: a file that is one endless line, or a device that never ends, is refused at
// the row where the reader's limit is met. places are kept as ResultsReader(keepPlaces) keeps them.
ResultsFile readResultsFile(const std::string& path, bool keepPlaces = false);

}  // namespace trz
