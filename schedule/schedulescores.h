#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "generatedschedule.h"
#include "seasongames.h"

namespace trz {

// The games of a generated schedule as a season's (seasonOfSchedule's order: game i is line i of
// the CSV export), with only their scores stored: 8 bytes a game. The sides of a game are worked
// out from the draw when it is read; teams index the drawn order without the bye.
class ScheduleScores final : public SeasonGames {
public:
    // All games not played.
    explicit ScheduleScores(std::shared_ptr<const GeneratedSchedule> schedule);

    std::size_t size() const override { return scores_.size() / 2; }
    SeasonGame at(std::size_t i) const override;

    // The scores of game i: -1 for none.
    void setScores(std::size_t i, std::int32_t first, std::int32_t second);
    // Every game not played.
    void clear();

    const GeneratedSchedule& schedule() const { return *schedule_; }
    const std::shared_ptr<const GeneratedSchedule>& scheduleShared() const { return schedule_; }

private:
    std::shared_ptr<const GeneratedSchedule> schedule_;
    std::vector<std::int32_t> scores_;  // first, second for each game
};

}  // namespace trz
