#include "makeschedule.h"

#include "htmlpage.h"
#include "listing.h"
#include "support/defaultextension.h"
#include "support/textfile.h"

namespace trz {

Status MakeSchedule(const std::vector<std::string>& names, const ScheduleOptions& options,
                    RandomSource& random, TSchedule& schedule, StringList& Listing,
                    const AskPageFileName& askPageFileName) {
    GenerateTours(names, random, options.Draw, schedule);
    AppendListing(schedule, options.TwoRounds, Listing);
    if (!options.HtmlExport) return Status::Ok();

    // The page exists only for this call, whether or not it is saved.
    const StringList HtmlPage = BuildHtmlPage(schedule, options.TwoRounds);
    const std::optional<std::string> chosen = askPageFileName ? askPageFileName() : std::nullopt;
    if (!chosen) return Status::Ok();
    return writeStringList(applyDefaultExtension(*chosen, ".HTML"), HtmlPage);
}

}  // namespace trz
