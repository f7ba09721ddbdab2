#include "calendarplan.h"

#include <algorithm>

namespace trz {
namespace {

using namespace std::chrono;

constexpr local_days kLastDay{year_month_day{year(9999), December, day(31)}};

std::string daysText(std::int32_t n) {
    return std::to_string(n) + (n == 1 ? " day" : " days");
}

}  // namespace

std::string describeCalendarProblem(const CalendarProblem& problem) {
    const std::string which =
        "tour " + std::to_string(problem.tour) + " of round " + std::to_string(problem.round);
    if (problem.kind == CalendarProblem::Kind::PastLastDay) {
        return which + " would be played after the year 9999";
    }
    return "a tour needs " + daysText(problem.daysNeeded) + " (" + std::to_string(problem.games) +
           " games, " + std::to_string(problem.places) +
           " places a day, days off stepped over), but the tours are " +
           daysText(problem.daysApart) + " apart (" + which +
           " reaches the next): give more start times or venues, or more days between tours";
}

CalendarPlan::CalendarPlan(const ExportOptions& options, const ScheduleShape& shape)
    : shape_(shape),
      slots_(options.startTimes),
      venueCount_(std::max<std::int32_t>(1, std::int32_t(options.venues.size()))),
      everyDays_(options.everyDays),
      dated_(options.startDate.has_value()) {
    places_ = std::int32_t(slots_.size()) * venueCount_;
    const std::int32_t games = std::max<std::int32_t>(shape_.gamesPerTour, 0);
    daysPerTour_ = places_ == 1 ? 1 : std::max<std::int32_t>(1, (games + places_ - 1) / places_);

    for (const DaySpan& span : options.daysOff) {
        daysOff_.emplace_back(local_days(span.from), local_days(span.to));
    }
    std::sort(daysOff_.begin(), daysOff_.end());
    // Merge overlapping and touching stretches, so a day is looked up in one of them.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < daysOff_.size(); ++i) {
        if (kept > 0 && daysOff_[i].first <= daysOff_[kept - 1].second + days(1)) {
            daysOff_[kept - 1].second = std::max(daysOff_[kept - 1].second, daysOff_[i].second);
        } else {
            daysOff_[kept++] = daysOff_[i];
        }
    }
    daysOff_.resize(kept);

    // Without dates every tour needs the same days; with them, planDates looks at each tour's
    // real days (a day off can move the next tour further away).
    if (!dated_ && daysPerTour_ > everyDays_ && shape_.rounds * shape_.tourCount > 1) {
        problem_ = CalendarProblem{
            CalendarProblem::Kind::TourTooLong, 1, 1, daysPerTour_, everyDays_, games, places_};
        return;
    }
    if (dated_) planDates(options);
}

bool CalendarPlan::isDayOff(local_days day) const {
    // The last stretch starting on or before day.
    auto after = std::upper_bound(daysOff_.begin(), daysOff_.end(), day,
                                  [](local_days d, const auto& span) { return d < span.first; });
    return after != daysOff_.begin() && day <= std::prev(after)->second;
}

local_days CalendarPlan::nextPlayingDay(local_days day) const {
    day += days(1);
    auto after = std::upper_bound(daysOff_.begin(), daysOff_.end(), day,
                                  [](local_days d, const auto& span) { return d < span.first; });
    if (after != daysOff_.begin() && day <= std::prev(after)->second) {
        day = std::prev(after)->second + days(1);  // stretches are merged: this one is free
    }
    return day;
}

void CalendarPlan::planDates(const ExportOptions& options) {
    const std::int32_t total = shape_.rounds * shape_.tourCount;
    tourDates_.reserve(std::size_t(total));
    const minutes lastEnd = slots_.back() + minutes(options.durationMinutes);
    local_days date(*options.startDate);
    auto pastLastDay = [&](std::int32_t k) {
        problem_ = CalendarProblem{CalendarProblem::Kind::PastLastDay, k / shape_.tourCount + 1,
                                   k % shape_.tourCount + 1};
    };
    for (std::int32_t k = 0; k < total; ++k) {
        if (k > 0) date = tourDates_.back() + days(everyDays_);
        // A tour on a day off moves on by the days between tours.
        while (date <= kLastDay && isDayOff(date)) date += days(everyDays_);
        if (date > kLastDay) return pastLastDay(k);
        tourDates_.push_back(date);
    }
    // Each tour's last playing day must come before the next tour's date.
    for (std::int32_t k = 0; k < total; ++k) {
        local_days last = tourDates_[std::size_t(k)];
        for (std::int32_t d = 1; d < daysPerTour_ && last <= kLastDay; ++d) {
            last = nextPlayingDay(last);
        }
        if (k + 1 < total && last >= tourDates_[std::size_t(k) + 1]) {
            const std::int32_t games = std::max<std::int32_t>(shape_.gamesPerTour, 0);
            problem_ = CalendarProblem{
                CalendarProblem::Kind::TourTooLong,
                k / shape_.tourCount + 1,
                k % shape_.tourCount + 1,
                std::int32_t((last - tourDates_[std::size_t(k)]).count()) + 1,
                std::int32_t((tourDates_[std::size_t(k) + 1] - tourDates_[std::size_t(k)]).count()),
                games,
                places_};
            return;
        }
        if (k + 1 == total && (last > kLastDay || (last == kLastDay && lastEnd >= days(1)))) {
            return pastLastDay(k);
        }
    }
}

std::int32_t CalendarPlan::position(std::int32_t center, std::int32_t game) const {
    const std::int32_t games = shape_.gamesPerTour;
    if (!shape_.fixedTeam || games < 2) return game;
    const std::int32_t ring = 2 * games - 1;
    std::int32_t q = std::int32_t((2 * std::int64_t(center)) % ring);
    if (q >= games) q = ring - q;
    if (game == 0) return q;
    return game == q ? 0 : game;
}

CalendarPlan::Tour CalendarPlan::tour(std::int32_t k, std::int32_t center) const {
    Tour tour;
    tour.plan_ = this;
    tour.center_ = center;
    if (!dated_) return tour;
    local_days day = tourDates_[std::size_t(k)];
    tour.days_.reserve(std::size_t(daysPerTour_));
    tour.days_.push_back(day);
    for (std::int32_t d = 1; d < daysPerTour_; ++d) {
        day = nextPlayingDay(day);
        tour.days_.push_back(day);
    }
    return tour;
}

CalendarPlan::Game CalendarPlan::Tour::game(std::int32_t game) const {
    const CalendarPlan& plan = *plan_;
    Game result;
    if (plan.places_ > 1) {
        const std::int32_t k = plan.position(center_, game);
        const std::int32_t place = k % plan.places_;
        result.dayInTour = k / plan.places_;
        result.slot = place / plan.venueCount_;
        result.venue = place % plan.venueCount_;
    }
    result.start = plan.slots_[std::size_t(result.slot)];
    if (!days_.empty()) result.day = days_[std::size_t(result.dayInTour)];
    return result;
}

}  // namespace trz
