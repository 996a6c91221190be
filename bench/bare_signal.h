// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

// The bare windows' signal (bench/bare_x_window.cpp, bench/bare_wayland_window.cpp):
// which lamp is lit, its cycle on absolute kernel sleeps, and the presses. A
// press on the button's place starts or stops the cycle; a press on a lamp
// while stopped lights it. The window shows each change.

#include "bench_support.h"
#include "screen_layout.h"

#include <array>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <sys/prctl.h>

namespace ostavrin::bench {

// For the process, before its threads: the same on-time wake-ups as the
// program asks for, and SIGUSR1 that only ends the cycle's sleep.
inline void prepareBareProcess() {
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    struct sigaction wake {};
    wake.sa_handler = [](int) {};
    sigaction(SIGUSR1, &wake, nullptr);
}

class BareSignal {
  public:
    // `show` draws the lamp given as the one lit, with the lock held.
    BareSignal(std::array<int, 3> durations, std::function<void(int)> show)
        : durations_(durations), show_(std::move(show)) {}
    // The cycle sleeps on to the end of the process.
    ~BareSignal() {
        if (cycler_.joinable())
            cycler_.detach();
    }
    BareSignal(const BareSignal&) = delete;
    BareSignal& operator=(const BareSignal&) = delete;

    // Starts the cycle's thread, stopped.
    void start() {
        cycler_ = std::thread([this] { cycle(); });
    }
    // The lock under which the lamps are drawn and shown.
    std::mutex& mutex() { return mutex_; }
    // The lamp lit: 0 green, 1 yellow, 2 red.
    int lit() const { return lit_; }

    // A press at a client point.
    void press(int x, int y) {
        std::unique_lock lock(mutex_);
        if (ButtonRect.contains(x, y)) {
            running_ = !running_;
            if (running_) {
                light(lit_);
                start_ = Clock::now();
                changed_.notify_one();
            } else {
                lock.unlock();
                // Ends the cycle's sleep now rather than at its next change.
                pthread_kill(cycler_.native_handle(), SIGUSR1);
            }
            return;
        }
        if (running_)
            return;
        for (int lamp = 0; lamp < 3; ++lamp)
            if (LampRects[std::size_t(lamp)].contains(x, y))
                light(lamp);
    }

  private:
    void light(int lamp) {
        lit_ = lamp;
        show_(lamp);
    }

    // Each change is due at the start plus the durations before it, slept
    // to by an absolute clock_nanosleep.
    void cycle() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return running_; });
            auto due = start_;
            while (running_) {
                due += std::chrono::milliseconds(durations_[std::size_t(lit_)]);
                lock.unlock();
                const timespec when = toTimespec(due.time_since_epoch());
                const int woke = clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr);
                lock.lock();
                if (woke == 0 && running_)
                    light((lit_ + 1) % 3);
            }
        }
    }

    std::array<int, 3> durations_;
    std::function<void(int)> show_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool running_ = false;
    int lit_ = 0;
    Clock::time_point start_;
    std::thread cycler_;
};

} // namespace ostavrin::bench
