// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "phase_schedule.h"

#include "core/runtime_error.h"

#include <chrono>
#include <utility>

namespace ostavrin::runtime {

PhaseSchedule::PhaseSchedule(std::string name, std::function<void()> onTimer, Alarm alarm)
    : name_(std::move(name)), onTimer_(std::move(onTimer)), alarm_(std::move(alarm)) {}

void PhaseSchedule::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rearm();
}

void PhaseSchedule::setInterval(std::int32_t milliseconds) {
    if (milliseconds < 0)
        throw RuntimeError(ErrorKind::InvalidPropertyValue, name_, "Interval",
                           std::to_string(milliseconds));
    interval_ = milliseconds;
    rearm();
}

void PhaseSchedule::setClock(Clock clock) {
    clock_ = std::move(clock);
    rearm();
}

void PhaseSchedule::restart() {
    rearm();
}

void PhaseSchedule::rearm() {
    // The count starts over from every write; a zero period sends nothing.
    due_ =
        enabled_ ? nextDue(clock_(), std::chrono::milliseconds(interval_), tickDue_) : std::nullopt;
    if (tickDue_)
        rearmedInTick_ = true;
    if (!alarm_(due_)) {
        due_.reset();
        throw RuntimeError(ErrorKind::ControlFailed, name_, "Interval", std::to_string(interval_));
    }
}

void PhaseSchedule::tick(PhaseClock::time_point due) {
    if (!enabled_)
        return;
    // Marks the span of this tick's handling with its due time, and restores
    // the outer span if a tick was delivered from inside another.
    struct Span {
        PhaseSchedule& schedule;
        std::optional<PhaseClock::time_point> outerDue;
        bool outerRearmed;
        ~Span() {
            schedule.tickDue_ = outerDue;
            schedule.rearmedInTick_ = outerRearmed;
        }
    } span{*this, std::exchange(tickDue_, due), std::exchange(rearmedInTick_, false)};
    onTimer_();
    // Nothing was written: the next tick comes one period after this one.
    if (!rearmedInTick_) {
        try {
            rearm();
        } catch (const RuntimeError&) {
            // The alarm refused: the timer stays silent, as stopped.
        }
    }
}

void PhaseSchedule::tickAtDue() {
    if (due_)
        tick(*due_);
}

void PhaseSchedule::tickNow() {
    const PhaseClock::time_point now = clock_();
    tick(due_ && *due_ <= now ? *due_ : now);
}

} // namespace ostavrin::runtime
