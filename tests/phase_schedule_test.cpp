// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The counting every timer implementation delegates to, on literal moments:
// a stand-in clock and an alarm that only records what it is told, so no
// kernel timer is set and nothing waits.

#include "core/phase_schedule.h"
#include "core/runtime_error.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostavrin::runtime {

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using Log = std::vector<std::string>;

PhaseClock::time_point at(microseconds sinceOrigin) {
    return PhaseClock::time_point{} + sinceOrigin;
}

// What the alarm is told, as one line of the log.
std::string logLine(std::optional<PhaseClock::time_point> due) {
    if (!due)
        return "cancel";
    const auto sinceOrigin = std::chrono::duration_cast<microseconds>(due->time_since_epoch());
    return "ring at " + std::to_string(sinceOrigin.count()) + " us";
}

class PhaseScheduleTest : public ::testing::Test {
  protected:
    PhaseScheduleTest() {
        schedule.setClock([this] { return at(now); });
        alarm.clear();
    }

    // What the alarm was told since the last look, and forgets it.
    Log told() { return std::exchange(alarm, {}); }

    // Writes `interval`, which must fail with `kind`, naming Timer1's
    // Interval and the period written.
    void expectRefused(std::int32_t interval, ErrorKind kind, const std::string& value) {
        try {
            schedule.setInterval(interval);
            ADD_FAILURE() << "the period " << interval << " was taken";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.kind(), kind);
            EXPECT_EQ(error.control(), "Timer1");
            EXPECT_EQ(error.member(), "Interval");
            EXPECT_EQ(error.value(), value);
        }
    }

    microseconds now = 1'000'000us;
    bool alarmWorks = true;
    Log alarm;
    int ticks = 0;
    // What the Timer event handler does, beside counting itself.
    std::function<void()> onTimer = [] {};
    PhaseSchedule schedule{"Timer1",
                           [this] {
                               ++ticks;
                               onTimer();
                           },
                           [this](std::optional<PhaseClock::time_point> due) {
                               alarm.push_back(logLine(due));
                               return alarmWorks;
                           }};
};

TEST_F(PhaseScheduleTest, AWriteOutsideATickCountsFromTheWrite) {
    schedule.setInterval(500);
    EXPECT_EQ(told(), Log{"cancel"}); // not enabled yet
    schedule.setEnabled(true);
    EXPECT_EQ(told(), Log{"ring at 1500000 us"});

    now = 1'200'000us;
    schedule.setInterval(300);
    EXPECT_EQ(told(), Log{"ring at 1500000 us"});
    now = 1'250'000us;
    schedule.setEnabled(true); // no change: the count goes on
    EXPECT_EQ(told(), Log{});
    schedule.setInterval(0);
    EXPECT_EQ(told(), Log{"cancel"});
    EXPECT_FALSE(schedule.counting());
    EXPECT_EQ(schedule.due(), std::nullopt);
}

TEST_F(PhaseScheduleTest, AWriteWhileATickIsHandledCountsFromThatTicksDueTime) {
    schedule.setInterval(3000);
    schedule.setEnabled(true);
    told();
    onTimer = [this] { schedule.setInterval(500); };
    now = 4'000'300us; // woke 0.3 ms late
    schedule.tickAtDue();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(told(), Log{"ring at 4500000 us"});

    // Once the tick is handled, a write counts from the write again.
    now = 4'100'000us;
    schedule.setInterval(500);
    EXPECT_EQ(told(), Log{"ring at 4600000 us"});
}

// A tick whose handler writes neither Interval nor Enabled (as Timer1_Timer
// does before any phase is shown) is followed one period after it was due.
TEST_F(PhaseScheduleTest, ATickThatWritesNothingIsFollowedOnePeriodAfterItWasDue) {
    schedule.setInterval(500);
    schedule.setEnabled(true);
    EXPECT_EQ(schedule.due(), at(1'500'000us));
    told();

    now = 1'500'400us;
    schedule.tick(at(1'500'000us));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(told(), Log{"ring at 2000000 us"});
    EXPECT_EQ(schedule.due(), at(2'000'000us));
}

// A tick delivered while another is handled (the handler waited in a nested
// event loop) is a tick of its own; once it is handled, the outer tick's
// writes still count from the outer tick's due time, and a write the outer
// tick made before it stands.
TEST_F(PhaseScheduleTest, ATickWithinATickLeavesTheOuterTickItsOwn) {
    // The outer tick is due at 1.5 s and handled then; within its handling,
    // at 1.6 s, the tick due then, whose handler writes nothing (the next
    // one is due a period after 1.6 s); the outer handler goes on at 1.65 s.
    int depth = 0;
    const auto outerTick = [&](std::int32_t period, const std::function<void()>& before,
                               const std::function<void()>& after) {
        now = 1'000'000us;
        schedule.setInterval(period);
        schedule.setEnabled(true);
        told();
        onTimer = [&] {
            if (++depth == 1) {
                before();
                now = 1'600'000us;
                schedule.tick(at(1'600'000us));
                now = 1'650'000us;
                after();
            }
            --depth;
        };
        now = 1'500'000us;
        schedule.tick(at(1'500'000us));
        return told();
    };
    const auto write300 = [this] { schedule.setInterval(300); };

    // Written after the inner tick: from the outer tick's due time.
    EXPECT_EQ(outerTick(
                  500, [] {}, write300),
              (Log{"ring at 2100000 us", "ring at 1800000 us"}));
    // Written before it: the inner tick's count stands, not started over
    // when the outer tick ends.
    EXPECT_EQ(outerTick(500, write300, [] {}), (Log{"ring at 1800000 us", "ring at 1900000 us"}));
    EXPECT_EQ(schedule.due(), at(1'900'000us));
    EXPECT_EQ(ticks, 4);
}

TEST_F(PhaseScheduleTest, ATickIsIgnoredWhileDisabledOrWithNothingDue) {
    schedule.setInterval(500);
    told();
    schedule.tick(at(1'000'000us)); // disabled
    schedule.setInterval(0);
    schedule.setEnabled(true);
    told();
    schedule.tickAtDue(); // enabled, but a zero period is due never
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(told(), Log{});
}

TEST_F(PhaseScheduleTest, RefusesANegativePeriodAndKeepsTheOldOne) {
    schedule.setInterval(40);
    schedule.setEnabled(true);
    told();
    expectRefused(-1, ErrorKind::InvalidPropertyValue, "-1");
    EXPECT_EQ(schedule.interval(), 40);
    EXPECT_EQ(schedule.due(), at(1'040'000us));
    EXPECT_EQ(told(), Log{});
}

// An alarm that cannot be set fails the write that asked for it; the tick
// that would have asked for it next ends quietly. Either way nothing is due.
TEST_F(PhaseScheduleTest, AnAlarmThatCannotBeSetLeavesNothingDue) {
    schedule.setInterval(500);
    schedule.setEnabled(true);
    alarmWorks = false;
    now = 1'100'000us;
    expectRefused(700, ErrorKind::ControlFailed, "700");
    EXPECT_EQ(schedule.due(), std::nullopt);

    schedule.tick(at(1'800'000us));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(schedule.due(), std::nullopt);
}

} // namespace
} // namespace ostavrin::runtime
