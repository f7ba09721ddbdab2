#include "randomsource.h"

#include <chrono>
#include <cstdlib>
#include <utility>

namespace trz {

std::uint32_t RandomSource::steadyClockLow32() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint32_t(std::chrono::duration_cast<std::chrono::nanoseconds>(ticks).count());
}

RandomSource::RandomSource(Clock clock) : clock_(std::move(clock)) {}

void RandomSource::reseed() {
    state_ = clock_();
}

std::uint32_t RandomSource::pick(std::uint32_t m) {
    state_ = state_ * 134775813u + 1u;  // unsigned arithmetic wraps mod 2^32
    return std::uint32_t((std::uint64_t(m) * state_) >> 32);
}

std::int32_t RandomSource::rangePick(std::int32_t lo, std::int32_t hi) {
    const std::int64_t low = lo < hi ? lo : hi;
    const std::int64_t span = std::llabs(std::int64_t(hi) - std::int64_t(lo));
    return std::int32_t(low + pick(std::uint32_t(span)));
}

}  // namespace trz
