#include "schedule.h"

#include "randomsource.h"

namespace trz {

std::vector<std::int32_t> DrawOrder(std::int32_t poolSize, RandomSource& random) {
    std::vector<std::int32_t> pool(std::size_t(poolSize > 0 ? poolSize : 0));
    for (std::int32_t i = 0; i < poolSize; ++i)
        pool[std::size_t(i)] = i;

    std::vector<std::int32_t> drawn;
    drawn.reserve(pool.size());
    while (!pool.empty()) {
        // The pick ranges over all entries but the last, so the last one is drawn last.
        const std::int32_t left = std::int32_t(pool.size());
        const std::int32_t j = random.RangePick(0, left - 1);
        drawn.push_back(pool[std::size_t(j)]);
        pool.erase(pool.begin() + j);
    }
    return drawn;
}

void GenerateTours(const std::vector<std::string>& names, RandomSource& random, DrawMode mode,
                   TSchedule& schedule) {
    const bool bye = names.size() % 2 == 1;
    const std::int32_t T = std::int32_t(names.size()) + (bye ? 1 : 0);

    std::vector<std::int32_t> order;
    if (mode == DrawMode::Random) {
        random.Reseed();
        order = DrawOrder(T, random);
    } else {
        order.resize(std::size_t(T));
        for (std::int32_t i = 0; i < T; ++i) order[std::size_t(i)] = i;
    }
    // a[i]: the drawn order. Each name is made once; the tours share it.
    std::vector<SharedString> a;
    a.reserve(order.size());
    for (std::int32_t index : order) {
        a.push_back(index < std::int32_t(names.size()) ? SharedString(names[std::size_t(index)])
                                                       : SharedString(kByeName));
    }

    // The rotation in closed form: tour r pairs the pivot a[T-1] with a[s], s = r*h mod (T-1),
    // and a[(s+m) mod (T-1)] with a[(s-m) mod (T-1)]. It gives the same tours as rotating each
    // tour out of the previous one, and needs no tour read back.
    const std::int32_t h = T / 2;
    const std::int32_t ring = T - 1;
    const std::int32_t tours = T >= 2 ? ring : 1;
    schedule.Tours.clear();
    schedule.Tours.resize(std::size_t(tours));
    schedule.TourCount = 0;
    std::int32_t s = 0;
    for (std::int32_t r = 0; r < tours; ++r) {
        TTur& tour = schedule.Tours[std::size_t(r)];
        tour.Count = h;
        tour.Matches.reserve(std::size_t(h));
        if (h > 0) {
            const SharedString& pivot = a[std::size_t(T - 1)];
            const SharedString& partner = a[std::size_t(s)];
            if (r % 2 == 0) {
                tour.Matches.push_back({partner, pivot});
            } else {
                tour.Matches.push_back({pivot, partner});
            }
            std::int32_t first = s, second = s;
            for (std::int32_t m = 1; m < h; ++m) {
                first = first + 1 == ring ? 0 : first + 1;
                second = second == 0 ? ring - 1 : second - 1;
                tour.Matches.push_back({a[std::size_t(first)], a[std::size_t(second)]});
            }
            s += h;  // s = r*h mod (T-1), kept without a division
            if (s >= ring) s -= ring;
        }
        schedule.TourCount = r + 1;
    }

    if (bye) {
        // The bye is always a[T-1], the pivot, and the pivot is always in match 0.
        for (std::int32_t t = 0; t < schedule.TourCount; ++t) DeleteMatch(schedule, t, 0);
    }
}

void DeleteMatch(TSchedule& schedule, std::int32_t TourIndex, std::int32_t MatchIndex) {
    TTur& tour = schedule.Tours[std::size_t(TourIndex)];
    for (std::int32_t m = MatchIndex; m <= tour.Count - 2; ++m) {
        tour.Matches[std::size_t(m)] = std::move(tour.Matches[std::size_t(m + 1)]);
    }
    tour.Count -= 1;
    tour.Matches.resize(std::size_t(tour.Count));
}

}  // namespace trz
