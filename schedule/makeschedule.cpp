#include "makeschedule.h"

#include "htmlpage.h"
#include "support/defaultextension.h"
#include "support/textfile.h"

namespace trz {

namespace {

// The page goes out as it is formatted, into a file that replaces the old one only when whole.
Status writePage(const std::string& path, const GeneratedSchedule& schedule) {
    // A failed write is the file's to report: the status names the path and the reason.
    return writeStreamed(path, [&](TextLineWriter& page) { return writeHtmlPage(schedule, page); });
}

}  // namespace

GenerateResult makeSchedule(const std::vector<std::string>& names, const ScheduleOptions& options,
                            RandomSource& random, const AskPageFileName& askPageFileName) {
    GenerateResult result{
        GeneratedSchedule(RoundRobin(names, random, options.drawMode), options.rounds),
        Status::success()};
    if (!options.htmlExport) return result;
    const std::optional<std::string> chosen =
        askPageFileName ? askPageFileName(result.schedule) : std::nullopt;
    if (chosen)
        result.pageStatus = writePage(applyDefaultExtension(*chosen, ".HTML"), result.schedule);
    return result;
}

}  // namespace trz
