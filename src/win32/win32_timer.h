// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/controls.h"
#include "core/phase_schedule.h"
#include "win32/core_names.h"
#include "win32_api.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ostavrin::win32 {

// A timer that sends its Timer event once per period while it is enabled
// and its period is above zero; a zero period holds. When each period ends is
// its PhaseSchedule's (phase_schedule.h), as on every platform.
//
// The wait is a waitable kernel timer, kept to the millisecond: of high
// resolution where Windows has them (10 1803 on); elsewhere the system's
// timer resolution is raised to 1 ms while a period is counted. The message
// loop waits on handle() beside the thread's messages and calls expired()
// when it is signalled, so the Timer event arrives on the window's thread.
class Win32Timer final : public Timer {
  public:
    // How the wait is kept to the millisecond.
    enum class Precision {
        Best,        // a high-resolution kernel timer where there is one
        SystemTimer, // always the system's timer resolution, raised while counting
    };
    // `onTimer` sends the Timer event; it must not throw.
    Win32Timer(std::string name, std::function<void()> onTimer,
               Precision precision = Precision::Best);
    ~Win32Timer() override;
    Win32Timer(const Win32Timer&) = delete;
    Win32Timer& operator=(const Win32Timer&) = delete;

    bool enabled() const override { return schedule_.enabled(); }
    void setEnabled(bool enabled) override { schedule_.setEnabled(enabled); }
    // A kernel timer that cannot be set fails with ControlFailed.
    void setInterval(std::int32_t milliseconds) override { schedule_.setInterval(milliseconds); }

    // When the next Timer event is due, while one will come.
    std::optional<PhaseClock::time_point> due() const { return schedule_.due(); }

    // Signalled when a period has elapsed.
    HANDLE handle() const { return timer_.get(); }
    // The loop saw handle() signalled: sends the Timer event, unless the
    // timer was stopped or given a new period since.
    void expired() noexcept;
    // Whether this timer holds the system's timer resolution raised now
    // (timeBeginPeriod): only while a period is counted, so a stopped
    // program does not make the system wake every millisecond.
    bool holdsSystemResolution() const { return resolutionHeld_; }
    // For loops that cannot wait on handle() (the system's own modal loops):
    // sends the Timer event if the period has elapsed.
    void pollExpiry() noexcept;

  private:
    bool ringAt(std::optional<PhaseClock::time_point> due) noexcept;
    void holdResolution(bool hold) noexcept;

    UniqueHandle timer_;
    bool highResolution_ = false;
    bool resolutionHeld_ = false;
    PhaseSchedule schedule_;
};

} // namespace ostavrin::win32
