#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sharedstring.h"

namespace trz {

class RandomSource;

// The literal appended to an odd number of names; it always ends last in the drawn order.
inline constexpr const char* kByeName = "Add";

enum class DrawMode {
    Random,     // reseed, then draw: the pool's last entry always stays last
    KeepOrder,  // use the pool's order as the drawn order (pairings decided beforehand)
};

// The draw alone: a pool of poolSize entries in drawn order, as indexes into the pool. Each step
// picks among all entries left but the last, so the pool's last entry is always drawn last.
std::vector<std::int32_t> drawOrder(std::int32_t poolSize, RandomSource& random);

// One generation's drawn order and the tours the circle method makes of it, worked out on
// demand from the drawn order a[0..T-1] alone. Tour r (0 <= r <= T-2) pairs the pivot a[T-1]
// with a[s], s = r*h mod (T-1) (second at even r, first at odd r), and a[(s+m) mod (T-1)] with
// a[(s-m) mod (T-1)] for m = 1..h-1, where h = T/2. That is the tour rotated out of the one
// before it, so any tour or match can be had without building the others.
//
// Read tour by tour (tourCount(), matchCount(t), firstTeam(t, m), secondTeam(t, m)) it lists the
// first round of a generation: with a bye, the bye's match (match 0, since the bye is the pivot)
// is left out of every tour. GeneratedSchedule walks it round by round.
class RoundRobin {
public:
    // Pools the names, appends the bye for an odd count, and draws (reseeding the source first)
    // or keeps the pool's order.
    RoundRobin(const std::vector<std::string>& names, RandomSource& random, DrawMode mode);

    bool hasBye() const { return bye_; }
    // Matches per tour as rotated, the bye's included: T / 2.
    std::int32_t matchesPerTour() const { return h_; }
    // The rotation's match m of tour r, 0 <= m < matchesPerTour().
    const SharedString& rotatedFirst(std::int32_t r, std::int32_t m) const {
        return a_[std::size_t(rotatedFirstIndex(r, m))];
    }
    const SharedString& rotatedSecond(std::int32_t r, std::int32_t m) const {
        return a_[std::size_t(rotatedSecondIndex(r, m))];
    }
    // The sides of one tour's matches as places in the drawn order, with what the tour's matches
    // share worked out once: a loop over a tour's matches keeps it in registers.
    class TourSides {
    public:
        TourSides(std::int32_t start, std::int32_t ring, bool even, std::int32_t skip)
            : start_(start), ring_(ring), even_(even), skip_(skip) {}
        // Match m of the tour as rotated (the bye's included).
        std::int32_t rotatedFirst(std::int32_t m) const {
            if (m == 0) return even_ ? start_ : ring_;
            const std::int32_t i = start_ + m;  // s + m < 2 * ring: one subtraction wraps it
            return i >= ring_ ? i - ring_ : i;
        }
        std::int32_t rotatedSecond(std::int32_t m) const {
            if (m == 0) return even_ ? ring_ : start_;
            const std::int32_t i = start_ - m;  // s - m > -ring: one addition wraps it
            return i < 0 ? i + ring_ : i;
        }
        // Match m of the tour as listed (the bye's left out).
        std::int32_t first(std::int32_t m) const { return rotatedFirst(m + skip_); }
        std::int32_t second(std::int32_t m) const { return rotatedSecond(m + skip_); }

    private:
        std::int32_t start_;  // s of the tour
        std::int32_t ring_;   // T - 1, the pivot's place
        bool even_;           // the pivot is the second side of match 0
        std::int32_t skip_;   // 1 when the bye's match is left out
    };
    TourSides tourSides(std::int32_t r) const {
        return TourSides(start(r), ring_, r % 2 == 0, bye_ ? 1 : 0);
    }

    // The same sides as places in the drawn order, for readers that keep something per team.
    std::int32_t rotatedFirstIndex(std::int32_t r, std::int32_t m) const {
        return tourSides(r).rotatedFirst(m);
    }
    std::int32_t rotatedSecondIndex(std::int32_t r, std::int32_t m) const {
        return tourSides(r).rotatedSecond(m);
    }

    // The drawn order, the bye included: drawnCount() entries.
    std::int32_t drawnCount() const { return std::int32_t(a_.size()); }
    const SharedString& drawn(std::int32_t place) const { return a_[std::size_t(place)]; }

    // Tour by tour: every tour lists matchCount() matches; one tour without matches for T <= 2.
    std::int32_t tourCount() const { return tourCount_; }
    std::int32_t matchCount(std::int32_t /*tour*/) const { return h_ - (bye_ ? 1 : 0); }
    const SharedString& firstTeam(std::int32_t r, std::int32_t m) const {
        return rotatedFirst(r, m + (bye_ ? 1 : 0));
    }
    const SharedString& secondTeam(std::int32_t r, std::int32_t m) const {
        return rotatedSecond(r, m + (bye_ ? 1 : 0));
    }
    std::int32_t firstIndex(std::int32_t r, std::int32_t m) const { return tourSides(r).first(m); }
    std::int32_t secondIndex(std::int32_t r, std::int32_t m) const {
        return tourSides(r).second(m);
    }

    // The place of the team that rests in tour r, the bye's partner in the rotation, or -1 when
    // the count is even and nobody rests.
    std::int32_t restingIndex(std::int32_t r) const {
        if (!bye_) return -1;
        return r % 2 == 0 ? rotatedFirstIndex(r, 0) : rotatedSecondIndex(r, 0);
    }

private:
    // s of tour r without a division: r/2 for even r, h + (r-1)/2 for odd r.
    std::int32_t start(std::int32_t r) const { return r % 2 == 0 ? r / 2 : h_ + r / 2; }

    std::vector<SharedString> a_;  // the drawn order; each name made once and shared
    bool bye_ = false;
    std::int32_t h_ = 0;
    std::int32_t ring_ = 0;  // T - 1
    std::int32_t tourCount_ = 1;
};

}  // namespace trz
