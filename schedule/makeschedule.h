#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generatedschedule.h"
#include "randomsource.h"
#include "support/status.h"

namespace trz {

// The two check boxes, read once when the Generate command starts.
struct ScheduleOptions {
    std::int32_t rounds = 1;  // 2 with "Два круга" ticked; at most kMaxRounds
    bool htmlExport = false;  // "Экспорт в HTML"
    DrawMode drawMode = DrawMode::Random;
};

// Asked once the schedule is made: the name the user confirmed, or nothing when cancelled.
using AskPageFileName = std::function<std::optional<std::string>(const GeneratedSchedule&)>;

// What one generation gives: the schedule, and the page's write failure, if any (a cancelled
// question is no failure).
struct GenerateResult {
    GeneratedSchedule schedule;
    Status pageStatus;
};

// One generation: draws and makes the schedule of the team names, and with htmlExport asks for
// a file name and streams the page there with ".HTML" appended by the default-extension rule.
// The order is fixed: schedule (and so its listing), question, file.
GenerateResult makeSchedule(const std::vector<std::string>& names, const ScheduleOptions& options,
                            RandomSource& random, const AskPageFileName& askPageFileName);

}  // namespace trz
