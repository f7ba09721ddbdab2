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
    bool twoRounds = false;   // "Два круга"
    bool htmlExport = false;  // "Экспорт в HTML"
    DrawMode drawMode = DrawMode::Random;
};

// Asked once the page is built: the name the user confirmed, or nothing when cancelled.
using AskPageFileName = std::function<std::optional<std::string>()>;

// One generation: builds schedule from the team names (generateTours), appends the listing to
// Listing, and with htmlExport builds the page, asks for a file name and writes the page there
// with ".HTML" appended by the default-extension rule. The order is fixed: listing, page,
// question, file. Returns the page's write failure, if any; a cancelled question is no failure.
Status makeSchedule(const std::vector<std::string>& names, const ScheduleOptions& options,
                    RandomSource& random, Schedule& schedule, StringList& listing,
                    const AskPageFileName& askPageFileName);

}  // namespace trz
