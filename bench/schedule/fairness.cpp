// Prints how evenly the calendar spreads every team over the start times and the venues of a
// match day: for n teams, S start times and V venues, the worst difference, over the teams, between
// the slot a team plays most and the one it plays least in a round (slots some game of the round
// takes), and the same for venues. Overflow days count with their slots. Run it; no arguments.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "schedule/calendarplan.h"
#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"

namespace {

struct Spread {
    int slots = 0;
    int venues = 0;
};

int worstDifference(const std::vector<std::vector<int>>& counts, const std::vector<bool>& used) {
    int worst = 0;
    for (const std::vector<int>& team : counts) {
        int most = 0, least = 1 << 30;
        for (std::size_t i = 0; i < team.size(); ++i) {
            if (!used[i]) continue;
            most = std::max(most, team[i]);
            least = std::min(least, team[i]);
        }
        worst = std::max(worst, most - least);
    }
    return worst;
}

Spread measure(int n, int slots, int venues) {
    using namespace std::chrono;
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("T" + std::to_string(i));
    trz::RandomSource random([] { return 2026u; });
    const trz::RoundRobin tours(names, random, trz::DrawMode::Random);
    trz::ExportOptions options;
    options.startTimes.clear();
    for (int s = 0; s < slots; ++s) options.startTimes.push_back(minutes(10 * 60 + 120 * s));
    for (int v = 0; v < venues; ++v) options.venues.push_back("V" + std::to_string(v));
    options.everyDays = trz::kMaxEveryDays;
    const trz::CalendarPlan plan(options, trz::scheduleShape(tours, 1));
    std::vector<std::vector<int>> slotCounts(std::size_t(tours.drawnCount()),
                                             std::vector<int>(std::size_t(slots)));
    std::vector<std::vector<int>> venueCounts(std::size_t(tours.drawnCount()),
                                              std::vector<int>(std::size_t(venues)));
    std::vector<bool> slotUsed(std::size_t(slots), false);
    std::vector<bool> venueUsed(std::size_t(venues), false);
    for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
        const trz::CalendarPlan::Tour tour = plan.tour(t, trz::tourCenter(tours, t));
        for (std::int32_t m = 0; m < tours.matchCount(t); ++m) {
            const trz::CalendarPlan::Game game = tour.game(m);
            slotUsed[std::size_t(game.slot)] = venueUsed[std::size_t(game.venue)] = true;
            for (std::int32_t team : {tours.firstIndex(t, m), tours.secondIndex(t, m)}) {
                ++slotCounts[std::size_t(team)][std::size_t(game.slot)];
                ++venueCounts[std::size_t(team)][std::size_t(game.venue)];
            }
        }
    }
    if (tours.hasBye()) {  // the bye is no team
        slotCounts.pop_back();
        venueCounts.pop_back();
    }
    return {worstDifference(slotCounts, slotUsed), worstDifference(venueCounts, venueUsed)};
}

}  // namespace

int main() {
    std::printf("worst difference between a team's most- and least-used slot (venue) in a round\n");
    std::printf("%4s", "n");
    for (int slots : {2, 3}) {
        for (int venues : {1, 2}) std::printf("   S%dxV%d", slots, venues);
    }
    std::printf("   (* places >= games per tour)\n");
    int worstFit = 0, worstAll = 0, worstVenue = 0;
    for (int n = 4; n <= 30; ++n) {
        std::printf("%4d", n);
        for (int slots : {2, 3}) {
            for (int venues : {1, 2}) {
                const Spread spread = measure(n, slots, venues);
                const bool fits = slots * venues >= n / 2;
                std::printf("  %2d(%d)%s", spread.slots, spread.venues, fits ? "*" : " ");
                worstAll = std::max(worstAll, spread.slots);
                if (fits) worstFit = std::max(worstFit, spread.slots);
                worstVenue = std::max(worstVenue, spread.venues);
            }
        }
        std::printf("\n");
    }
    std::printf(
        "worst slot difference: %d where the places hold a tour, %d overall; worst venue "
        "difference %d\n",
        worstFit, worstAll, worstVenue);
    return 0;
}
