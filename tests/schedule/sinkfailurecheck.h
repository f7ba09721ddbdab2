#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"
#include "testing/failingsink.h"

namespace trz::testing {

// The lines a writer hands a sink over the tours of 200 teams in order: 199 tours of a heading
// and 100 games each.
struct SinkLines {
    int pastTheTour = 0;  // after a failure: the most beyond the end of the tour in hand
    int oneRound = 0;     // a healthy sink, one round
    int twoRounds = 0;    // a healthy sink, two rounds
};

// Checks that write(tours, twoRounds, sink) stops formatting once the sink has failed: at most
// the tour in hand is finished, plus pastTheTour lines, for a sink that fails at once or after
// 150 lines, with one round and with two; a healthy sink takes every line.
template <typename Write>
void expectFormattingStopsOnceTheSinkHasFailed(Write write, const SinkLines& expected) {
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) names.push_back("team " + std::to_string(i));
    RandomSource random;
    const RoundRobin tours(names, random, DrawMode::KeepOrder);
    for (bool twoRounds : {false, true}) {
        for (int failAfter : {0, 150}) {
            FailingSink sink(failAfter);
            write(tours, twoRounds, sink);
            EXPECT_LE(sink.lines(), failAfter + 101 + expected.pastTheTour)
                << failAfter << " " << twoRounds;
        }
        FailingSink healthy(1 << 30);
        write(tours, twoRounds, healthy);
        EXPECT_EQ(healthy.lines(), twoRounds ? expected.twoRounds : expected.oneRound);
    }
}

}  // namespace trz::testing
