#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/generatedschedule.h"
#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"
#include "support/stringlist.h"
#include "support/textlinewriter.h"

namespace trz::testing {

// What write(writer) streams through a buffer of bufferBytes; the writer's result must be true.
template <class Write>
std::string streamedBy(Write write, std::size_t bufferBytes = std::size_t(1) << 20) {
    std::string text;
    TextLineWriter writer(
        [&](std::string_view chunk) {
            text.append(chunk);
            return true;
        },
        bufferBytes);
    EXPECT_TRUE(write(writer));
    EXPECT_TRUE(writer.finish());
    return text;
}

// Text cut into its lines at CR LF; every line must end so.
inline std::vector<std::string> crLfLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "text ends without CR LF: " << text;
            break;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

// The schedule of the names in their own order (the pivot last), rounds rounds.
inline GeneratedSchedule keptOrder(const std::vector<std::string>& names, std::int32_t rounds) {
    RandomSource random;
    return GeneratedSchedule(RoundRobin(names, random, DrawMode::KeepOrder), rounds);
}

// The schedule a draw with seed gives.
inline GeneratedSchedule drawn(const std::vector<std::string>& names, std::int32_t rounds,
                               std::uint32_t seed) {
    RandomSource random([seed] { return seed; });
    return GeneratedSchedule(RoundRobin(names, random, DrawMode::Random), rounds);
}

// The listing's lines as writeListing streams them.
inline std::vector<std::string> listingLines(const GeneratedSchedule& schedule) {
    return crLfLines(streamedBy([&](TextLineWriter& w) { return schedule.writeListing(w); }));
}

}  // namespace trz::testing
