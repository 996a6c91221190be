// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// What a screen reader user is told after each press and tick.

#include "signal/announcement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace ostavrin::signal {

void PrintTo(Cause cause, std::ostream* os) {
    *os << (cause == Cause::Press ? "press" : "tick");
}

} // namespace ostavrin::signal

namespace ostavrin::testing {
namespace {

using signal::Cause;
using signal::SignalView;

struct Case {
    Cause cause;
    SignalView before, after;
    std::optional<std::string> told;
};

void PrintTo(const Case& c, std::ostream* os) {
    signal::PrintTo(c.cause, os);
    *os << " from " << (c.before.running ? "running " : "stopped ") << c.before.lightState << " to "
        << (c.after.running ? "running " : "stopped ") << c.after.lightState;
}

class AnnouncementAfter : public ::testing::TestWithParam<Case> {};

TEST_P(AnnouncementAfter, TellsWhatTheEventChanged) {
    const Case& c = GetParam();
    const auto told = signal::announcementAfter(c.cause, c.before, c.after);
    EXPECT_EQ(told ? std::optional<std::string>(*told) : std::nullopt, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Signal, AnnouncementAfter,
    ::testing::Values(Case{Cause::Press, {false, 1}, {true, 1}, "Signal started"},
                      Case{Cause::Press, {false, 3}, {true, 3}, "Signal started"},
                      Case{Cause::Press, {false, 0}, {true, 0}, "Signal started"},
                      Case{Cause::Press, {true, 2}, {false, 2}, "Signal stopped"},
                      // A start whose duration fails leaves the signal stopped.
                      Case{Cause::Press, {false, 1}, {false, 1}, std::nullopt},
                      Case{Cause::Tick, {true, 1}, {true, 2}, "Yellow"},
                      Case{Cause::Tick, {true, 2}, {true, 3}, "Red"},
                      Case{Cause::Tick, {true, 3}, {true, 1}, "Green"},
                      // A tick whose duration fails: the next phase is lit, but the signal
                      // stopped and the report tells why.
                      Case{Cause::Tick, {true, 1}, {false, 2}, std::nullopt},
                      // A tick that changes nothing (no phase shown yet).
                      Case{Cause::Tick, {true, 0}, {true, 0}, std::nullopt}));

} // namespace
} // namespace ostavrin::testing
