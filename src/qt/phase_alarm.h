// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/phase_deadline.h"
#include "qt/core_names.h"

#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace ostavrin::qt {

// Rings once at a given moment on PhaseClock, from the toolkit's event loop.
//
// On Linux it waits on a kernel timer (a timerfd on CLOCK_MONOTONIC, armed
// with the absolute moment to the nanosecond) watched by the event loop. The
// loop's own timed waits get a slack of 0.1 % of the wait from the kernel and
// are rounded up to a whole millisecond by the toolkit; a file descriptor that
// becomes readable wakes it with neither, and an absolute moment does not
// grow by the time spent between arming and waiting. Elsewhere, or if the
// kernel timer cannot be made, a precise toolkit timer is used, rounded up to
// the millisecond so that it never rings early.
//
// One wake-up per ring; nothing runs while it is not armed.
class PhaseAlarm {
  public:
    // `ring` is called from the event loop with the moment the ring was due.
    explicit PhaseAlarm(std::function<void(PhaseClock::time_point due)> ring);
    ~PhaseAlarm();
    PhaseAlarm(const PhaseAlarm&) = delete;
    PhaseAlarm& operator=(const PhaseAlarm&) = delete;

    // Rings at `due` (at once if it has passed), replacing any earlier arming.
    void ringAt(PhaseClock::time_point due);
    // No ring until the next ringAt.
    void cancel();

  private:
    void expired();

    std::function<void(PhaseClock::time_point)> ring_;
    std::optional<PhaseClock::time_point> due_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer fallback_;
};

} // namespace ostavrin::qt
