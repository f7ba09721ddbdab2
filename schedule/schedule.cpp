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
    const std::string byeName = kByeName;
    auto entry = [&](std::int32_t index) -> const std::string& {
        return index < std::int32_t(names.size()) ? names[std::size_t(index)] : byeName;
    };

    std::vector<std::int32_t> a;
    if (mode == DrawMode::Random) {
        random.Reseed();
        a = DrawOrder(T, random);
    } else {
        a.resize(std::size_t(T));
        for (std::int32_t i = 0; i < T; ++i)
            a[std::size_t(i)] = i;
    }

    // The rotation in closed form: tour r pairs the pivot a[T-1] with a[s], s = r*h mod (T-1),
    // and a[(s+m) mod (T-1)] with a[(s-m) mod (T-1)]. It gives the same tours as rotating each
    // tour out of the previous one, without reading the previous tour back.
    const std::int32_t h = T / 2;
    const std::int32_t tours = T >= 2 ? T - 1 : 1;
    schedule.Tours.clear();
    schedule.Tours.resize(std::size_t(tours));
    schedule.TourCount = 0;
    for (std::int32_t r = 0; r < tours; ++r) {
        TTur& tour = schedule.Tours[std::size_t(r)];
        tour.Count = h;
        tour.Matches.resize(std::size_t(h));
        if (h == 0) {
            schedule.TourCount = r + 1;
            continue;
        }
        const std::int32_t ring = T - 1;
        const std::int32_t s = std::int32_t((std::int64_t(r) * h) % ring);
        const std::string& pivot = entry(a[std::size_t(T - 1)]);
        const std::string& partner = entry(a[std::size_t(s)]);
        if (r % 2 == 0) {
            tour.Matches[0] = TMatch{partner, pivot};
        } else {
            tour.Matches[0] = TMatch{pivot, partner};
        }
        for (std::int32_t m = 1; m < h; ++m) {
            const std::int32_t first = (s + m) % ring;
            const std::int32_t second = ((s - m) % ring + ring) % ring;
            tour.Matches[std::size_t(m)] =
                TMatch{entry(a[std::size_t(first)]), entry(a[std::size_t(second)])};
        }
        schedule.TourCount = r + 1;
    }

    if (bye) {
        // The bye is always a[T-1], the pivot, and the pivot is always in match 0.
        for (std::int32_t t = 0; t < schedule.TourCount; ++t)
            DeleteMatch(schedule, t, 0);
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
