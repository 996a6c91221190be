// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// When the next Timer event is due after a write of Interval, on literal
// moments: no clock is read and nothing sleeps.

#include "core/phase_deadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace ostavrin::runtime {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A moment given in microseconds after an arbitrary origin.
PhaseClock::time_point at(microseconds sinceOrigin) {
    return PhaseClock::time_point{} + sinceOrigin;
}

struct Write {
    std::string name;
    microseconds now;
    milliseconds interval;
    std::optional<microseconds> tickDue; // nothing: not written from a tick
    std::optional<microseconds> due;     // nothing: no Timer event comes
};

void PrintTo(const Write& w, std::ostream* os) {
    *os << w.name;
}

class NextDue : public ::testing::TestWithParam<Write> {};

TEST_P(NextDue, IsTheMomentTheRuleGives) {
    const Write& w = GetParam();
    const auto tickDue = w.tickDue ? std::optional(at(*w.tickDue)) : std::nullopt;
    const auto expected = w.due ? std::optional(at(*w.due)) : std::nullopt;
    EXPECT_EQ(nextDue(at(w.now), w.interval, tickDue), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PhaseDeadline, NextDue,
    ::testing::Values(
        // A press counts from the press.
        Write{"PressCountsFromThePress", 1'000'000us, 3000ms, std::nullopt, 4'000'000us},
        Write{"PressLateInAMillisecond", 1'000'750us, 3000ms, std::nullopt, 4'000'750us},
        // A tick's write counts from the moment the tick was due.
        Write{"TickOnTime", 4'000'000us, 500ms, 4'000'000us, 4'500'000us},
        Write{"TickWokeLate", 4'000'180us, 500ms, 4'000'000us, 4'500'000us},
        Write{"TickHandledJustInsideThePeriod", 4'499'999us, 500ms, 4'000'000us, 4'500'000us},
        Write{"TickWokeEarly", 3'999'600us, 500ms, 4'000'000us, 4'500'000us},
        // A whole period gone since the tick was due: count from the write.
        Write{"StallOfExactlyOnePeriod", 4'500'000us, 500ms, 4'000'000us, 5'000'000us},
        Write{"StallOfSeveralPeriods", 7'200'000us, 500ms, 4'000'000us, 7'700'000us},
        Write{"StallLongerThanANewShortPeriod", 4'002'000us, 1ms, 4'000'000us, 4'003'000us},
        // A zero period sends no Timer event, from a press or from a tick.
        Write{"ZeroFromAPress", 1'000'000us, 0ms, std::nullopt, std::nullopt},
        Write{"ZeroFromATick", 4'000'100us, 0ms, 4'000'000us, std::nullopt},
        // The longest period a box can hold, about 24.8 days.
        Write{"LongestPeriod", 1'000'000us, 2147483647ms, std::nullopt, 2'147'484'647'000us}),
    [](const auto& info) { return info.param.name; });

// A running cycle at 3000/500/1500 ms whose every tick is handled 0.3 ms after
// it was due: the tick that ends the 3000th cycle (12.5 hours) is due exactly
// 15 000 000 ms after the press.
TEST(PhaseDeadline, ACycleOfLateTicksDoesNotDrift) {
    const milliseconds phases[] = {3000ms, 500ms, 1500ms};
    auto due = nextDue(at(0us), phases[0], std::nullopt);
    for (int tick = 1; tick < 3 * 3000; ++tick) {
        ASSERT_TRUE(due.has_value());
        due = nextDue(*due + 300us, phases[tick % 3], due);
    }
    EXPECT_EQ(due, std::optional(at(15'000'000'000us)));
}

} // namespace
} // namespace ostavrin::runtime
