#pragma once

#include <cstdint>
#include <functional>

namespace trz {

// The generator's pseudo-random source: one 32-bit state, a linear congruential step and a
// multiply-shift pick. reseed() takes a fresh state from the clock it was given, so tests and
// reproducible runs hand it a fixed "clock" and the program hands it the steady clock.
class RandomSource {
public:
    using Clock = std::function<std::uint32_t()>;

    // The low 32 bits of the steady clock's nanosecond count: two reseeds in quick succession
    // get different states.
    static std::uint32_t steadyClockLow32();

    explicit RandomSource(Clock clock = steadyClockLow32);

    // state := clock()
    void reseed();
    // state := (state * 134775813 + 1) mod 2^32, then floor(m * state / 2^32): 0..m-1, and 0 for m
    // 0.
    std::uint32_t pick(std::uint32_t m);
    // min(lo, hi) + Pick(|hi - lo|)
    std::int32_t rangePick(std::int32_t lo, std::int32_t hi);

    std::uint32_t state() const { return state_; }
    void setState(std::uint32_t state) { state_ = state; }

private:
    Clock clock_;
    std::uint32_t state_ = 0;
};

}  // namespace trz
