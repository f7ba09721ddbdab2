#include "resultsfile.h"

#include "support/textfile.h"

namespace trz {

ResultsFile readResultsFile(const std::string& path, bool keepPlaces) {
    ResultsFile file;
    ResultsReader reader(keepPlaces);
    // A refusal ends the reading: what follows need not be read, nor waited for.
    file.status = readInPieces(path, [&](std::string_view piece) { return reader.feed(piece); });
    if (!file.status.ok()) return file;
    file.error = reader.finish();
    if (!file.error) file.season = reader.takeSeason();
    return file;
}

}  // namespace trz
