// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/phase_deadline.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ostavrin::runtime {

// The counting of a timer's periods, for every timer implementation: its
// Enabled and Interval, when its next Timer event is due, and the handling
// of each tick. It owns no kernel timer and reads no clock but the one it is
// given; it tells its owner when to ring the owner's alarm.
//
// Each period ends at the moment nextDue gives: a write of Interval or
// Enabled made while this timer's own Timer event is handled counts from the
// moment that tick was due, so waking up and handling never lengthen a
// phase and a running cycle does not drift; any other write counts from the
// write. A tick whose handler writes neither is followed by the next one
// period after it was due.
class PhaseSchedule {
  public:
    using Clock = std::function<PhaseClock::time_point()>;
    // Rings the owner's alarm at the moment given, replacing any earlier
    // moment, or cancels it when given nothing. Returns false if the alarm
    // could not be set.
    using Alarm = std::function<bool(std::optional<PhaseClock::time_point> due)>;

    // `name` names the timer in its errors; `onTimer` sends the Timer event.
    PhaseSchedule(std::string name, std::function<void()> onTimer, Alarm alarm);

    bool enabled() const { return enabled_; }
    // A change starts the count over; setting the same value again does not.
    void setEnabled(bool enabled);
    // Starts the count over with the new period. A negative period is refused
    // with InvalidPropertyValue and the old one kept; an alarm that cannot be
    // set fails with ControlFailed, and no Timer event is due.
    void setInterval(std::int32_t milliseconds);
    std::int32_t interval() const { return interval_; }
    // Whether a period is being counted, i.e. a Timer event will come.
    bool counting() const { return enabled_ && interval_ > 0; }
    // When the next Timer event is due, while one will come.
    std::optional<PhaseClock::time_point> due() const { return due_; }

    // Reads the time from `clock` from now on, and starts the count over.
    void setClock(Clock clock);
    // Starts the count over from now, as a write of Interval does, and tells
    // the alarm again.
    void restart();

    // The alarm rang for the tick due at `due`: sends the Timer event,
    // unless the timer is disabled. Writes made while it is handled count
    // from `due`; if none is made, the next tick is due one period after
    // `due`. An alarm that cannot be set then leaves the timer silent.
    void tick(PhaseClock::time_point due);
    // The alarm rang for the current due time: a tick due then, ignored if
    // no Timer event is due (a ring left over from before a stop).
    void tickAtDue();
    // A tick delivered now, by the clock's reading: the tick that was due if
    // one was due by now, otherwise one due now.
    void tickNow();

  private:
    void rearm();

    std::string name_;
    std::function<void()> onTimer_;
    Alarm alarm_;
    Clock clock_ = [] { return PhaseClock::now(); };
    std::optional<PhaseClock::time_point> due_;
    // While this timer's Timer event is handled: the moment it was due.
    std::optional<PhaseClock::time_point> tickDue_;
    // Whether the count was started over while the tick is handled.
    bool rearmedInTick_ = false;
    bool enabled_ = false;
    std::int32_t interval_ = 0;
};

} // namespace ostavrin::runtime
