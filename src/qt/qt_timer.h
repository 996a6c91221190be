// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/controls.h"
#include "core/phase_schedule.h"
#include "phase_alarm.h"
#include "qt/core_names.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace ostavrin::qt {

// A timer that sends its Timer event once per period while it is enabled
// and its period is above zero; a zero period holds. It is a child of the
// window, named as its row of the layout table.
//
// When each period ends is its PhaseSchedule's (phase_schedule.h), as on
// every platform. The wait itself is a PhaseAlarm: on Linux a kernel timer
// armed to the nanosecond.
class QtTimer final : public QObject, public Timer {
    Q_OBJECT
  public:
    using Clock = PhaseSchedule::Clock;

    QtTimer(QObject* parent, std::string name, std::function<void()> onTimer);

    bool enabled() const override { return schedule_.enabled(); }
    void setEnabled(bool enabled) override { schedule_.setEnabled(enabled); }
    void setInterval(std::int32_t milliseconds) override { schedule_.setInterval(milliseconds); }

    std::int32_t interval() const { return schedule_.interval(); }
    // Whether a period is being counted, i.e. a Timer event will come.
    bool counting() const { return schedule_.counting(); }
    // When the next Timer event is due, while one will come.
    std::optional<PhaseClock::time_point> due() const { return schedule_.due(); }

    // For driving the window in tests and tools:
    // Sends the Timer event now (ignored while disabled, like a real tick).
    // If a tick was due by now it counts as that tick, otherwise as one due
    // now.
    void deliverTick() { schedule_.tickNow(); }
    // Ticks only through deliverTick, never by the clock: for driving long
    // sequences deterministically. counting() and due() still say whether
    // and when one is due.
    void setManualTicks(bool manual);
    // Reads the time from `clock` instead of PhaseClock, so that with manual
    // ticks the counting can be followed on literal moments.
    void setClock(Clock clock) { schedule_.setClock(std::move(clock)); }

  private:
    PhaseAlarm alarm_;
    bool manual_ = false;
    PhaseSchedule schedule_;
};

} // namespace ostavrin::qt
