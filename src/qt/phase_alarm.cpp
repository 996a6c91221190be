// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "phase_alarm.h"
#include "qt/core_names.h"

#include <chrono>
#include <cstdint>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace ostavrin::qt {

PhaseAlarm::PhaseAlarm(std::function<void(PhaseClock::time_point)> ring) : ring_(std::move(ring)) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fallback_, &QTimer::timeout, [this] { expired(); });
#ifdef __linux__
    // The standard library's steady clock is CLOCK_MONOTONIC on Linux, so its
    // time points are the kernel timer's absolute moments.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            std::uint64_t expirations = 0;
            // Nothing to read: the timer was re-armed or cancelled after it
            // expired, and that ring is void.
            if (read(fd_, &expirations, sizeof expirations) == sizeof expirations)
                expired();
        });
    }
#endif
}

PhaseAlarm::~PhaseAlarm() {
#ifdef __linux__
    notifier_.reset();
    if (fd_ >= 0)
        close(fd_);
#endif
}

void PhaseAlarm::ringAt(PhaseClock::time_point due) {
    due_ = due;
#ifdef __linux__
    if (fd_ >= 0) {
        using namespace std::chrono;
        const auto sinceBoot = duration_cast<nanoseconds>(due.time_since_epoch());
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(duration_cast<seconds>(sinceBoot).count());
        when.it_value.tv_nsec = static_cast<long>((sinceBoot % seconds(1)).count());
        // An all-zero moment would disarm the timer instead; a moment not
        // after boot has passed anyway.
        if (sinceBoot <= nanoseconds::zero()) {
            when.it_value.tv_sec = 0;
            when.it_value.tv_nsec = 1;
        }
        // Setting the timer also voids an expiry not yet read.
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0)
            return;
        // The kernel refused: go on with the toolkit's timer for good.
        notifier_.reset();
        close(fd_);
        fd_ = -1;
    }
#endif
    using namespace std::chrono;
    const auto wait = ceil<milliseconds>(due - PhaseClock::now());
    fallback_.start(std::max(wait, milliseconds::zero()));
}

void PhaseAlarm::cancel() {
    due_.reset();
    fallback_.stop();
#ifdef __linux__
    if (fd_ >= 0) {
        const itimerspec disarmed{};
        timerfd_settime(fd_, 0, &disarmed, nullptr);
    }
#endif
}

void PhaseAlarm::expired() {
    if (!due_)
        return;
    const PhaseClock::time_point due = *due_;
    due_.reset();
    ring_(due);
}

} // namespace ostavrin::qt
