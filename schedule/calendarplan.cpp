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
      dated_(options.startDate.has_value()),
      sharedPlace_(!options.gamePlaces && options.venues.empty() && slots_.size() == 1) {
    places_ = std::int32_t(slots_.size()) * venueCount_;
    const std::int32_t games = std::max<std::int32_t>(shape_.gamesPerTour, 0);
    daysPerTour_ = sharedPlace_ ? 1 : std::max<std::int32_t>(1, (games + places_ - 1) / places_);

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
    if (problem_ || sharedPlace_ || places_ < 2 || !shape_.tours || games == 0) return;
    balancer_ = std::make_unique<PlaceBalancer>(shape_.tours->drawnCount(),
                                                std::int32_t(slots_.size()), venueCount_);
    if (std::int64_t(games) * shape_.tourCount * shape_.rounds <= kImprovedGames) placeSeason();
}

CalendarPlan::~CalendarPlan() = default;
CalendarPlan::CalendarPlan(CalendarPlan&&) noexcept = default;
CalendarPlan& CalendarPlan::operator=(CalendarPlan&&) noexcept = default;

void CalendarPlan::tourGames(std::int32_t k, std::vector<std::int32_t>& order,
                             std::vector<std::pair<std::int32_t, std::int32_t>>& games) const {
    const RoundRobin& tours = *shape_.tours;
    const std::int32_t t = k % shape_.tourCount;
    const std::int32_t center = tourCenter(tours, t);
    const std::size_t g = std::size_t(shape_.gamesPerTour);
    order.resize(g);
    games.resize(g);
    for (std::int32_t m = 0; m < shape_.gamesPerTour; ++m) {
        order[std::size_t(position(center, m))] = m;
    }
    const RoundRobin::TourSides sides = tours.tourSides(t);
    for (std::size_t q = 0; q < g; ++q) games[q] = {sides.first(order[q]), sides.second(order[q])};
}

void CalendarPlan::placeSeason() {
    const std::size_t g = std::size_t(shape_.gamesPerTour);
    const std::int32_t total = shape_.rounds * shape_.tourCount;
    std::vector<std::pair<std::int32_t, std::int32_t>> games(g * std::size_t(total)), tour;
    std::vector<std::int32_t> places(games.size()), order;
    std::vector<std::vector<std::int32_t>> orders;
    for (std::int32_t k = 0; k < total; ++k) {
        tourGames(k, order, tour);
        std::copy(tour.begin(), tour.end(), games.begin() + std::ptrdiff_t(g * std::size_t(k)));
        balancer_->placeTour(std::span(games).subspan(g * std::size_t(k), g),
                             std::span(places).subspan(g * std::size_t(k), g));
        orders.push_back(order);
    }
    balancer_->improve(games, places, shape_.gamesPerTour);
    // Kept by game, as writers ask for them.
    seasonPlaces_.resize(places.size());
    for (std::int32_t k = 0; k < total; ++k) {
        for (std::size_t q = 0; q < g; ++q) {
            seasonPlaces_[g * std::size_t(k) + std::size_t(orders[std::size_t(k)][q])] =
                places[g * std::size_t(k) + q];
        }
    }
}

void CalendarPlan::placeTour(std::int32_t k, std::vector<std::int32_t>& places) const {
    const std::size_t g = std::size_t(shape_.gamesPerTour);
    if (!seasonPlaces_.empty()) {
        const auto first = seasonPlaces_.begin() + std::ptrdiff_t(g * std::size_t(k));
        places.assign(first, first + std::ptrdiff_t(g));
        return;
    }
    // Each tour's places depend on all before it: a tour asked for again, or out of turn, is
    // placed again from the first.
    if (k < nextTour_) {
        *balancer_ =
            PlaceBalancer(shape_.tours->drawnCount(), std::int32_t(slots_.size()), venueCount_);
        nextTour_ = 0;
    }
    std::vector<std::int32_t> order, byOrder(g);
    std::vector<std::pair<std::int32_t, std::int32_t>> games;
    for (; nextTour_ <= k; ++nextTour_) {
        tourGames(nextTour_, order, games);
        balancer_->placeTour(games, byOrder);
    }
    places.resize(g);
    for (std::size_t q = 0; q < g; ++q) places[std::size_t(order[q])] = byOrder[q];
    lastPlaces_ = places;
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
    if (balanced()) {
        if (seasonPlaces_.empty() && k + 1 == nextTour_ && !lastPlaces_.empty()) {
            tour.places_ = lastPlaces_;
        } else {
            placeTour(k, tour.places_);
        }
        // A place's games go day after day in the tour's order, so every day but the last is full.
        const std::int32_t games = shape_.gamesPerTour;
        const std::int32_t drawnCenter = tourCenter(*shape_.tours, k % shape_.tourCount);
        std::vector<std::int32_t> order(std::size_t(games), 0);
        std::vector<std::int32_t> taken(std::size_t(places_), 0);
        for (std::int32_t m = 0; m < games; ++m) order[std::size_t(position(drawnCenter, m))] = m;
        tour.dayInTour_.resize(std::size_t(games));
        for (std::int32_t m : order) {
            tour.dayInTour_[std::size_t(m)] = taken[std::size_t(tour.places_[std::size_t(m)])]++;
        }
    }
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
    if (!places_.empty()) {
        const std::int32_t place = places_[std::size_t(game)];
        result.dayInTour = dayInTour_[std::size_t(game)];
        result.slot = place / plan.venueCount_;
        result.venue = place % plan.venueCount_;
    } else if (!plan.sharedPlace_) {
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
