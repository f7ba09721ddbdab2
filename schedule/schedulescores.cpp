#include "schedulescores.h"

#include <algorithm>

#include "seasonschedule.h"

namespace trz {

ScheduleScores::ScheduleScores(std::shared_ptr<const GeneratedSchedule> schedule)
    : schedule_(std::move(schedule)), scores_(2 * scheduleGameCount(*schedule_), -1) {}

SeasonGame ScheduleScores::at(std::size_t i) const {
    const GamePlace place = scheduleGamePlace(*schedule_, i);
    const GameStep step = schedule_->game(place.round, place.tour - 1, place.game - 1);
    return {std::uint32_t(step.firstPlace), std::uint32_t(step.secondPlace), scores_[2 * i],
            scores_[2 * i + 1]};
}

void ScheduleScores::setScores(std::size_t i, std::int32_t first, std::int32_t second) {
    scores_[2 * i] = first;
    scores_[2 * i + 1] = second;
}

void ScheduleScores::clear() {
    std::fill(scores_.begin(), scores_.end(), -1);
}

}  // namespace trz
