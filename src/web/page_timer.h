// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/controls.h"
#include "core/phase_schedule.h"

#include <functional>
#include <string>

namespace ostavrin::web {

// The page's clock, performance.now(), as the time points the schedule
// counts on, and back.
runtime::PhaseClock::time_point pageTime(double milliseconds);
double pageMilliseconds(runtime::PhaseClock::time_point time);
runtime::PhaseClock::time_point pageNow();

// The timer control: its periods counted on the page's clock, each Timer
// event sent at the absolute moment it is due, by the page's one alarm;
// nothing is armed while it is disabled or its period is 0.
class PageTimer final : public runtime::Timer {
  public:
    PageTimer(std::string name, std::function<void()> onTimer);
    bool enabled() const override { return schedule_.enabled(); }
    void setEnabled(bool enabled) override { schedule_.setEnabled(enabled); }
    void setInterval(std::int32_t milliseconds) override { schedule_.setInterval(milliseconds); }
    // The page's alarm rang.
    void ring() { schedule_.tickAtDue(); }

  private:
    runtime::PhaseSchedule schedule_;
};

} // namespace ostavrin::web
