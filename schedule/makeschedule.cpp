#include "makeschedule.h"

#include "htmlpage.h"
#include "listing.h"
#include "support/defaultextension.h"
#include "support/textfile.h"

namespace trz {

Status makeSchedule(const std::vector<std::string>& names, const ScheduleOptions& options,
                    RandomSource& random, Schedule& schedule, StringList& listing,
                    const AskPageFileName& askPageFileName) {
    generateTours(names, random, options.drawMode, schedule);
    appendListing(schedule, options.twoRounds, listing);
    if (!options.htmlExport) return Status::success();

    // The page exists only for this call, whether or not it is saved.
    const StringList HtmlPage = buildHtmlPage(schedule, options.twoRounds);
    const std::optional<std::string> chosen = askPageFileName ? askPageFileName() : std::nullopt;
    if (!chosen) return Status::success();
    return writeStringList(applyDefaultExtension(*chosen, ".HTML"), HtmlPage);
}

}  // namespace trz
