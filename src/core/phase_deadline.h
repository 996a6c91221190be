// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

namespace ostavrin::runtime {

// The clock every timer of the window counts its periods on.
using PhaseClock = std::chrono::steady_clock;

// When the next Timer event is due after a write of Interval (or of Enabled)
// that starts a new count. This is the one rule every timer implementation
// follows; it reads no clock itself, the caller passes the time.
//
//   now       the moment of the write, read from PhaseClock by the caller.
//   interval  the period written; the caller refuses negative periods before
//             asking (they are treated as zero here).
//   tickDue   the moment the Timer event being handled was due, when the
//             write is made while the timer's own Timer event is handled;
//             nothing for any other write (a press of the button, start-up).
//
// Returns nothing for a zero period: no Timer event comes. Otherwise:
//   - a write from outside a tick counts from the write: now + interval;
//   - a write made while handling a tick counts from the moment that tick was
//     due, tickDue + interval, so the time spent waking up and handling the
//     tick never lengthens the new phase and a running cycle does not drift;
//   - unless a whole period has already passed since tickDue (the machine
//     stalled): then the count starts from the write, now + interval, so the
//     next phase is shown for its full period and none is skipped or
//     flashed.
// The result is always later than now: no write ever asks for a Timer event
// in the past. A tick handled before its due time (a toolkit timer that woke
// early) still anchors the new period to that due time.
std::optional<PhaseClock::time_point> nextDue(PhaseClock::time_point now,
                                              std::chrono::milliseconds interval,
                                              std::optional<PhaseClock::time_point> tickDue);

} // namespace ostavrin::runtime
