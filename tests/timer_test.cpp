// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The window's timer on literal moments: manual ticks and a stand-in clock,
// so nothing waits; when each phase ends follows from when the tick that
// began it was due.

#include "window_fixture.h"

#include <chrono>
#include <optional>

namespace ostavrin::testing {
namespace {

using namespace std::chrono_literals;
using runtime::PhaseClock;

PhaseClock::time_point at(std::chrono::microseconds sinceOrigin) {
    return PhaseClock::time_point{} + sinceOrigin;
}

class TimerTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        timer1().setManualTicks(true);
        timer1().setClock([this] { return at(now); });
    }
    std::chrono::microseconds now{};
};

TEST_F(TimerTest, EachPhaseEndsOnePeriodAfterTheTickThatBeganItWasDue) {
    now = 1'000'000us;
    click("Command1");
    EXPECT_EQ(timer1().due(), at(4'000'000us)); // green: 3000 ms from the press

    now = 4'000'300us; // woke 0.3 ms late
    timer1().deliverTick();
    EXPECT_EQ(renderedLight(), Lit::Yellow);
    EXPECT_EQ(timer1().due(), at(4'500'000us));

    now = 4'500'050us;
    timer1().deliverTick();
    EXPECT_EQ(renderedLight(), Lit::Red);
    EXPECT_EQ(timer1().due(), at(6'000'000us));

    // The machine stalled for 3 s: green gets its whole 3000 ms from now.
    now = 9'000'000us;
    timer1().deliverTick();
    EXPECT_EQ(renderedLight(), Lit::Green);
    EXPECT_EQ(timer1().due(), at(12'000'000us));

    now = 10'000'000us;
    click("Command1");
    EXPECT_EQ(timer1().due(), std::nullopt);
}

TEST_F(TimerTest, AStartCountsFromThePressAndAZeroPeriodSetsNoMoment) {
    type("Text2", "0");
    click("Picture2");
    now = 2'000'000us;
    click("Command1");
    EXPECT_TRUE(timer1().enabled());
    EXPECT_EQ(timer1().due(), std::nullopt);

    // A tick delivered anyway: red, 1500 ms from now, as nothing was due.
    now = 2'700'000us;
    timer1().deliverTick();
    EXPECT_EQ(renderedLight(), Lit::Red);
    EXPECT_EQ(timer1().due(), at(4'200'000us));

    // Stopped in red and started again: 1500 ms from the press.
    click("Command1");
    now = 5'000'000us;
    click("Command1");
    EXPECT_EQ(renderedLight(), Lit::Red);
    EXPECT_EQ(timer1().due(), at(6'500'000us));
}

} // namespace
} // namespace ostavrin::testing
