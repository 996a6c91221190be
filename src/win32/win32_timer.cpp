// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "win32_timer.h"
#include "win32/core_names.h"

#include "core/texts.h"

#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace ostavrin::win32 {

namespace {

// Windows 10 1803 and later; older versions refuse the flag.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x00000002;
#endif

HANDLE createTimer(Win32Timer::Precision precision, bool& highResolution) {
    HANDLE timer = nullptr;
    if (precision == Win32Timer::Precision::Best)
        timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                       TIMER_ALL_ACCESS);
    highResolution = timer != nullptr;
    if (timer == nullptr)
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    if (timer == nullptr)
        throwLastError(texts::PhaseTimerFailed);
    return timer;
}

// Sets the kernel timer to go off at `due`; setting it also clears a signal
// the loop has not seen yet.
bool arm(HANDLE timer, PhaseClock::time_point due) noexcept {
    // Relative due times are negative, in units of 100 ns, and at least one.
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(due - PhaseClock::now());
    LARGE_INTEGER dueTime;
    dueTime.QuadPart = -std::max<long long>(1, wait.count() / 100);
    return SetWaitableTimer(timer, &dueTime, 0, nullptr, nullptr, FALSE) != FALSE;
}

} // namespace

Win32Timer::Win32Timer(std::string name, std::function<void()> onTimer, Precision precision)
    : timer_(createTimer(precision, highResolution_)),
      schedule_(std::move(name), std::move(onTimer),
                [this](std::optional<PhaseClock::time_point> due) { return ringAt(due); }) {}

Win32Timer::~Win32Timer() {
    CancelWaitableTimer(timer_.get());
    holdResolution(false);
}

bool Win32Timer::ringAt(std::optional<PhaseClock::time_point> due) noexcept {
    if (due) {
        holdResolution(true);
        if (arm(timer_.get(), *due))
            return true;
    }
    CancelWaitableTimer(timer_.get());
    holdResolution(false);
    return !due;
}

void Win32Timer::expired() noexcept {
    // A signal left over from before a stop or a zero period is ignored.
    schedule_.tickAtDue();
}

void Win32Timer::pollExpiry() noexcept {
    if (WaitForSingleObject(timer_.get(), 0) == WAIT_OBJECT_0)
        expired();
}

void Win32Timer::holdResolution(bool hold) noexcept {
    // Without a high-resolution timer, waits end on the system's timer tick
    // (10 to 16 ms): raise its resolution while a period is counted.
    if (highResolution_ || hold == resolutionHeld_)
        return;
    resolutionHeld_ = hold;
    if (hold)
        timeBeginPeriod(1);
    else
        timeEndPeriod(1);
}

} // namespace ostavrin::win32
