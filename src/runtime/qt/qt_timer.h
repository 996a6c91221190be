// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "phase_alarm.h"
#include "runtime/controls.h"
#include "runtime/phase_deadline.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ostavrin::runtime {

// A timer that sends its Timer event once per period while it is enabled
// and its period is above zero; a zero period holds. It is a child of the
// window, named as its row of the layout table.
//
// Each period ends at the moment nextDue gives (phase_deadline.h): a write of
// Interval or Enabled made while this timer's own Timer event is handled
// counts from the moment that tick was due, so waking up and handling never
// lengthen a phase and a running cycle does not drift; any other write counts
// from the write. A tick whose handler writes neither is followed by the next
// one period after it was due. The wait itself is a PhaseAlarm: on Linux a
// kernel timer armed to the nanosecond.
class QtTimer final : public QObject, public Timer {
    Q_OBJECT
  public:
    using Clock = std::function<PhaseClock::time_point()>;

    QtTimer(QObject* parent, std::string name, std::function<void()> onTimer);

    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void setInterval(std::int32_t milliseconds) override;

    std::int32_t interval() const { return interval_; }
    // Whether a period is being counted, i.e. a Timer event will come.
    bool counting() const { return enabled_ && interval_ > 0; }
    // When the next Timer event is due, while one will come.
    std::optional<PhaseClock::time_point> due() const { return due_; }

    // For driving the window in tests and tools:
    // Sends the Timer event now (ignored while disabled, like a real tick).
    // If a tick was due by now it counts as that tick, otherwise as one due
    // now.
    void deliverTick();
    // Ticks only through deliverTick, never by the clock: for driving long
    // sequences deterministically. counting() and due() still say whether
    // and when one is due.
    void setManualTicks(bool manual);
    // Reads the time from `clock` instead of PhaseClock, so that with manual
    // ticks the counting can be followed on literal moments.
    void setClock(Clock clock);

  private:
    void rearm();
    void tick(PhaseClock::time_point due);

    std::string name_;
    std::function<void()> onTimer_;
    Clock clock_ = [] { return PhaseClock::now(); };
    PhaseAlarm alarm_;
    std::optional<PhaseClock::time_point> due_;
    // While this timer's Timer event is handled: the moment it was due.
    std::optional<PhaseClock::time_point> tickDue_;
    bool rearmedInTick_ = false;
    bool enabled_ = false;
    bool manual_ = false;
    std::int32_t interval_ = 0;
};

} // namespace ostavrin::runtime
