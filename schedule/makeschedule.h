#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "randomsource.h"
#include "schedule.h"
#include "support/status.h"
#include "support/stringlist.h"

namespace trz {

// The two check boxes, read once when the Generate command starts.
struct ScheduleOptions {
    bool TwoRounds = false;   // "Два круга"
    bool HtmlExport = false;  // "Экспорт в HTML"
    DrawMode Draw = DrawMode::Random;
};

// Asked once the page is built: the name the user confirmed, or nothing when cancelled.
using AskPageFileName = std::function<std::optional<std::string>()>;

// One generation: builds schedule from the team names (GenerateTours), appends the listing to
// Listing, and with HtmlExport builds the page, asks for a file name and writes the page there
// with ".HTML" appended by the default-extension rule. The order is fixed: listing, page,
// question, file. Returns the page's write failure, if any; a cancelled question is no failure.
Status MakeSchedule(const std::vector<std::string>& names, const ScheduleOptions& options,
                    RandomSource& random, TSchedule& schedule, StringList& Listing,
                    const AskPageFileName& askPageFileName);

}  // namespace trz
