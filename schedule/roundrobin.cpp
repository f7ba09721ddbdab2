/*
 * Draws the order of a pool and builds a RoundRobin's drawn order of names, padding an odd count
 * with the bye so that the rotation always works on an even T.
 */
#include "roundrobin.h"

#include "randomsource.h"

namespace trz {

std::vector<std::int32_t> drawOrder(std::int32_t poolSize, RandomSource& random) {
    // A zero or negative poolSize gives an empty pool, and so an empty draw.
    std::vector<std::int32_t> pool(std::size_t(poolSize > 0 ? poolSize : 0));
    for (std::int32_t i = 0; i < poolSize; ++i) pool[std::size_t(i)] = i;

    std::vector<std::int32_t> drawn;
    drawn.reserve(pool.size());
    // Each step takes the picked entry out; erase keeps the rest in order, so pick j always means
    // the j-th entry still left.
    while (!pool.empty()) {
        const std::int32_t left = std::int32_t(pool.size());
        const std::int32_t j = random.rangePick(0, left - 1);
        drawn.push_back(pool[std::size_t(j)]);
        pool.erase(pool.begin() + j);
    }
    return drawn;
}

RoundRobin::RoundRobin(const std::vector<std::string>& names, RandomSource& random, DrawMode mode) {
    bye_ = names.size() % 2 == 1;
    // Example: 5 names give T 6, h 3, ring 5 and 5 tours; 0 names give T 0 and still one empty
    // tour.
    const std::int32_t T = std::int32_t(names.size()) + (bye_ ? 1 : 0);
    h_ = T / 2;
    ring_ = T - 1;
    tourCount_ = T >= 2 ? ring_ : 1;

    std::vector<std::int32_t> order;
    if (mode == DrawMode::Random) {
        random.reseed();
        order = drawOrder(T, random);
    } else {
        order.resize(std::size_t(T));
        for (std::int32_t i = 0; i < T; ++i) order[std::size_t(i)] = i;
    }
    a_.reserve(order.size());
    // An index past the names is the place appended for the bye.
    for (std::int32_t index : order) {
        a_.push_back(index < std::int32_t(names.size()) ? SharedString(names[std::size_t(index)])
                                                        : SharedString(kByeName));
    }
}

}  // namespace trz
